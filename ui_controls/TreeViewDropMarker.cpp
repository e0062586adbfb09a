/*
 * Turns the pointer's height over a row into a drop action and shows it with one of two graphics.
 * SetPosition picks the action from the tree's CanReparent and CanReorder and the pointer's place,
 * and SetAction switches the graphics; SetTraget moves the left end of the sibling line to the
 * target's indent. Without a tree found on creation, SetPosition does nothing.
 */
#include "ui_controls/TreeViewDropMarker.h"

#include "platform/engine/SceneObject.h"
#include "ui_controls/TreeView.h"
#include "ui_controls/TreeViewItem.h"

namespace Arbelt::UIControls {

TreeViewDropMarker& TreeViewDropMarker::operator=(const TreeViewDropMarker& other) {
  ItemDropMarker::operator=(other);
  ChildGraphics = other.ChildGraphics;
  return *this;
}

void TreeViewDropMarker::OnCreateOverride() {
  m_treeView = dynamic_cast<UIControls::TreeView*>(ItemsControl());
  if (VornEngine::SceneObject* sibling = SiblingGraphics.Get()) {
    m_siblingGraphicsRectTransform = dynamic_cast<VornEngine::UI::RectTransform*>(sibling->Transform());
  }
}

void TreeViewDropMarker::SetAction(ItemDropAction action) {
  ItemDropMarker::SetAction(action);
  if (VornEngine::SceneObject* child = ChildGraphics.Get()) child->SetActive(action == ItemDropAction::SetLastChild);
  if (VornEngine::SceneObject* sibling = SiblingGraphics.Get()) {
    sibling->SetActive(action != ItemDropAction::SetLastChild);
  }
}

void TreeViewDropMarker::SetTraget(ItemContainer* target) {
  ItemDropMarker::SetTraget(target);
  if (VornEngine::UI::RectTransform* line = m_siblingGraphicsRectTransform.Get()) {
    const auto* row = dynamic_cast<const TreeViewItem*>(target);
    // Only the left edge moves; a target that is null or no tree row puts it at 0.
    line->SetOffsetMin({row ? static_cast<float>(row->Indent()) : 0.0f, line->OffsetMin().y});
  }
}

// Upper quarter: before the row; lower quarter of a row without children: after it; otherwise into it, when it
// takes children (else the action stays).
void TreeViewDropMarker::SetPosition(VornEngine::Vector2 position) {
  const UIControls::TreeView* tree = m_treeView.Get();
  auto* target = dynamic_cast<TreeViewItem*>(Item());
  if (!target || !tree) return;
  if (!tree->CanReparent) {
    ItemDropMarker::SetPosition(position);
    return;
  }
  if (!tree->CanReorder) {
    if (target->CanDrop) {
      SetAction(ItemDropAction::SetLastChild);
      PlaceOnTarget(false);
    }
    return;
  }
  const std::optional<float> y = LocalY(position);
  if (!y) return;
  const float height = target->RectTransform()->Rect().height;
  // Heights run from 0 at the row's top down to minus its height: in a row 40 high, above -10 is
  // before, below -30 is after, and between them is into.
  if (*y > -0.25f * height) {
    SetAction(ItemDropAction::SetPrevSibling);
    PlaceOnTarget(false);
  } else if (*y < -0.75f * height && !target->HasChildren()) {
    // Reached only without children, so landing behind the target's subtree, as SetNextSibling
    // does, means directly below the row.
    SetAction(ItemDropAction::SetNextSibling);
    PlaceOnTarget(true);
  } else if (target->CanDrop) {
    SetAction(ItemDropAction::SetLastChild);
    PlaceOnTarget(false);
  }
}

}  // namespace Arbelt::UIControls
