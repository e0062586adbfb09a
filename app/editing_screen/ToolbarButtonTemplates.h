#pragma once
// The three templates the screen's toolbar buttons are made from, registered as scene objects by name: an icon over
// a label ("ButtonPrefab"), a label alone ("LowerButtonPrefab") and a blank spacer ("BlankPrefab"). A button
// record puts its label on the first text of the copy and its icon on the image of the copy's second child, so the
// label is child 0 and the icon child 1.

namespace Tavrin {

class ToolbarButtonTemplates {
 public:
  static constexpr const char* kButton = "ButtonPrefab";
  static constexpr const char* kLowerButton = "LowerButtonPrefab";
  static constexpr const char* kBlank = "BlankPrefab";

  // Part of the start-up.
  static void Register();
};

}  // namespace Tavrin
