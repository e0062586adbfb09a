#pragma once
// Appliers for editor widgets that live in higher folders. Each colours every component of the style's object
// that implements the matching colour interface, and does nothing when there is none.

#include "platform/engine/Color.h"

namespace Arbelt::UIControls {

class UIStyle;

class UIEditorStyle {
 public:
  static void ApplyHierarchyColors(const UIStyle& style, const VornEngine::Color& enabledItem,
                                   const VornEngine::Color& disabledItem);
  static void ApplyTimelineControlBackgroundColor(const UIStyle& style, const VornEngine::Color& background);
  static void ApplyToolCmdItemColor(const UIStyle& style, const VornEngine::Color& normal,
                                    const VornEngine::Color& pointerOver, const VornEngine::Color& pressed);
};

}  // namespace Arbelt::UIControls
