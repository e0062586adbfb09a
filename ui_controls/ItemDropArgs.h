#pragma once

#include "ui_controls/ItemDropAction.h"
#include "ui_controls/ItemList.h"

namespace VornEngine::UI {
class PointerEventData;
}

namespace Arbelt::UIControls {

class ItemDropArgs {
 public:
  ItemDropArgs(ItemList dragItems, Reflection::Value dropTarget, ItemDropAction action, bool isExternal,
               VornEngine::UI::PointerEventData* pointerEventData)
      : DragItems(std::move(dragItems)),
        DropTarget(std::move(dropTarget)),
        Action(action),
        IsExternal(isExternal),
        PointerEventData(pointerEventData) {}
  virtual ~ItemDropArgs() = default;

  ItemList DragItems;
  // The item under the pointer, or null.
  Reflection::Value DropTarget;
  ItemDropAction Action;
  // The drag came from outside the control.
  bool IsExternal;
  // Valid while the event is raised.
  VornEngine::UI::PointerEventData* PointerEventData;
};

}  // namespace Arbelt::UIControls
