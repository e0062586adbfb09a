#pragma once

namespace VornEngine::UI {
class PointerEventData;
}

namespace Arbelt::UIControls {

class PointerEventDataExtensions {
 public:
  // The left mouse button (-1) or the first touch (0); menus ignore other pointers.
  static bool IsDefaultPointerId(const VornEngine::UI::PointerEventData& eventData);
};

}  // namespace Arbelt::UIControls
