#pragma once
// Builds the editor shell's scene data in code, since the program holds no scene data. The editor object is built
// inactive and activated once complete, so its components start in their execution priorities. Child names:
//
//   editor  "Editor" (QvEDeps, QvStudio, Localization with the shell's string table, WindowManager,
//           BuiltInWindows, optionally SettingsComponent) > "Models" (the shared
//           models' root); "Components" (the windows' objects that are no interface elements); "UI" (overlay
//           Canvas, the editor's UI ray caster) > "DockPanel" (the dock panel, stretched) > … "DialogManager";
//           "ToolsRoot", "TopBar", "BottomBar", "LeftBar", "RightBar" (rectangles with canvas groups, the bars
//           lying along their edges, empty until given content); "ContextMenu" (ContextMenu) > "Area" (stretched,
//           where the menu may open), "Menu" (the menu);
//           optionally "UIBackgroundCamera" (Camera, disabled, inactive), "UICamera" (Camera) and "UIBackground"
//           (Canvas); optionally "ProgressIndicator" (inactive; the runtime's progress indicator)
//   chrome  (optional) QvEAppearance and MenuGameObject on the editor; "UI" gets a CanvasScaler and, first,
//           "Background" (Image, stretched), and "MainMenu" (a 24-unit bar along the top) > "MenuCreator" (the
//           menu bar) > "TopMenu" (one button per menu), "MenuGameObject" (the Game Object menu), and the
//           "ToolsRoot" moved there (the strip shares the bar's row and is hidden with it); the dock panel
//           stands between the main menu and the bottom bar; with the UI cameras the background canvas gets a
//           CanvasScaler and the background camera as its world camera
//
// The window manager takes its built-in slots, registrations, legacy switch and the prompt's content template from
// the options; slots left empty give windows of "Empty Content".

#include <memory>
#include <vector>

#include "editor_shell/WindowDescriptor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
class Image;
class InputField;
}

namespace Arbelt::DaRevadi {

class EditorShellTemplates {
 public:
  struct Windows {
    // Built-in slot descriptors by lower-cased built-in name ("scene", "savescene", "empty", …).
    std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>> builtIn;
    // The scene's registrations, taken on the first frame.
    std::vector<QvCommon::CustomWindowDescriptor> customWindows;
    // The shell's registrations, taken at creation (before the scene's).
    std::vector<std::shared_ptr<QvCommon::CustomWindowDescriptor>> builtInWindows;
    bool useLegacyBuiltInWindows = false;
    // The prompt's content: a rectangle whose object carries the input view model.
    VornEngine::Transform* inputDialog = nullptr;
  };
  struct Options {
    // The console, hierarchy, tools panel, game, scene and about slots get the shell's own contents (slots named in the windows' builtIn
    // keep those), and the console footer stands in a bottom bar below the dock panel.
    bool builtInContents = false;
    bool uiCameras = false;
    bool progressIndicator = false;
    // The settings service on the editor object (found by the holder, applied after each layout).
    bool settings = false;
    // The appearance service with its chrome: the main menu bar (the built-in menus and the Game Object menu),
    // the footer, the background image and the canvases' scalers.
    bool chrome = false;
    Windows windows;
  };

  EditorShellTemplates() = delete;

  // ---- Window contents (templates outside the scene) and bar parts (live) ----
  // The Console window: "Console" (ConsoleView) > "Toolbar" > "Clear" (Button), "Info", "Warning",
  // "Error" (Toggles, on, their "Label" the counter); "List" (a flat virtualizing tree view whose row presenter holds
  // the images "Background", "Frame" and the inactive "Icon", the third); "Details" (package input field).
  static VornEngine::SceneObject* CreateConsoleContent();
  // The Hierarchy window: "Hierarchy" (HierarchyView) > "FilterInput" (input field along the top), "TreePanel"
  // (below it) and "TreeViewPrefab" (inactive; a virtualizing tree view whose row's item presenter holds a text label
  // and whose editor presenter an input field with a layout element).
  static VornEngine::SceneObject* CreateHierarchyContent();
  // The project tree window: "ProjectTree" (ProjectTreeView, the folder icon) > "TreeViewPrefab" (inactive; a
  // virtualizing tree view whose row's item presenter holds an image and a text label and whose editor presenter an
  // image and an input field with a layout element).
  static VornEngine::SceneObject* CreateProjectTreeContent();
  // The project folder window: "ProjectFolder" (ProjectFolderView) > "ListBoxPrefab" (inactive; the same rows, the
  // item presenter's image carrying the row's ProjectItemView).
  static VornEngine::SceneObject* CreateProjectFolderContent();
  // The project window: "Project" (ProjectView) > "FilterInput" (along the top), "ProjectTree" (the left two
  // fifths below it) and "ProjectFolder" (the rest).
  static VornEngine::SceneObject* CreateProjectContent();
  // The tool strip: "ToolsPanel" (ToolsPanel) > "View", "Move", "Rotate", "Scale", "Rect", "PivotRotation",
  // "PivotMode", "Wireframe", "AutoFocus", "VertexSnapping", "UnitSnapping", "Play" (Toggles), "New", "Save",
  // "SaveAs", "Undo", "Redo" (Buttons), side by side.
  static VornEngine::SceneObject* CreateToolsPanelContent();
  // The game window: "Game" (RuntimeGameWindow) > "Output" (stretched, where render textures show),
  // "NoCamerasRendering" (its note, a centred label).
  static VornEngine::SceneObject* CreateGameContent();
  // The Scene window: "Scene" (SceneView) > "Scene Camera" (its camera, 5 up and 10 back, looking 25 degrees down)
  // and "SceneComponent" (the window's RuntimeSceneComponent over scene_view's SceneWindowParts, with the desktop
  // driver it adds); the workspace keeps both plain transforms under the components root.
  static VornEngine::SceneObject* CreateSceneContent();
  // The one-line input dialog: "InputDialog" (InputDialog) > "Input" (package input field, stretched).
  static VornEngine::SceneObject* CreateInputDialogContent();
  // The about window: "About" (AboutDialog) > the product's name, centred.
  static VornEngine::SceneObject* CreateAboutContent();
  // The anchor-preset selector: "AnchorPresetSelector" (AnchorPresetSelector) > "Dropdown" (package drop-down,
  // stretched) > "Preview" (its preset), "HorizontalAlignment", "VerticalAlignment" (package texts); the
  // drop-down's list is a grid of sixteen presets ("Preset Left Top" … "Preset Stretch Stretch", each an
  // AnchorPresetButton) in rows top, middle, bottom, stretch and columns left, center, right, stretch.
  static VornEngine::SceneObject* CreateAnchorPresetSelector();
  // The slots the shell fills with its own contents: "console", "hierarchy", "toolspanel", "game", "scene", "about",
  // "project", "projecttree" and "projectfolder"; and "animation" with its header and icon only, as no animation
  // window is built yet (the default layout places it, so its tab is named).
  static std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>> BuiltInContents();
  // A slot's descriptor: one window of the content under the header, its tab showing the named icon sprite.
  static std::shared_ptr<QvCommon::WindowDescriptor> Descriptor(const std::string& header,
                                                                VornEngine::SceneObject* content,
                                                                const std::string& icon = {});
  // The parts of a project window's row and panes, which both forms of the window share: a small icon at the left
  // of a row presenter, a label or rename field stretched over the presenter right of it, and a pane placed below
  // the search band (the folder tree at the left two fifths, the folder's items right of it).
  static VornEngine::UI::Image* CreateProjectRowIcon(VornEngine::UI::RectTransform* presenter);
  static void PlaceBesideProjectRowIcon(VornEngine::UI::RectTransform& rect);
  // An input field in a band or row lower than the field's own insets allow: its text and hint fill the field's
  // height, inset 4 units left and right only (else the text, given too little height for a line, drops it).
  static void FitFieldTextToHeight(VornEngine::UI::RectTransform& field);
  // Along the parent's top (height > 0: a filter's band) or filling it below that band (height < 0).
  static void PlaceInBand(VornEngine::UI::RectTransform& rect, float height);
  // A tree window's filter: "FilterInput" (input field) in the band of that height along the parent's top, its hint
  // and text fitted to the band.
  static VornEngine::UI::InputField* CreateFilterField(VornEngine::UI::RectTransform& parent, float height);
  static void PlaceProjectPane(VornEngine::UI::RectTransform& rect, bool folderTree);
  // The status bar's console footer under the parent: "ConsoleFooter" (ConsoleFooter) > "Icon" (Image), "Text".
  static VornEngine::SceneObject* CreateConsoleFooter(VornEngine::UI::RectTransform* parent);

  // The editor object, active, at the scene's root.
  static VornEngine::SceneObject* CreateEditor(const Options& options);
  static VornEngine::SceneObject* CreateEditor() { return CreateEditor(Options{}); }
};

}  // namespace Arbelt::DaRevadi
