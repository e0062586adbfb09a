/*
 * Compares each colour in use with its default and stops at the first pair that differs.
 */
#include "editor_shell/QvEColors.h"

namespace Arbelt::QvCommon {

// Every colour field of the class has a pair here. A new field needs one too: left out, it could
// change while the table still counts as default, and QvEAppearance::ApplyColors() would then
// apply nothing. The two MobileHeader fields pair with DefaultHeaderToggle and
// DefaultHeaderButton, whose names lack the prefix.
bool QvEColors::IsDefault() const {
  return Primary == DefaultPrimary && Secondary == DefaultSecondary && Border == DefaultBorder &&
         Border2 == DefaultBorder2 && Border3 == DefaultBorder3 && Border4 == DefaultBorder4 &&
         Accent == DefaultAccent && Text == DefaultText && Text2 == DefaultText2 &&
         ModalOverlay == DefaultModalOverlay && MainMenuBar == DefaultMainMenuBar && Footer == DefaultFooter &&
         MainMenuButton == DefaultMainMenuButton && ToolsToggle == DefaultToolsToggle && MenuItem == DefaultMenuItem &&
         Hierarchy == DefaultHierarchy && ProjectFolder == DefaultProjectFolder &&
         ConsoleButton == DefaultConsoleButton && ScrollBar == DefaultScrollBar &&
         ScrollBarBackground == DefaultScrollBarBackground && Toggle == DefaultToggle && Toggle2 == DefaultToggle2 &&
         ToggleButton == DefaultToggleButton && InputField == DefaultInputField && InputField2 == DefaultInputField2 &&
         Button == DefaultButton && Button2 == DefaultButton2 && Slider == DefaultSlider &&
         Dropdown == DefaultDropdown && ToolCmdItem == DefaultToolCmdItem &&
         MobileHeaderToggle == DefaultHeaderToggle && MobileHeaderButton == DefaultHeaderButton;
}

}  // namespace Arbelt::QvCommon
