/*
 * Keeps two parallel sets of colours: constants shared by all tables, which hold the defaults, and
 * fields of each table, which hold the colours in use and start as copies of those constants. A
 * theme changes only the fields, so IsDefault can compare the two sets at any time. Plain parts
 * take a single Color, while controls with several states take a group from one of the three
 * colour structs. A new entry needs a default, a field and a pair in IsDefault.
 */
#pragma once
// The theme's colour table. A new table holds the dark defaults; a theme asset
// carries another.

#include <cstdint>

#include "editor_shell/QvEHierarchyColors.h"
#include "editor_shell/QvEMenuItemColors.h"
#include "editor_shell/QvESelectableColors.h"
#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"

namespace Arbelt::QvCommon {

// Fields are public and copied by value, so editing one table leaves other tables and the defaults
// untouched.
class QvEColors {
  // The table below is written in 1/255 units, as themes are authored.
  static constexpr VornEngine::Color Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // The conversion from Color32 to Color turns bytes into fractions: an alpha of 127 becomes
    // 127/255, about 0.498, and 255 becomes 1.
    return VornEngine::Color32{r, g, b, a};
  }

 public:
  // ---- Defaults ----
  static inline const VornEngine::Color DefaultPrimary = Rgba(56, 56, 56, 255);
  static inline const VornEngine::Color DefaultSecondary = Rgba(39, 39, 39, 255);
  static inline const VornEngine::Color DefaultBorder = Rgba(32, 32, 32, 255);
  static inline const VornEngine::Color DefaultBorder2 = Rgba(26, 26, 26, 255);
  static inline const VornEngine::Color DefaultBorder3 = Rgba(82, 76, 76, 255);
  static inline const VornEngine::Color DefaultBorder4 = Rgba(135, 135, 135, 255);
  // Partly transparent: 192/255 is an alpha of about 0.75. The state groups below repeat the same
  // blue by its numbers instead of reading this constant, so a change here does not reach them.
  static inline const VornEngine::Color DefaultAccent = Rgba(0, 151, 255, 192);
  static inline const VornEngine::Color DefaultText = Rgba(255, 255, 255, 255);
  static inline const VornEngine::Color DefaultText2 = Rgba(255, 255, 255, 127);
  static inline const VornEngine::Color DefaultModalOverlay = Rgba(0, 0, 0, 64);
  // Same numbers as DefaultPrimary, but a value of its own: changing the primary default does not
  // move the menu bar or the footer.
  static inline const VornEngine::Color DefaultMainMenuBar = Rgba(56, 56, 56, 255);
  static inline const VornEngine::Color DefaultToolsToggle = Rgba(200, 200, 200, 127);
  static inline const VornEngine::Color DefaultFooter = Rgba(56, 56, 56, 255);
  // The groups are filled in the order normal, highlight, pressed, disabled, selected. The last is
  // passed as a Color32 because the constructor takes that type there. Here normal and disabled
  // have alpha 0, so the button shows no fill in those states.
  static inline const DaRevadi::QvESelectableColors DefaultMainMenuButton{
      Rgba(255, 255, 255, 0), Rgba(0, 151, 255, 127), Rgba(0, 151, 255, 255), Rgba(0, 0, 0, 0),
      VornEngine::Color32{0, 151, 255, 255}};
  // Order: selection, text, disabled selection, disabled text. A disabled row keeps a
  // half-transparent grey selection in place of the blue one.
  static inline const DaRevadi::QvEMenuItemColors DefaultMenuItem{Rgba(0, 151, 255, 255), Rgba(255, 255, 255, 255),
                                                                  Rgba(149, 147, 147, 127), Rgba(113, 113, 113, 255)};
  // The active item's colour comes first, then the inactive one's.
  static inline const DaRevadi::QvEHierarchyColors DefaultHierarchy{Rgba(255, 255, 255, 255), Rgba(147, 146, 146, 255)};
  static inline const VornEngine::Color DefaultProjectFolder = Rgba(72, 72, 72, 255);
  static inline const DaRevadi::QvESelectableColors DefaultConsoleButton{
      Rgba(56, 56, 56, 255), Rgba(56, 56, 56, 255), Rgba(39, 39, 39, 255), Rgba(200, 200, 200, 127),
      VornEngine::Color32{0, 151, 255, 255}};
  // Copies the group defined above it. Static members of a class are initialised in the order they
  // are written, so a default that is copied has to stay above its copies.
  static inline const DaRevadi::QvESelectableColors DefaultScrollBar = DefaultConsoleButton;
  static inline const VornEngine::Color DefaultScrollBarBackground = Rgba(178, 178, 178, 255);
  static inline const DaRevadi::QvESelectableColors DefaultToggle{Rgba(39, 39, 39, 255), Rgba(39, 39, 39, 255),
                                                                  Rgba(32, 32, 32, 255), Rgba(56, 56, 56, 127),
                                                                  VornEngine::Color32{0, 151, 255, 255}};
  // Equal to DefaultToggle at the start, yet a separate entry, so a theme can colour the second
  // kind of toggle differently.
  static inline const DaRevadi::QvESelectableColors DefaultToggle2 = DefaultToggle;
  static inline const DaRevadi::QvESelectableColors DefaultToggleButton{Rgba(68, 68, 68, 255), Rgba(56, 56, 56, 255),
                                                                        Rgba(39, 39, 39, 255), Rgba(200, 200, 200, 127),
                                                                        VornEngine::Color32{0, 151, 255, 255}};
  static inline const DaRevadi::QvESelectableColors DefaultInputField{Rgba(39, 39, 39, 255), Rgba(39, 39, 39, 255),
                                                                      Rgba(32, 32, 32, 255), Rgba(92, 92, 92, 127),
                                                                      VornEngine::Color32{0, 151, 255, 255}};
  // Differs from DefaultInputField only in the selected colour: dark grey 32, the same as its
  // pressed state, where the other has the accent blue.
  static inline const DaRevadi::QvESelectableColors DefaultInputField2{Rgba(39, 39, 39, 255), Rgba(39, 39, 39, 255),
                                                                       Rgba(32, 32, 32, 255), Rgba(92, 92, 92, 127),
                                                                       VornEngine::Color32{32, 32, 32, 255}};
  static inline const DaRevadi::QvESelectableColors DefaultButton{Rgba(68, 68, 68, 255), Rgba(85, 85, 85, 255),
                                                                  Rgba(56, 56, 56, 255), Rgba(92, 92, 92, 102),
                                                                  VornEngine::Color32{0, 151, 255, 255}};
  // The light button: white at rest and darker by steps, 255 to 245 to 200, while DefaultButton
  // gets lighter on highlight, 68 to 85, and darker when pressed, 56.
  static inline const DaRevadi::QvESelectableColors DefaultButton2{Rgba(255, 255, 255, 255), Rgba(245, 245, 245, 255),
                                                                   Rgba(200, 200, 200, 255), Rgba(200, 200, 200, 127),
                                                                   VornEngine::Color32{0, 151, 255, 255}};
  // The slider and the dropdown start from the button's group and can be themed apart from it.
  static inline const DaRevadi::QvESelectableColors DefaultSlider = DefaultButton;
  static inline const DaRevadi::QvESelectableColors DefaultDropdown = DefaultButton;
  // Normal and highlight are the same blue and differ only in alpha, 192 against 255; the disabled
  // state has alpha 0.
  static inline const DaRevadi::QvESelectableColors DefaultToolCmdItem{Rgba(0, 151, 255, 192), Rgba(0, 151, 255, 255),
                                                                       Rgba(0, 176, 255, 255), Rgba(0, 0, 0, 0),
                                                                       VornEngine::Color32{0, 151, 255, 255}};
  // Selected equals normal, so selection alone does not change the colour; the disabled state
  // keeps the same grey but with alpha 0.
  static inline const DaRevadi::QvESelectableColors DefaultHeaderToggle{Rgba(56, 56, 56, 255), Rgba(56, 56, 56, 255),
                                                                        Rgba(39, 39, 39, 255), Rgba(56, 56, 56, 0),
                                                                        VornEngine::Color32{56, 56, 56, 255}};
  static inline const DaRevadi::QvESelectableColors DefaultHeaderButton = DefaultHeaderToggle;

  // ---- Colours in use (this order is the one the theme tools walk) ----
  VornEngine::Color Primary = DefaultPrimary;
  // Each initialiser runs for every new table, so a table made without further edits passes
  // IsDefault.
  VornEngine::Color Secondary = DefaultSecondary;
  VornEngine::Color Border = DefaultBorder;
  VornEngine::Color Border2 = DefaultBorder2;
  VornEngine::Color Border3 = DefaultBorder3;
  VornEngine::Color Border4 = DefaultBorder4;
  VornEngine::Color Accent = DefaultAccent;
  VornEngine::Color Text = DefaultText;
  VornEngine::Color Text2 = DefaultText2;
  VornEngine::Color ModalOverlay = DefaultModalOverlay;
  VornEngine::Color MainMenuBar = DefaultMainMenuBar;
  VornEngine::Color Footer = DefaultFooter;
  DaRevadi::QvESelectableColors MainMenuButton = DefaultMainMenuButton;
  VornEngine::Color ToolsToggle = DefaultToolsToggle;
  DaRevadi::QvEMenuItemColors MenuItem = DefaultMenuItem;
  DaRevadi::QvEHierarchyColors Hierarchy = DefaultHierarchy;
  VornEngine::Color ProjectFolder = DefaultProjectFolder;
  DaRevadi::QvESelectableColors ConsoleButton = DefaultConsoleButton;
  DaRevadi::QvESelectableColors ScrollBar = DefaultScrollBar;
  VornEngine::Color ScrollBarBackground = DefaultScrollBarBackground;
  DaRevadi::QvESelectableColors Toggle = DefaultToggle;
  DaRevadi::QvESelectableColors Toggle2 = DefaultToggle2;
  DaRevadi::QvESelectableColors ToggleButton = DefaultToggleButton;
  DaRevadi::QvESelectableColors InputField = DefaultInputField;
  DaRevadi::QvESelectableColors InputField2 = DefaultInputField2;
  DaRevadi::QvESelectableColors Button = DefaultButton;
  DaRevadi::QvESelectableColors Button2 = DefaultButton2;
  DaRevadi::QvESelectableColors Slider = DefaultSlider;
  DaRevadi::QvESelectableColors Dropdown = DefaultDropdown;
  DaRevadi::QvESelectableColors ToolCmdItem = DefaultToolCmdItem;
  // Takes its start value from DefaultHeaderToggle; no default carries the Mobile prefix.
  DaRevadi::QvESelectableColors MobileHeaderToggle = DefaultHeaderToggle;
  DaRevadi::QvESelectableColors MobileHeaderButton = DefaultHeaderButton;

  // True when every colour equals its default within the engine's tolerance.
  bool IsDefault() const;
};

}  // namespace Arbelt::QvCommon
