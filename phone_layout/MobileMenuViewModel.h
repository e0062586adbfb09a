#pragma once
// The rows of a phone menu (the main menu or a context menu) as a tree to tap through: a folder is listed when all
// its entries are valid or when it validates itself, a leaf when it validates; choosing a valid leaf runs it and
// marks the menu done, which its view answers by closing the window. Without MenuItemModels set by its first frame
// it shows the main menu.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "phone_layout/MobileMenuItemModel.h"
#include "view_models/HierarchicalDataViewModel.h"

namespace Arbelt::QvCommon {
class ILocalization;
}

namespace Arbelt::DaRevadi {

class MobileMenuViewModel;

// One row: the node's text localized, its icon and command; choosing and validating go to the node.
class MobileMenuRow {
 public:
  using Ptr = std::shared_ptr<MobileMenuRow>;

  std::string Text;
  VornEngine::Ref<VornEngine::Sprite> Icon;
  std::string Command;
  std::weak_ptr<MobileMenuRow> Parent;
  std::vector<Ptr> Children;
  bool HasChildren() const { return !Children.empty(); }

  void RunAction() const;
  bool Validate() const;

 private:
  friend class MobileMenuViewModel;
  MobileMenuItemModel::Ptr m_node;
};

class MobileMenuViewModel : public ViewModels::HierarchicalDataViewModel<MobileMenuRow::Ptr> {
 public:
  using Row = MobileMenuRow::Ptr;

  const std::vector<Row>& MenuItems() const { return m_menuItems; }
  bool IsActionExecuted() const { return m_isActionExecuted; }
  void SetIsActionExecuted(bool value);
  bool CanClose() const { return m_canClose; }
  void SetCanClose(bool value);
  void SetMenuItemModels(std::vector<MobileMenuItemModel::Ptr> models) { m_menuItemModels = std::move(models); }

  void OnItemClick() override;
  void OnClose() { SetIsActionExecuted(true); }

  // ---- Data source ----
  UIControls::HierarchicalDataFlags GetFlags() override { return UIControls::HierarchicalDataFlags::None; }
  UIControls::HierarchicalDataItemFlags GetItemFlags(const Row&) override {
    return UIControls::HierarchicalDataItemFlags::CanSelect;
  }
  Row GetParent(const Row& row) override { return row ? row->Parent.lock() : nullptr; }
  bool HasChildren(const Row& row) override;
  std::optional<std::vector<Row>> GetChildren(const Row& row) override;

 protected:
  void OnFirstFrame() override;

 private:
  static Row ToRow(const MobileMenuItemModel::Ptr& node, const QvCommon::ILocalization* localization);

  std::vector<Row> m_menuItems;
  bool m_isActionExecuted = false;
  bool m_canClose = false;
  std::optional<std::vector<MobileMenuItemModel::Ptr>> m_menuItemModels;
};

}  // namespace Arbelt::DaRevadi
