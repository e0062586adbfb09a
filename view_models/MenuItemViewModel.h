#pragma once
// One entry of a view model's context menu, the view-model side of the menu control's MenuItemInfo: the menu runs
// Action with the entry's Command and asks Validate whether the entry is enabled.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

namespace Arbelt::DaRevadi::ViewModels {

class MenuItemViewModel {
 public:
  class ValidationArgs {
   public:
    // The menu sets it true before asking, so an entry whose validation leaves it alone is enabled.
    bool IsValid = false;
  };

  std::function<void(const std::string&)> Action;
  std::function<void(ValidationArgs&)> Validate;
  // Which of the menu's row templates shows the entry.
  int TypeIndex = 0;
  // Slash-separated ("Grouping/Group").
  std::string Path;

  // ---- Bindable properties ----
  const std::string& Text() const { return m_text; }
  void SetText(std::string value) { m_text = std::move(value); }
  const VornEngine::Ref<VornEngine::Sprite>& Icon() const { return m_icon; }
  void SetIcon(VornEngine::Ref<VornEngine::Sprite> value) { m_icon = std::move(value); }
  const std::string& Command() const { return m_command; }
  void SetCommand(std::string value) { m_command = std::move(value); }

 private:
  std::string m_text;
  VornEngine::Ref<VornEngine::Sprite> m_icon;
  std::string m_command;
};

using MenuItemViewModelList = std::vector<std::shared_ptr<MenuItemViewModel>>;

}  // namespace Arbelt::DaRevadi::ViewModels
