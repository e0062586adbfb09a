#pragma once
// Builds the dock panel's templates in code, since the program holds no scene data. Each template is a template
// object outside the scene that regions copy. Child names, by template:
//
//   tab   "Tab" (LayoutElement, CanvasGroup, Tab) > "Toggle" (Image, Toggle not interactable) > "Selected" (Image,
//         the toggle's graphic); "Icon" (Image, inactive until an icon is set); "Text" (package text);
//         "CloseButton" (Image, Button); "Content" (the content part, inactive; hanging from the tab's top-left
//         corner, the drop's rectangle of a dragged tab's copy) > "Foreground" (translucent Image, no rays;
//         stretched below the header)
//   dock panel  "DockPanel" (RectMask2D, DockPanel; built inactive, activated once wired) > "Docked" > "Root Region"
//               (made at start-up from the region template); "Free"; "Preview"; "Modal" (inactive). Layers
//               stretch over the panel.
//   region  "Region" (LayoutElement, Region) > "Frame" (Image, the frame image; Shadow, off: the decoration
//           floating and modal regions switch on); eight "Resizer" (Image, Resizer;
//           edges then corners, lying inside the region against their edge); "Header" (Image, the header
//           image; LayoutElement, HeaderPanel) > "Viewport" (RectMask2D, TabPanelScroller) > "TabPanel"
//           (ToggleGroup, HorizontalLayoutGroup; the tab strip, hanging from the viewport's left edge), "Left" and
//           "Right" (RepeatButton, inactive until the strip overflows); "Commands" (HorizontalLayoutGroup; the close button and the maximize toggle go here); "ContentRoot"
//           (below the header) > "Content" > "ContentPanel" (the tabs' contents; pivot at its top-left corner);
//           "ChildrenPanel" (over the whole region; the child regions)
//   dialog  "Dialog" (Dialog) > "Header" (the header part the modal region takes into its header) > "Icon" (Image,
//           inactive until an icon is set), "Text" (package text), "CloseButton" (Image, Button); "Content" (the
//           content parent) > "ContentText" (package text); "Buttons" (HorizontalLayoutGroup) > "OK", "Cancel",
//           "Alt" (Image, Button) > "Text" (package text)
//   dialog manager   "DialogManager" (DialogManager) under the panel, with its own dialog template
//   tooltip panel    "TooltipUI" (Image, CanvasGroup, TooltipUI; 200 x 40, pivot (0, 1)) > "Text" (package text);
//                    also the "TooltipUI" resource
//   menu             "Menu" (Image, CanvasGroup (the fading group), VerticalLayoutGroup, ContentSizeFitter, Menu;
//                    pivot (0, 1), inactive); its row template is a menu row whose submenu template is the menu
//   menu row         "MenuItem" (Image, the pointer target; LayoutElement; MenuItem; 160 x 24) > "Selection" (Image,
//                    inactive), "Icon" (Image, inactive), "Text" (package text), "Expander" (Image, inactive),
//                    "OnIcon" (Image, inactive)
//   top-bar button   "MainMenuButton" (Image, the selection image; LayoutElement; MainMenuButton) > "Text"
//                    (package text)
//   menu creator     "MenuCreator" (MenuCreator, stretched over the parent; the menu panel) > "TopMenu"
//                    (HorizontalLayoutGroup; the top bar along the parent's top edge), with its own button and menu
//                    templates; built inactive, activated once wired, so the menus are built at once
//   close button     "CloseButton" (Image, Button), a template of its own the region copies
//   maximize toggle  "MaximizeToggle" (Image, Toggle), a template of its own the region copies

namespace VornEngine::UI {
class Button;
class RectTransform;
class Toggle;
}  // namespace VornEngine::UI

namespace Arbelt::UIControls {

class Dialog;
class DialogManager;
class DockPanel;
class MainMenuButton;
class Menu;
class MenuCreator;
class MenuItem;
class Region;
class Tab;
class TooltipUI;

class DockTemplates {
 public:
  // Header sizes: a tab's minimum and preferred widths and its height, and the widest a tab grows.
  static constexpr float kTabMinWidth = 60.0f;
  static constexpr float kTabPreferredWidth = 120.0f;
  static constexpr float kTabHeight = 24.0f;
  static constexpr float kTabMaxWidth = 200.0f;

  static constexpr float kHeaderHeight = 24.0f;
  static constexpr float kCommandsWidth = 48.0f;
  static constexpr float kButtonSize = 16.0f;
  static constexpr float kResizerThickness = 6.0f;

  static Tab* CreateTab();
  static Region* CreateRegion();
  static VornEngine::UI::Button* CreateCloseButton();
  static VornEngine::UI::Toggle* CreateMaximizeToggle();
  // The panel stretched over the parent, with its own tab and region templates, active.
  static DockPanel* CreateDockPanel(VornEngine::UI::RectTransform* parent);
  static Dialog* CreateDialog();
  static TooltipUI* CreateTooltip();
  static DialogManager* CreateDialogManager(DockPanel* panel);

  // ---- Menus ----
  static constexpr float kMenuRowWidth = 160.0f;
  static constexpr float kMenuRowHeight = 24.0f;
  static constexpr float kMenuButtonMinWidth = 40.0f;
  static constexpr int kMenuButtonPadding = 10;
  // A menu template with its own row template.
  static Menu* CreateMenu();
  // A row template whose submenus are copies of the given menu template.
  static MenuItem* CreateMenuItem(Menu* submenuTemplate);
  static MainMenuButton* CreateMainMenuButton();
  static MenuCreator* CreateMenuCreator(VornEngine::UI::RectTransform* parent);
};

}  // namespace Arbelt::UIControls
