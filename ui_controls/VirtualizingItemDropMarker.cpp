/*
 * Sizes and places the marker over a target row and derives the drop action from the pointer's
 * height within it. SetTarget comes first, since SetPosition does nothing without a target; it
 * then sets the action that says on which side the dragged rows land. The canvas and the items
 * control are looked up once, on creation.
 */
#include "ui_controls/VirtualizingItemDropMarker.h"

#include "platform/engine/SceneObject.h"
#include "ui_controls/DropMarkerGeometry.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingItemsControl.h"

namespace Arbelt::UIControls {

VirtualizingItemDropMarker& VirtualizingItemDropMarker::operator=(const VirtualizingItemDropMarker& other) {
  UIBehaviour::operator=(other);
  SiblingGraphics = other.SiblingGraphics;
  return *this;
}

void VirtualizingItemDropMarker::OnCreate() {
  if (VornEngine::SceneObject* graphics = SiblingGraphics.Get()) graphics->SetActive(true);
  m_parentCanvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true);
  m_itemsControl = SceneObject()->GetComponentInParent<VirtualizingItemsControl>(true);
  OnCreateOverride();
}

VornEngine::UI::RectTransform* VirtualizingItemDropMarker::RectTransform() const {
  return dynamic_cast<VornEngine::UI::RectTransform*>(Transform());
}

Reflection::Value VirtualizingItemDropMarker::Item() const {
  const VirtualizingItemContainer* target = m_target.Get();
  return target ? target->Item() : Reflection::Value();
}

void VirtualizingItemDropMarker::SetTarget(VirtualizingItemContainer* target) {
  SceneObject()->SetActive(target != nullptr);
  m_target = target;
  // Only the loss of the target resets the action; a new target keeps the previous one until
  // SetPosition runs.
  if (!target) SetAction(ItemDropAction::None);
}

// Rows hang from their top edge: a local y above half the row's height is its upper half.
void VirtualizingItemDropMarker::SetPosition(VornEngine::Vector2 position) {
  VirtualizingItemContainer* target = m_target.Get();
  const VirtualizingItemsControl* control = m_itemsControl.Get();
  VornEngine::UI::RectTransform* rect = RectTransform();
  if (!target || !control || !control->CanReorder || !rect) return;
  const VornEngine::UI::RectTransform* row = target->RectTransform();
  const float height = row->Rect().height;
  // Takes the row's height before placement, so the marker spans rows of differing heights.
  rect->SetSizeWithCurrentAnchors(VornEngine::UI::RectTransform::Axis::Vertical, height);

  const VornEngine::UI::Canvas* canvas = m_parentCanvas.Get();
  const auto local = DropMarkerGeometry::LocalPointInRow(*row, position, canvas, control->Camera.Get());
  if (!local) return;
  // With a height of 40 the limit is -20: a local y of -10 gives SetPrevSibling, -25 gives
  // SetNextSibling, and exactly -20 counts as the lower half.
  const bool lowerHalf = local->y <= -0.5f * height;
  SetAction(lowerHalf ? ItemDropAction::SetNextSibling : ItemDropAction::SetPrevSibling);
  DropMarkerGeometry::PlaceOnRow(*rect, *row, lowerHalf, canvas);
}

}  // namespace Arbelt::UIControls
