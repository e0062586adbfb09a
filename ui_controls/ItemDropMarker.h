#pragma once
// Shows where dragged rows of the simple list would land: before the row under the pointer (its upper half) or
// after it (its lower half). Shown exactly while it has a target.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/ItemDropAction.h"

namespace Arbelt::UIControls {

class ItemContainer;
class ItemsControl;

class ItemDropMarker : public VornEngine::UI::UIBehaviour {
 public:
  VornEngine::Ref<VornEngine::SceneObject> SiblingGraphics;

  virtual ItemDropAction Action() const { return m_action; }
  virtual void SetAction(ItemDropAction action) { m_action = action; }
  ItemContainer* Item() const { return m_item.Get(); }
  VornEngine::UI::Canvas* ParentCanvas() const { return m_parentCanvas.Get(); }
  VornEngine::UI::RectTransform* RectTransform() const;

  // So spelled by the design. Without a target the marker hides and its action becomes None.
  virtual void SetTraget(ItemContainer* target);
  // Nothing without a target or with reordering off, nor when the pointer cannot be converted.
  virtual void SetPosition(VornEngine::Vector2 position);

  ItemDropMarker& operator=(const ItemDropMarker& other);

 protected:
  void OnCreate() final;
  virtual void OnCreateOverride() {}
  UIControls::ItemsControl* ItemsControl() const { return m_itemsControl.Get(); }
  // The pointer's local y in the target row, or none.
  std::optional<float> LocalY(VornEngine::Vector2 position) const;
  void PlaceOnTarget(bool bottomEdge);

 private:
  VornEngine::Ref<VornEngine::UI::Canvas> m_parentCanvas;
  VornEngine::Ref<UIControls::ItemsControl> m_itemsControl;
  ItemDropAction m_action = ItemDropAction::None;
  VornEngine::Ref<ItemContainer> m_item;
};

}  // namespace Arbelt::UIControls
