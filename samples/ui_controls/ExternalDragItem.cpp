/*
 * Feeds a drag that starts outside the tree view into it, and turns the release into a new scene
 * object, with a matching row where the drop asks for one. The handlers share two fields: OnDrag
 * keeps the last action the tree showed for OnEndDrag to act on, and OnDrop sets m_dropped so that
 * OnEndDrag does not create a second object. Without a tree no object is made.
 */
#include "samples/ui_controls/ExternalDragItem.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEventData.h"
#include "samples/ui_controls/SceneHierarchy.h"
#include "ui_controls/TreeViewItem.h"

namespace Arbelt::UIControls {


namespace {

VornEngine::Vector3 ScreenPoint(const VornEngine::UI::PointerEventData& eventData) {
  return {eventData.Position().x, eventData.Position().y, 0.0f};
}

// The new object, made a child of the target in the scene as it is in the tree.
VornEngine::SceneObject* NewChildOf(VornEngine::SceneObject& target) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create();
  object->Transform()->SetParent(target.Transform(), true);
  return object;
}

// The new object beside the target, in the scene and in the tree.
void InsertBeside(UIControls::TreeView& tree, VornEngine::SceneObject& target, bool after) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create();
  VornEngine::Transform& targetTransform = *target.Transform();
  object->Transform()->SetParent(targetTransform.Parent(), true);
  // The scene takes the target's own place among its siblings; the tree, its row's place among the rows.
  object->Transform()->SetSiblingIndex(targetTransform.GetSiblingIndex() + (after ? 1 : 0));
  const Reflection::Value targetItem(&target);
  TreeViewItem* targetRow = tree.GetTreeViewItem(targetItem);
  // With the target's row at index 4, inserting after it uses 5, and inserting before it uses 4
  // and pushes the target down.
  auto* row = dynamic_cast<TreeViewItem*>(tree.Insert(tree.IndexOf(targetItem) + (after ? 1 : 0), Reflection::Value(object)));
  // Insert places the row by index only; taking over the target row's parent makes the two
  // siblings in the tree too. Either row can be null, and then this step is left out.
  if (row != nullptr && targetRow != nullptr) row->SetParent(targetRow->Parent());
}

}  // namespace

void ExternalDragItem::OnBeginDrag(VornEngine::UI::PointerEventData& eventData) {
  m_shownAction = ItemDropAction::None;
  m_dropped = false;
  if (UIControls::TreeView* tree = TreeView.Get()) tree->ExternalBeginDrag(ScreenPoint(eventData));
}

void ExternalDragItem::OnDrag(VornEngine::UI::PointerEventData& eventData) {
  UIControls::TreeView* tree = TreeView.Get();
  if (tree == nullptr) return;
  tree->ExternalItemDrag(ScreenPoint(eventData));
  // Read after the tree has handled this position, or it would be the action of the previous one.
  m_shownAction = tree->DropAction();
}

void ExternalDragItem::OnDrop(VornEngine::UI::PointerEventData&) {
  UIControls::TreeView* tree = TreeView.Get();
  if (tree == nullptr) return;
  if (VornEngine::SceneObject* target = SceneHierarchy::ObjectOf(tree->DropTarget())) {
    tree->AddChild(Reflection::Value(target), Reflection::Value(NewChildOf(*target)));
    m_dropped = true;
  }
  tree->ExternalItemDrop();
}

void ExternalDragItem::OnEndDrag(VornEngine::UI::PointerEventData&) {
  UIControls::TreeView* tree = TreeView.Get();
  if (tree == nullptr) return;
  // The target is read before ExternalItemDrop below ends the tree's drag. Without a target
  // nothing is created.
  VornEngine::SceneObject* target = m_dropped ? nullptr : SceneHierarchy::ObjectOf(tree->DropTarget());
  if (target != nullptr) {
    switch (m_shownAction) {
      case ItemDropAction::SetLastChild: {
        const Reflection::Value targetItem(target);
        tree->AddChild(targetItem, Reflection::Value(NewChildOf(*target)));
        // The target may have no row at the moment; the child has been added either way.
        if (TreeViewItem* row = tree->GetTreeViewItem(targetItem)) {
          row->SetCanExpand(true);
          row->SetIsExpanded(true);
        }
        break;
      }
      case ItemDropAction::SetPrevSibling:
      case ItemDropAction::SetNextSibling:
        InsertBeside(*tree, *target, m_shownAction == ItemDropAction::SetNextSibling);
        break;
      case ItemDropAction::None:
        // Released on a target with no action shown: the object gets no parent, and no row is
        // added here.
        VornEngine::SceneObject::Create();
        break;
    }
  }
  tree->ExternalItemDrop();
}

}  // namespace Arbelt::UIControls
