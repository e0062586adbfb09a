/*
 * Runs the folder tree, the name field and the frame's OK for a save dialog, leaving to the
 * derived class what is shown, what is saved over and what OK does. The first frame finds the
 * frame and the tree, subscribes to their events and puts in the root; from then on the tree asks
 * for children and row contents through those events. Selecting an item may fill the name field,
 * and both selecting and double-clicking hand the focus back to it. The connections are cut on
 * destruction because their handlers hold this window.
 */
#include "dialogs/SaveToFolderWindow.h"

#include "dialogs/ItemRows.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Vesk_Text.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi {

using ItemPtr = SaveToFolderWindow::ItemPtr;

// The frame, the tree and the connections are left out: they belong to one live window, and
// OnFirstFrame finds or makes them for the copy.
SaveToFolderWindow& SaveToFolderWindow::operator=(const SaveToFolderWindow& other) {
  RuntimeWindow::operator=(other);
  Input = other.Input;
  FolderIcon = other.FolderIcon;
  return *this;
}

void SaveToFolderWindow::OnEnable() {
  RuntimeWindow::OnEnable();
  StartRoutine(CoFocusAtEndOfFrame());
}

void SaveToFolderWindow::OnFirstFrame() {
  m_parentDialog = SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  if (UIControls::Dialog* frame = m_parentDialog.Get()) {
    // The frame asks before closing: a false answer sets Cancel and keeps the dialog open, so a
    // refused name can be corrected.
    m_ok = frame->Ok.Subscribe(
        [this](UIControls::Dialog*, UIControls::DialogCancelArgs& args) { args.Cancel = !TryToApplyChanges(); });
    frame->SetIsOkVisible(true);
    frame->SetIsCancelVisible(true);
  }
  // Inactive children are searched too (the true argument), so a hidden tree is still found.
  m_treeView = SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>(true);
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  m_itemDataBinding = tree->ItemDataBinding.Subscribe(
      [this](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) { OnItemDataBinding(args); });
  m_itemExpanding =
      tree->ItemExpanding.Subscribe([this](VornEngine::Object*, UIControls::VirtualizingItemExpandingArgs& args) {
        // Children are handed over as a row is expanded, one level at a time, so the whole project
        // is never listed up front.
        if (const ItemPtr item = args.Item.SharedAs<QvSL::ProjectItem>()) args.Children = RowsOf(ShownChildren(item));
      });
  m_selectionChanged = tree->SelectionChanged.Subscribe(
      [this](VornEngine::Object*, UIControls::SelectionChangedArgs& args) { OnSelectionChanged(args); });
  m_itemDoubleClick = tree->ItemDoubleClick.Subscribe(
      [this](VornEngine::Object*, UIControls::ItemArgs& args) { OnItemDoubleClick(args); });
  tree->CanDrag = false;
  tree->CanEdit = false;
  tree->CanRemove = false;
  tree->CanUnselectAll = false;
  const ItemPtr root = ProjectRootFolder();
  if (!root) {
    VornEngine::Debug::LogError("ProjectManager.Instance is null");
    return;
  }
  // The rows go in after the handlers are subscribed, since those handlers label the rows and
  // supply the root's children. The root is then selected, which gives OK a target folder from the
  // start.
  tree->SetItems(RowsOf({root}));
  tree->SetSelectedItem(Reflection::Value(root));
  tree->Expand(Reflection::Value(root));
  FocusName();
}

void SaveToFolderWindow::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  for (VornEngine::Connection* connection :
       {&m_ok, &m_itemDataBinding, &m_itemExpanding, &m_selectionChanged, &m_itemDoubleClick})
    connection->Disconnect();
}

ItemPtr SaveToFolderWindow::SelectedItem() const {
  const UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  return tree ? tree->SelectedItem().SharedAs<QvSL::ProjectItem>() : nullptr;
}

void SaveToFolderWindow::OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const {
  const ItemPtr item = args.Item.SharedAs<QvSL::ProjectItem>();
  if (!item || !args.ItemPresenter) return;
  if (auto* label = args.ItemPresenter->GetComponentInChildren<VornEngine::UI::Vesk_Text>(true))
    label->SetText(item->Name().value_or(""));
  if (auto* image = args.ItemPresenter->GetComponentInChildren<VornEngine::UI::Image>(true)) {
    // Folders share one icon; the derived class is asked for an icon for non-folders alone.
    image->SetSprite(item->IsFolder() ? FolderIcon.Get() : ItemIcon(item));
    image->SceneObject()->SetActive(true);
  }
  // Decides whether the row can be expanded, before its children are asked for.
  args.HasChildren = HasShownChildren(item);
}

void SaveToFolderWindow::OnSelectionChanged(const UIControls::SelectionChangedArgs& args) {
  // A change that selects nothing new leaves the name and the focus alone.
  if (!args.NewItems || args.NewItems->empty()) return;
  const ItemPtr item = args.NewItems->front().SharedAs<QvSL::ProjectItem>();
  // Selecting an item that is not saved over keeps what the user typed, so a name can be entered
  // first and the folder chosen after.
  if (Input && item && IsSavedOver(item)) Input->SetText(item->Name().value_or(""));
  FocusName();
}

void SaveToFolderWindow::OnItemDoubleClick(const UIControls::ItemArgs& args) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (tree && !args.Items.empty())
    if (UIControls::VirtualizingTreeViewItem* row = tree->GetTreeViewItem(args.Items.front()))
      row->SetIsExpanded(!row->IsExpanded());
  FocusName();
}

void SaveToFolderWindow::FocusName() {
  if (Input) Input->ActivateInputField();
}

VornEngine::Routine SaveToFolderWindow::CoFocusAtEndOfFrame() {
  co_yield VornEngine::WaitForEndOfFrame{};
  FocusName();
}

void SaveToFolderWindow::CloseWithoutResult() {
  if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->Close(std::optional<bool>());
}

}  // namespace Arbelt::DaRevadi
