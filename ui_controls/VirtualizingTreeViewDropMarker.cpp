/*
 * Turns the pointer's position over a tree row into a drop action and moves the marker to show it.
 * SetTarget works out once per row what the dragged records allow and leaves the answer in two
 * flags. SetPosition combines those flags with the tree's CanReorder and CanReparent and the
 * pointer's height in the row, then hands over to one of the Place methods. These set the action,
 * which switches the graphics, and move the marker. SetTarget has to run before SetPosition, since
 * both flags start out false and then no placement is offered.
 */
#include "ui_controls/VirtualizingTreeViewDropMarker.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::UIControls {

using Rect = VornEngine::UI::RectTransform;

VirtualizingTreeViewDropMarker& VirtualizingTreeViewDropMarker::operator=(const VirtualizingTreeViewDropMarker& other) {
  VirtualizingItemDropMarker::operator=(other);
  ChildGraphics = other.ChildGraphics;
  return *this;
}

void VirtualizingTreeViewDropMarker::OnCreateOverride() {
  m_treeView = SceneObject()->GetComponentInParent<VirtualizingTreeView>(true);
  if (VornEngine::SceneObject* graphics = SiblingGraphics.Get()) {
    m_siblingGraphicsRect = graphics->GetComponent<Rect>();
  }
  Rect* rect = RectTransform();
  const VirtualizingTreeView* tree = m_treeView.Get();
  const auto* scroll = tree ? tree->GetComponent<VirtualizingScrollRect>() : nullptr;
  if (!rect || !scroll) return;
  m_useGrid = scroll->UseGrid();
  rect->SetAnchorMin({0.0f, 0.0f});
  // In a list the anchors span the parent's width, so the marker stretches with it. In a grid both
  // anchors meet in one point, and SetPosition has to give the width from the target row.
  rect->SetAnchorMax(m_useGrid ? VornEngine::Vector2{0.0f, 0.0f} : VornEngine::Vector2{1.0f, 0.0f});
}

void VirtualizingTreeViewDropMarker::SetAction(ItemDropAction action) {
  VirtualizingItemDropMarker::SetAction(action);
  if (VornEngine::SceneObject* child = ChildGraphics.Get()) child->SetActive(action == ItemDropAction::SetLastChild);
  if (VornEngine::SceneObject* sibling = SiblingGraphics.Get()) {
    sibling->SetActive(action == ItemDropAction::SetPrevSibling || action == ItemDropAction::SetNextSibling);
  }
}

// A dragged record that may not change parent keeps its parent: it may only become a sibling under that parent,
// or a child of it.
void VirtualizingTreeViewDropMarker::SetTarget(VirtualizingItemContainer* target) {
  VirtualizingItemDropMarker::SetTarget(target);
  // Cleared before the cast, so a null target or a row of another type leaves both permissions
  // off.
  m_canChangeDragItemParent = false;
  m_canSetDragItemSiblingIndex = false;
  const auto* row = dynamic_cast<const VirtualizingTreeViewItem*>(target);
  if (!row) return;
  if (Rect* graphics = m_siblingGraphicsRect.Get()) {
    // Only the left edge moves, to start the sibling graphics at the row's indentation; the y
    // offset is kept.
    graphics->SetOffsetMin({row->Indent(), graphics->OffsetMin().y});
  }
  m_canChangeDragItemParent = true;
  m_canSetDragItemSiblingIndex = true;
  const TreeViewItemContainerData& targetData = *row->TreeViewItemData();
  for (const auto& dragged : DragItems()) {
    const auto* record = dynamic_cast<const TreeViewItemContainerData*>(dragged.get());
    if (!record || record->CanChangeParent) continue;
    const Reflection::Value parentItem = record->ParentItem();
    // Each record bound to its parent can only take permissions away. Say one sits under P: over a
    // sibling row under P the sibling flag survives and the parent flag falls, while over P itself
    // it is the reverse. With a second one bound to Q, a target under P loses both flags and the
    // loop can stop.
    if (parentItem != targetData.ParentItem()) m_canSetDragItemSiblingIndex = false;
    if (parentItem != targetData.Item) m_canChangeDragItemParent = false;
    if (!m_canSetDragItemSiblingIndex && !m_canChangeDragItemParent) break;
  }
}

void VirtualizingTreeViewDropMarker::SetPosition(VornEngine::Vector2 position) {
  const auto* target = dynamic_cast<const VirtualizingTreeViewItem*>(Target());
  const VirtualizingTreeView* tree = m_treeView.Get();
  Rect* rect = RectTransform();
  if (!target || !tree || !rect) return;
  if (!m_canChangeDragItemParent && !m_canSetDragItemSiblingIndex) {
    SetAction(ItemDropAction::None);
    return;
  }
  const Rect& row = *target->RectTransform();
  const float h = row.Rect().height;
  rect->SetSizeWithCurrentAnchors(Rect::Axis::Vertical, h);
  if (m_useGrid) rect->SetSizeWithCurrentAnchors(Rect::Axis::Horizontal, row.Rect().width);

  // Without reordering the pointer's height no longer matters: the whole row means a drop into it,
  // or nothing.
  if (!tree->CanReorder || !m_canSetDragItemSiblingIndex) {
    if (target->CanBeParent() && tree->CanReparent) {
      PlaceInto(*target);
    } else {
      SetAction(ItemDropAction::None);
    }
    return;
  }
  const VornEngine::UI::Canvas* canvas = ParentCanvas();
  // An overlay canvas is drawn without a camera, so the conversion gets null there; the other
  // modes need the tree's camera.
  const bool usesCamera = canvas && canvas->GetRenderMode() != VornEngine::UI::RenderMode::ScreenSpaceOverlay;
  VornEngine::Vector2 local;
  if (!VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          row, position, usesCamera ? tree->Camera.Get() : nullptr, local)) {
    return;
  }
  const float y = local.y;
  // With h = 40, y above -10 means before the row, below -30 after it, and the band between into
  // it. A row with children takes the lowest band as into as well, because a line under it would
  // appear between the row and its first child.
  if (y > -0.25f * h) {
    PlaceBefore(*target);
  } else if (m_canChangeDragItemParent && tree->CanReparent) {
    if (y < -0.75f * h && !target->HasChildren()) {
      PlaceAfter(*target);
    } else if (target->CanBeParent()) {
      PlaceInto(*target);
    } else {
      SetAction(ItemDropAction::None);
    }
  } else if (!target->HasChildren()) {
    // Dropping into the row is ruled out here, so the middle band joins the lowest one: with h =
    // 40, everything from -10 down means after.
    PlaceAfter(*target);
  }
}

bool VirtualizingTreeViewDropMarker::ParentRefusesChildren(const VirtualizingTreeViewItem& target) const {
  // A root has no parent record, so nothing refuses at the top level.
  const auto parent = target.Parent();
  return parent && !parent->CanBeParent;
}

void VirtualizingTreeViewDropMarker::PlaceBefore(const VirtualizingTreeViewItem& target) {
  // A sibling of the target lands under the target's parent, so that parent must accept children,
  // not the target.
  if (ParentRefusesChildren(target)) {
    SetAction(ItemDropAction::None);
    return;
  }
  SetAction(ItemDropAction::SetPrevSibling);
  RectTransform()->SetPosition(target.RectTransform()->Position());
}

void VirtualizingTreeViewDropMarker::PlaceAfter(const VirtualizingTreeViewItem& target) {
  if (ParentRefusesChildren(target)) {
    SetAction(ItemDropAction::None);
    return;
  }
  SetAction(ItemDropAction::SetNextSibling);
  const Rect& row = *target.RectTransform();
  // The offset is taken in the row's local space and then transformed, so the row's scale is
  // included in the distance to its lower edge.
  RectTransform()->SetPosition(row.TransformPoint({0.0f, -row.Rect().height, 0.0f}));
}

void VirtualizingTreeViewDropMarker::PlaceInto(const VirtualizingTreeViewItem& target) {
  // CanBeParent is not tested here; SetPosition checks it before each call.
  SetAction(ItemDropAction::SetLastChild);
  RectTransform()->SetPosition(target.RectTransform()->Position());
}

}  // namespace Arbelt::UIControls
