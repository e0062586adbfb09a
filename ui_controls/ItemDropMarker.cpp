/*
 * Shows where dragged items would land next to a row of a simple list. SetTraget comes first and
 * picks the row, showing or hiding the marker; SetPosition then turns the pointer's place within
 * that row into an action and moves the marker to the matching edge. Without a target, or when the
 * control forbids reordering, SetPosition leaves action and place as they were.
 */
#include "ui_controls/ItemDropMarker.h"

#include "platform/engine/SceneObject.h"
#include "ui_controls/DropMarkerGeometry.h"
#include "ui_controls/ItemContainer.h"
#include "ui_controls/ItemsControl.h"

namespace Arbelt::UIControls {

ItemDropMarker& ItemDropMarker::operator=(const ItemDropMarker& other) {
  UIBehaviour::operator=(other);
  SiblingGraphics = other.SiblingGraphics;
  return *this;
}

void ItemDropMarker::OnCreate() {
  m_parentCanvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true);
  m_itemsControl = SceneObject()->GetComponentInParent<UIControls::ItemsControl>(true);
  OnCreateOverride();
}

VornEngine::UI::RectTransform* ItemDropMarker::RectTransform() const {
  return dynamic_cast<VornEngine::UI::RectTransform*>(Transform());
}

void ItemDropMarker::SetTraget(ItemContainer* target) {
  SceneObject()->SetActive(target != nullptr);
  m_item = target;
  // Clears the last choice, so no action outlives the row it was made for.
  if (!target) SetAction(ItemDropAction::None);
}

std::optional<float> ItemDropMarker::LocalY(VornEngine::Vector2 position) const {
  const ItemContainer* target = m_item.Get();
  const UIControls::ItemsControl* control = m_itemsControl.Get();
  if (!target || !target->RectTransform() || !control) return std::nullopt;
  const auto local = DropMarkerGeometry::LocalPointInRow(*target->RectTransform(), position, m_parentCanvas.Get(),
                                                         control->Camera.Get());
  return local ? std::optional<float>(local->y) : std::nullopt;
}

void ItemDropMarker::PlaceOnTarget(bool bottomEdge) {
  const ItemContainer* target = m_item.Get();
  if (target && target->RectTransform() && RectTransform()) {
    DropMarkerGeometry::PlaceOnRow(*RectTransform(), *target->RectTransform(), bottomEdge, m_parentCanvas.Get());
  }
}

void ItemDropMarker::SetPosition(VornEngine::Vector2 position) {
  const UIControls::ItemsControl* control = m_itemsControl.Get();
  if (!m_item || !control || !control->CanReorder) return;
  const std::optional<float> y = LocalY(position);
  if (!y) return;
  // Local y is 0 at the row's top edge and falls downwards, since rows have their pivot there. In
  // a row 20 high the limit is -10: a y of -4 means before the row, -10 or lower means after it.
  const bool lowerHalf = *y <= -0.5f * m_item->RectTransform()->Rect().height;
  SetAction(lowerHalf ? ItemDropAction::SetNextSibling : ItemDropAction::SetPrevSibling);
  PlaceOnTarget(lowerHalf);
}

}  // namespace Arbelt::UIControls
