#pragma once
// The sizes a rectangle asks for, from the active layout elements on its object: per property the highest
// priority element with an opinion (not negative) wins, and among equal priorities the largest value.
// Preferred sizes are never below the minimum.

#include "platform/ui/ILayoutElement.h"

namespace VornEngine::UI {

class RectTransform;

class LayoutUtility {
 public:
  using Property = float (ILayoutElement::*)() const;

  // ---- Per axis (0 horizontal, 1 vertical) ----
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);

  // ---- Per property ----
  static float GetMinWidth(const RectTransform& rect);
  static float GetPreferredWidth(const RectTransform& rect);
  static float GetFlexibleWidth(const RectTransform& rect);
  static float GetMinHeight(const RectTransform& rect);
  static float GetPreferredHeight(const RectTransform& rect);
  static float GetFlexibleHeight(const RectTransform& rect);
  // The winning value, or defaultValue when no element has an opinion; source gets the winner (or null).
  static float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue,
                                 const ILayoutElement** source = nullptr);
};

}  // namespace VornEngine::UI
