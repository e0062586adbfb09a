#pragma once
// Shows where dragged rows of a flat list would land: before the row under the pointer (its upper half) or after
// it (its lower half). Active exactly while it has a target.

#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/ItemContainerData.h"
#include "ui_controls/ItemDropAction.h"

namespace Arbelt::UIControls {

class VirtualizingItemContainer;
class VirtualizingItemsControl;

class VirtualizingItemDropMarker : public VornEngine::UI::UIBehaviour {
 public:
  // ---- Settings ----
  // The line that marks a before or after position.
  VornEngine::Ref<VornEngine::SceneObject> SiblingGraphics;

  // ---- State ----
  VornEngine::UI::Canvas* ParentCanvas() const { return m_parentCanvas.Get(); }
  virtual ItemDropAction Action() const { return m_action; }
  virtual void SetAction(ItemDropAction action) { m_action = action; }
  VornEngine::UI::RectTransform* RectTransform() const;
  VirtualizingItemContainer* Target() const { return m_target.Get(); }
  const std::vector<std::shared_ptr<ItemContainerData>>& DragItems() const { return m_dragItems; }
  // The target row's item, or null.
  Reflection::Value Item() const;

  // ---- Operations ----
  // Shown exactly with a target; no target sets the action to None.
  virtual void SetTarget(VirtualizingItemContainer* target);
  void SetDragItems(std::vector<std::shared_ptr<ItemContainerData>> dragItems) { m_dragItems = std::move(dragItems); }
  // Places the marker at the screen position over the target; nothing without a target or with reordering off,
  // nor when the position cannot be converted.
  virtual void SetPosition(VornEngine::Vector2 position);

  VirtualizingItemDropMarker& operator=(const VirtualizingItemDropMarker& other);

 protected:
  void OnCreate() final;
  virtual void OnCreateOverride() {}
  VirtualizingItemsControl* ItemsControl() const { return m_itemsControl.Get(); }

 private:
  VornEngine::Ref<VirtualizingItemsControl> m_itemsControl;
  VornEngine::Ref<VornEngine::UI::Canvas> m_parentCanvas;
  ItemDropAction m_action = ItemDropAction::None;
  VornEngine::Ref<VirtualizingItemContainer> m_target;
  std::vector<std::shared_ptr<ItemContainerData>> m_dragItems;
};

}  // namespace Arbelt::UIControls
