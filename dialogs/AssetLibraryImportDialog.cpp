/*
 * Connects a dialog frame and a tree control to the shared import logic, which decides what
 * happens while this class only shows it. On the first frame it finds the frame and the tree,
 * subscribes to their events and starts the load; the logic then answers through ShowTree or
 * ShowNoItems. Rows are filled on demand as the tree binds and expands them, and the logic reads
 * the user's choice back through SelectedRows. On destruction the events are cut before the logic
 * is detached.
 */
#include "dialogs/AssetLibraryImportDialog.h"

#include <utility>

#include "core/RuntimeWindowType.h"
#include "dialogs/ItemRows.h"
#include "editor_shell/AssetLibraryImportStatus.h"
#include "editor_shell/ProjectItemView.h"
#include "platform/ui/Vesk_Text.h"
#include "project_store/ImportAssetItem.h"

namespace Arbelt::DaRevadi {

using ItemPtr = AssetLibraryImportDialog::ItemPtr;

// The logic keeps a pointer to this object and calls nothing on it during construction, so handing
// over a form that is still being built works. The cast is possible here because the private base
// is accessible inside the class.
AssetLibraryImportDialog::AssetLibraryImportDialog()
    : m_logic(std::make_shared<AssetLibraryImportLogic>(static_cast<AssetLibraryImportLogic::Form&>(*this))) {}

// m_logic is left out on purpose: it points back at the form that made it, so a shared one would
// load into and read from the wrong dialog.
AssetLibraryImportDialog& AssetLibraryImportDialog::operator=(const AssetLibraryImportDialog& other) {
  RuntimeWindow::operator=(other);
  TreeViewPrefab = other.TreeViewPrefab;
  m_txtNoItemsToImport = other.m_txtNoItemsToImport;
  return *this;
}

void AssetLibraryImportDialog::AwakeOverride() {
  // Set before the base step, so the window type is already in place when that runs.
  SetWindowType(QvCommon::RuntimeWindowType::ImportAssets);
  RuntimeWindow::AwakeOverride();
}

// All subscriptions come before Load, because showing the loaded tree depends on the binding and
// expanding handlers being in place.
void AssetLibraryImportDialog::OnFirstFrame() {
  m_parentDialog = SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  if (UIControls::Dialog* frame = m_parentDialog.Get()) {
    frame->SetIsOkVisible(true);
    frame->SetOkText(m_logic->Text("ID_DaRevadi_AssetLibImportDialog_Btn_Import", "Import"));
    frame->SetIsCancelVisible(true);
    frame->SetCancelText(m_logic->Text("ID_DaRevadi_AssetLibImportDialog_Btn_Cancel", "Cancel"));
    // Cancel set to true keeps the frame open, which is why the logic's "stay open" result is
    // assigned to it directly.
    m_events.push_back(frame->Ok.Subscribe(
        [this](UIControls::Dialog*, UIControls::DialogCancelArgs& args) { args.Cancel = m_logic->OnOk(); }));
    m_events.push_back(frame->Cancel.Subscribe(
        [this](UIControls::Dialog*, UIControls::DialogCancelArgs& args) { args.Cancel = m_logic->OnCancel(); }));
  }
  m_treeView = SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>(true);
  // The prefab is used only when the window holds no tree of its own. With neither, the load still
  // runs and ShowTree returns early.
  if (!m_treeView && TreeViewPrefab) {
    VornEngine::SceneObject* made = VornEngine::SceneObject::Instantiate(TreeViewPrefab.Get(), Transform());
    made->SetName("ImportAssetsTreeView");
    m_treeView = made->GetComponent<UIControls::VirtualizingTreeView>();
  }
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) {
    tree->CanDrag = false;
    tree->CanEdit = false;
    m_events.push_back(tree->ItemDataBinding.Subscribe(
        [this](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
          OnItemDataBinding(args);
        }));
    // Child rows are handed over only when a row expands; an item with no child list leaves
    // args.Children untouched.
    m_events.push_back(
        tree->ItemExpanding.Subscribe([](VornEngine::Object*, UIControls::VirtualizingItemExpandingArgs& args) {
          if (const ItemPtr item = args.Item.SharedAs<QvSL::ProjectItem>(); item && item->Children)
            args.Children = RowsOf(*item->Children);
        }));
  }
  m_logic->Load();
}

// The handlers capture a raw this, so they must be disconnected before the object goes. Detach
// calls back into StopPreviews, so it has to run while this form still exists.
void AssetLibraryImportDialog::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  for (VornEngine::Connection& connection : m_events) connection.Disconnect();
  m_logic->Detach();
}

void AssetLibraryImportDialog::ShowTreeOrNoItems(bool tree) {
  if (VornEngine::SceneObject* text = m_txtNoItemsToImport.Get()) text->SetActive(!tree);
  if (UIControls::VirtualizingTreeView* view = m_treeView.Get()) view->SceneObject()->SetActive(tree);
}

void AssetLibraryImportDialog::ShowTree(const std::vector<ItemPtr>& selected) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  ShowTreeOrNoItems(true);
  // The root itself is the single top row, with the library's items below it.
  tree->SetItems(RowsOf({m_logic->Root()}));
  tree->SetSelectedItems(RowsOf(selected));
  ExpandAll(m_logic->Root());
}

// Depth first, so each child row exists before it is expanded.
void AssetLibraryImportDialog::ExpandAll(const ItemPtr& item) {
  // Stops at items without children. The tree pointer is not checked here, as ShowTree has already
  // returned when there is none.
  if (!item->Children || item->Children->empty()) return;
  m_treeView->Expand(Reflection::Value(item));
  for (const ItemPtr& child : *item->Children) ExpandAll(child);
}

void AssetLibraryImportDialog::ShowNoItems() {
  ShowTreeOrNoItems(false);
  if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->SetIsOkInteractable(false);
}

std::vector<ItemPtr> AssetLibraryImportDialog::SelectedRows() const {
  std::vector<ItemPtr> rows;
  const UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // With no tree or no selection the result is empty, which makes the logic's OnOk keep the dialog
  // open.
  if (!tree || !tree->SelectedItems()) return rows;
  for (const Reflection::Value& item : *tree->SelectedItems())
    if (ItemPtr row = item.SharedAs<QvSL::ProjectItem>()) rows.push_back(std::move(row));
  return rows;
}

// A virtualizing tree reuses its presenters for different items, so every part found here is set
// again on each binding rather than only when it has something to show.
void AssetLibraryImportDialog::OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const {
  const ItemPtr item = args.Item.SharedAs<QvSL::ProjectItem>();
  if (!args.ItemPresenter || !item) return;
  if (auto* label = args.ItemPresenter->GetComponentInChildren<VornEngine::UI::Vesk_Text>(true))
    label->SetText(item->Name().value_or(""));
  if (auto* view = args.ItemPresenter->GetComponentInChildren<ProjectItemView>(true)) {
    view->SceneObject()->SetActive(true);
    view->SetProjectItem(item);
  }
  if (auto* status = args.ItemPresenter->GetComponentInChildren<AssetLibraryImportStatus>(true)) {
    // Items that are not ImportAssetItem, such as a plain folder, get None, which also clears a
    // status left by the row's previous item.
    const auto* asset = dynamic_cast<const QvSL::ImportAssetItem*>(item.get());
    status->SetCurrent(asset ? asset->Status : QvSL::ImportStatus::None);
  }
  args.HasChildren = item->Children && !item->Children->empty();
}

}  // namespace Arbelt::DaRevadi
