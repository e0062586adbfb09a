#pragma once

#include "ui_controls/ItemList.h"

namespace VornEngine::UI {
class PointerEventData;
}

namespace Arbelt::UIControls {

// The items a gesture concerns: one for clicks and holds, the dragged items for drags.
class ItemArgs {
 public:
  ItemArgs(ItemList items, VornEngine::UI::PointerEventData* pointerEventData)
      : Items(std::move(items)), PointerEventData(pointerEventData) {}
  ItemList Items;
  // The gesture's pointer data; valid while the event is raised.
  VornEngine::UI::PointerEventData* PointerEventData = nullptr;
};

}  // namespace Arbelt::UIControls
