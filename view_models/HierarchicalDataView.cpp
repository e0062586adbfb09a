/*
 * Connects a tree control with the editor's drag-and-drop service in both directions. Drags of the
 * tree's own items arrive as tree events, subscribed on the first frame, and are raised again on
 * the service; drags from outside arrive as pointer events on the window and are passed to the
 * tree as external drags. The two can-drop setters feed the answers back as a cursor or as the end
 * of the tree's external drag. The tree reference is filled only in OnFirstFrame, so code that can
 * run without a tree checks it first.
 */
#include "view_models/HierarchicalDataView.h"

#include "core/IDragDrop.h"
#include "platform/engine/SceneObject.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi::Views {

namespace {

VornEngine::Vector3 At(const VornEngine::UI::PointerEventData& pointer) {
  const VornEngine::Vector2 position = pointer.Position();
  return VornEngine::Vector3(position.x, position.y, 0.0f);
}

}  // namespace

// ---- Bindable targets ----

void HierarchicalDataView::SetCanDropExternalObjects(bool value) {
  // Runs before the tree check, so the base class gets the value even when no tree was found.
  View::SetCanDropExternalObjects(value);
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  if (DragObjects()) {
    Editor()->DragDrop()->SetCursor(value ? QvCommon::KnownCursor::DropAllowed : QvCommon::KnownCursor::DropNotAllowed);
    if (!value) tree->ClearTarget();
  } else if (!value) {
    // With no dragged objects left, a false value ends the tree's external drag; a true one leaves
    // the tree alone.
    tree->ExternalDrop();
  }
}

void HierarchicalDataView::SetCanDropItems(bool value) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // A repeated value returns here too and leaves the cursor as it is.
  if (value == m_canDropItems || !tree || !tree->DragItems()) return;
  m_canDropItems = value;
  Editor()->DragDrop()->SetCursor(value ? QvCommon::KnownCursor::DropAllowed : QvCommon::KnownCursor::DropNotAllowed);
}

bool HierarchicalDataView::IsEditing() const {
  const UIControls::VirtualizingTreeViewItem* row = SelectedRow();
  return row && row->IsEditing();
}

void HierarchicalDataView::SetIsEditing(bool) {
  UIControls::VirtualizingTreeViewItem* row = SelectedRow();
  if (row && row->CanEdit()) row->SetIsEditing(true);
}

UIControls::VirtualizingTreeViewItem* HierarchicalDataView::SelectedRow() const {
  const UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // The result can be null even with a tree, so callers test the row before using it.
  return tree ? tree->GetTreeViewItem(tree->SelectedItem()) : nullptr;
}

// ---- Engine steps ----

void HierarchicalDataView::OnFirstFrame() {
  View::OnFirstFrame();
  m_treeView = SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>(true);
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  // The lambdas capture this, so the connections are kept in m_treeSubscriptions, which OnDestroy
  // clears. They call virtual handlers, so a derived view's override is reached.
  m_treeSubscriptions.emplace_back(tree->ItemBeginDrag.Subscribe(
      [this](VornEngine::Object* sender, UIControls::ItemArgs& args) { OnTreeViewItemBeginDrag(sender, args); }));
  m_treeSubscriptions.emplace_back(tree->ItemDrag.Subscribe(
      [this](VornEngine::Object* sender, UIControls::ItemArgs& args) { OnTreeViewItemDrag(sender, args); }));
  m_treeSubscriptions.emplace_back(tree->ItemDrop.Subscribe(
      [this](VornEngine::Object* sender, UIControls::ItemDropArgs& args) { OnTreeViewItemDrop(sender, args); }));
  m_treeSubscriptions.emplace_back(tree->ItemEndDrag.Subscribe(
      [this](VornEngine::Object* sender, UIControls::ItemArgs& args) { OnTreeViewItemEndDrag(sender, args); }));
}

void HierarchicalDataView::OnDestroy() {
  View::OnDestroy();
  m_treeSubscriptions.clear();
}

// ---- Outside drags over the window ----

void HierarchicalDataView::OnDragEnter(VornEngine::UI::PointerEventData& pointer) {
  View::OnDragEnter(pointer);
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) tree->ExternalBeginDrag(At(pointer));
}

void HierarchicalDataView::OnDragLeave(VornEngine::UI::PointerEventData& pointer) {
  View::OnDragLeave(pointer);
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // Unlike a drop, leaving ends the external drag only if the tree reports one in progress.
  if (tree && tree->IsExternalDragInProgress()) tree->ExternalDrop();
}

void HierarchicalDataView::OnDrag(VornEngine::UI::PointerEventData& pointer) {
  View::OnDrag(pointer);
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) tree->ExternalDrag(At(pointer));
}

void HierarchicalDataView::OnDrop(VornEngine::UI::PointerEventData& pointer) {
  View::OnDrop(pointer);
  // When the drop is accepted the tree's marker stays until the view model's drop has run.
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // After an accepted drop, SetCanDropExternalObjects(false) can end the tree's external drag
  // later, once DragObjects is empty.
  if (tree && !CanDropExternalObjects()) tree->ExternalDrop();
}

// ---- The tree's own drags ----

void HierarchicalDataView::OnTreeViewItemBeginDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  QvCommon::IDragDrop* dragDrop = Editor()->DragDrop();
  dragDrop->RaiseBeginDrag(Window(), ::Binding::Sequence::Of(args.Items), *args.PointerEventData,
                           QvCommon::KnownCursor::None);
  // SetCanDropItems skips an unchanged value: if the flag is already false, another false would
  // never set this cursor, so it is set here, after the drag has begun with None.
  if (!CanDropItems()) dragDrop->SetCursor(QvCommon::KnownCursor::DropNotAllowed);
}

void HierarchicalDataView::OnTreeViewItemDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  Editor()->DragDrop()->RaiseDrag(*args.PointerEventData);
}

void HierarchicalDataView::OnTreeViewItemDrop(VornEngine::Object*, UIControls::ItemDropArgs& args) {
  Editor()->DragDrop()->RaiseDrop(*args.PointerEventData);
}

// A drag that ended outside every drop target still ends in the service.
void HierarchicalDataView::OnTreeViewItemEndDrag(VornEngine::Object*, UIControls::ItemArgs& args) {
  QvCommon::IDragDrop* dragDrop = Editor()->DragDrop();
  // The check keeps a drag that the service has already finished from getting a second RaiseDrop
  // after OnTreeViewItemDrop.
  if (dragDrop->InProgress()) dragDrop->RaiseDrop(*args.PointerEventData);
}

}  // namespace Arbelt::DaRevadi::Views
