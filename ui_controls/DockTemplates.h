#pragma once
// Builds the dock panel's templates in code, since the program holds no scene data. Each template is a template
// object outside the scene that regions copy. Child names, by template:
//
//   tab   "Tab" (LayoutElement, CanvasGroup, Tab) > "Toggle" (Image, Toggle not interactable) > "Selected" (Image,
//         the toggle's graphic); "Icon" (Image, inactive until an icon is set); "Text" (package text);
//         "CloseButton" (Image, Button); "Content" (the content part, inactive) > "Foreground" (stretched below
//         the header)

namespace Arbelt::UIControls {

class Tab;

class DockTemplates {
 public:
  // Header sizes: a tab's minimum and preferred widths and its height, and the widest a tab grows.
  static constexpr float kTabMinWidth = 60.0f;
  static constexpr float kTabPreferredWidth = 120.0f;
  static constexpr float kTabHeight = 24.0f;
  static constexpr float kTabMaxWidth = 200.0f;

  static Tab* CreateTab();
};

}  // namespace Arbelt::UIControls
