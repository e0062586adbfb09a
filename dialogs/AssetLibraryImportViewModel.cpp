/*
 * Offers the import dialog as bindable data over the same logic as the window form. The first
 * frame sets up the frame's texts and events and starts the load; the logic calls back to bind the
 * tree or raise the no-items property. The view then walks the tree through the data source
 * methods, in which a null parent stands for the level above the root.
 */
#include "dialogs/AssetLibraryImportViewModel.h"

#include <algorithm>
#include <utility>

namespace Arbelt::DaRevadi::ViewModels {

using ItemPtr = AssetLibraryImportViewModel::ItemPtr;

AssetLibraryImportViewModel::AssetLibraryImportViewModel()
    : m_logic(std::make_shared<AssetLibraryImportLogic>(static_cast<AssetLibraryImportLogic::Form&>(*this))) {}

const std::shared_ptr<DialogViewModel>& AssetLibraryImportViewModel::ParentDialog() const {
  // Because it is made on demand, a read after OnDestroy has reset it would create a new,
  // unconnected one.
  if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
  return m_parentDialog;
}

void AssetLibraryImportViewModel::OnFirstFrame() {
  auto settings = std::make_shared<DialogViewModel::Settings>();
  settings->OkText = m_logic->Text("ID_DaRevadi_AssetLibImportDialog_Btn_Import", "Import");
  settings->CancelText = m_logic->Text("ID_DaRevadi_AssetLibImportDialog_Btn_Cancel", "Cancel");
  ParentDialog()->SetDialogSettings(std::move(settings));
  m_ok = ParentDialog()->Ok.Subscribe(
      [this](DialogViewModel*, DialogViewModel::CancelEventArgs& args) { args.Cancel = m_logic->OnOk(); });
  m_cancel = ParentDialog()->Cancel.Subscribe(
      [this](DialogViewModel*, DialogViewModel::CancelEventArgs& args) { args.Cancel = m_logic->OnCancel(); });
  m_logic->Load();
}

void AssetLibraryImportViewModel::OnDestroy() {
  m_ok.Disconnect();
  m_cancel.Disconnect();
  m_parentDialog.reset();
  // Detach calls StopPreviews on this object, so it comes before the base class tears down.
  m_logic->Detach();
  Base::OnDestroy();
}

void AssetLibraryImportViewModel::ShowTree(const std::vector<ItemPtr>& selected) {
  // The data is bound first, so the selected and expanded items belong to a source the view
  // already has.
  BindData();
  SetSelectedItems(std::make_shared<const std::vector<ItemPtr>>(selected));
  ExpandAll(Root());
}

void AssetLibraryImportViewModel::ShowNoItems() {
  ParentDialog()->SetIsOkInteractable(false);
  RaisePropertyChanged("NoItemsToImport");
}

std::vector<ItemPtr> AssetLibraryImportViewModel::SelectedRows() const {
  return SelectedItems() ? *SelectedItems() : std::vector<ItemPtr>();
}

ItemPtr AssetLibraryImportViewModel::GetParent(const ItemPtr& item) {
  // The root reports no parent even if its Parent link is set, so the view's hierarchy stops
  // there.
  return item && item != Root() ? item->Parent.lock() : nullptr;
}

bool AssetLibraryImportViewModel::HasChildren(const ItemPtr& parent) {
  if (!parent) return Root() != nullptr;
  return parent->Children && !parent->Children->empty();
}

// Returns a filled optional in every case, possibly with an empty list; IndexOf dereferences it
// without a test.
std::optional<std::vector<ItemPtr>> AssetLibraryImportViewModel::GetChildren(const ItemPtr& parent) {
  if (!parent) return Root() ? std::vector<ItemPtr>{Root()} : std::vector<ItemPtr>();
  return parent->Children.value_or(std::vector<ItemPtr>());
}

int AssetLibraryImportViewModel::IndexOf(const ItemPtr& parent, const ItemPtr& item) {
  const std::vector<ItemPtr> children = *GetChildren(parent);
  const auto found = std::find(children.begin(), children.end(), item);
  // The position among the siblings, or -1 when the item is not there: the root under a null
  // parent gives 0.
  return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

}  // namespace Arbelt::DaRevadi::ViewModels
