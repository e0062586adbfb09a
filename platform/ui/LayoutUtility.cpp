/*
 * Answers layout size queries by scanning the components on the rectangle's object. The axis
 * methods choose a width or height method, which hands an ILayoutElement member function to
 * GetLayoutProperty, and that calls it on the active elements and settles the winner. No result is
 * kept here, so a repeated query scans again.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "platform/engine/SceneObject.h"
#include "platform/ui/ComponentRoles.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

// ---- Per axis ----

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

// ---- Per property ----

float LayoutUtility::GetMinWidth(const RectTransform& rect) {
  return GetLayoutProperty(rect, &ILayoutElement::MinWidth, 0.0f);
}

float LayoutUtility::GetPreferredWidth(const RectTransform& rect) {
  // Minimum and preferred are resolved separately and may come from different elements: a minimum
  // of 80 with a preferred size of 50 gives 80.
  return std::max(GetMinWidth(rect), GetLayoutProperty(rect, &ILayoutElement::PreferredWidth, 0.0f));
}

float LayoutUtility::GetFlexibleWidth(const RectTransform& rect) {
  return GetLayoutProperty(rect, &ILayoutElement::FlexibleWidth, 0.0f);
}

float LayoutUtility::GetMinHeight(const RectTransform& rect) {
  return GetLayoutProperty(rect, &ILayoutElement::MinHeight, 0.0f);
}

float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
  return std::max(GetMinHeight(rect), GetLayoutProperty(rect, &ILayoutElement::PreferredHeight, 0.0f));
}

float LayoutUtility::GetFlexibleHeight(const RectTransform& rect) {
  return GetLayoutProperty(rect, &ILayoutElement::FlexibleHeight, 0.0f);
}

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue,
                                       const ILayoutElement** source) {
  if (source) *source = nullptr;
  float value = defaultValue;
  int bestPriority = INT_MIN;
  for (Component* c : rect.SceneObject()->GetComponents()) {
    if (!ComponentRoles::Of(*c).layoutElement || !ComponentRoles::IsActive(*c)) continue;
    auto* element = dynamic_cast<const ILayoutElement*>(c);
    int priority = element->LayoutPriority();
    if (priority < bestPriority) continue;
    float candidate = (element->*property)();
    // A negative answer leaves bestPriority alone, so a lower priority can still win: -1 at
    // priority 2 and 30 at priority 1 give 30, in either order.
    if (candidate < 0.0f) continue;
    if (priority > bestPriority) {
      // A higher priority replaces even a larger value: 10 at priority 2 beats 50 at priority 1.
      value = candidate;
      bestPriority = priority;
    } else if (candidate > value) {
      value = candidate;
    } else {
      // On a tie the earlier element stays the source.
      continue;
    }
    if (source) *source = element;
  }
  return value;
}

}  // namespace VornEngine::UI
