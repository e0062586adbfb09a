/*
 * Copies the tree of menu nodes into rows with localized text on the first frame, then answers the
 * tree control from those rows. Validity is not stored in a row but asked of its node at each
 * call, so a listing reflects the moment it was requested. A choice goes from the selected row to
 * its node's action, and the done flag is raised after that.
 */
#include "phone_layout/MobileMenuViewModel.h"

#include <algorithm>

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "phone_layout/IMobileEditorModel.h"

namespace Arbelt::DaRevadi {

void MobileMenuRow::RunAction() const {
  if (m_node) m_node->RunAction();
}

// A row without a node counts as valid, and running it does nothing.
bool MobileMenuRow::Validate() const { return !m_node || m_node->Validate(); }

void MobileMenuViewModel::SetIsActionExecuted(bool value) {
  if (m_isActionExecuted == value) return;
  m_isActionExecuted = value;
  RaisePropertyChanged("IsActionExecuted");
}

void MobileMenuViewModel::SetCanClose(bool value) {
  if (m_canClose == value) return;
  m_canClose = value;
  RaisePropertyChanged("CanClose");
}

void MobileMenuViewModel::OnItemClick() {
  const Row row = SelectedItem();
  // A folder is turned away even when none of its entries is valid. Validity is asked again here
  // because it may have changed since the row was listed.
  if (!row || row->HasChildren() || !row->Validate()) return;
  row->RunAction();
  SetIsActionExecuted(true);
}

bool MobileMenuViewModel::HasChildren(const Row& row) {
  return row && std::any_of(row->Children.begin(), row->Children.end(),
                            [](const Row& child) { return child->HasChildren() || child->Validate(); });
}

std::optional<std::vector<MobileMenuViewModel::Row>> MobileMenuViewModel::GetChildren(const Row& row) {
  std::vector<Row> listed;
  for (const Row& child : row ? row->Children : m_menuItems) {
    // With two valid children a folder is listed without its own check; if one of them fails, the
    // folder's own Validate decides. The children's own entries are not looked at.
    const bool allValid = child->HasChildren() && std::all_of(child->Children.begin(), child->Children.end(),
                                                              [](const Row& c) { return c->Validate(); });
    if (allValid || child->Validate()) listed.push_back(child);
  }
  return listed;
}

void MobileMenuViewModel::OnFirstFrame() {
  // Models set beforehand are kept even when the list is empty; the main menu stands in just when
  // none were set.
  if (!m_menuItemModels) {
    auto* model = QvCommon::IOC::Resolve<IMobileEditorModel>();
    m_menuItemModels = model ? model->MainMenuItems() : std::vector<MobileMenuItemModel::Ptr>{};
  }
  const auto* localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
  std::vector<Row> rows;
  for (const auto& node : *m_menuItemModels) rows.push_back(ToRow(node, localization));
  if (rows.empty() && m_menuItems.empty()) return;
  m_menuItems = std::move(rows);
  BindData();
}

MobileMenuRow::Ptr MobileMenuViewModel::ToRow(const MobileMenuItemModel::Ptr& node,
                                              const QvCommon::ILocalization* localization) {
  auto row = std::make_shared<MobileMenuRow>();
  row->Text = QvCommon::ILocalizationExt::GetString(localization, node->Text, node->Text);
  row->Icon = node->Icon;
  row->Command = node->Command;
  row->m_node = node;
  for (const auto& child : node->Children) {
    MobileMenuRow::Ptr childRow = ToRow(child, localization);
    // The link to the parent is weak, so parent and child do not keep each other alive.
    childRow->Parent = row;
    row->Children.push_back(std::move(childRow));
  }
  return row;
}

}  // namespace Arbelt::DaRevadi
