#pragma once
// One node of a phone menu tree (the main menu and the context menus), and the trees made of menu entries.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "ui_controls/MenuItemInfo.h"

namespace Arbelt::DaRevadi {

class MobileMenuItemModel {
 public:
  struct ValidationArgs {
    bool IsValid = true;
    std::string Command;
    bool HasChildren = false;
  };
  using Ptr = std::shared_ptr<MobileMenuItemModel>;
  using Action = std::function<void(const std::string&)>;
  using Validation = std::function<void(ValidationArgs&)>;

  // A node without an icon shows the "Empty" icon, so every row keeps its icon column.
  MobileMenuItemModel(std::string text, VornEngine::Sprite* icon, std::string command, Action action,
                      Validation validate);
  MobileMenuItemModel(std::string text, Action action, Validation validate);

  std::string Text;
  VornEngine::Ref<VornEngine::Sprite> Icon;
  std::string Command;
  std::weak_ptr<MobileMenuItemModel> Parent;
  std::vector<Ptr> Children;
  bool HasChildren() const { return !Children.empty(); }

  void RunAction() const;
  // True without a validation callback.
  bool Validate() const;

 private:
  Action m_actionCallback;
  Validation m_validateCallback;
};

// The roots of the tree of `items` (folders made for parent paths that have no entry), in path order.
std::vector<MobileMenuItemModel::Ptr> ToMenuTree(const UIControls::MenuItemList& items);

// The declared menu commands as one tree: the unnamed menu's entries at the root, every other menu a folder.
std::vector<MobileMenuItemModel::Ptr> GetMainMenuItems();

}  // namespace Arbelt::DaRevadi
