#include "editor_shell/EditorShellTemplates.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/KnownAssemblies.h"
#include "core/Localization.h"
#include "core/QvEUIRaycaster.h"
#include "editor_shell/BuiltInWindows.h"
#include "editor_shell/ContextMenu.h"
#include "editor_shell/MenuGameObject.h"
#include "editor_shell/QvEAppearance.h"
#include "editor_shell/RegisterBuiltInMenus.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "editor_shell/SettingsComponent.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "project_store/base/QvSLIgnore.h"
#include "scene_view/QvEGraphics.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/MainMenuButton.h"
#include "ui_controls/Menu.h"
#include "ui_controls/MenuCreator.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

namespace {

SceneObject* CreateChild(SceneObject* parent, const std::string& name) {
  SceneObject* child = SceneObject::Create(name);
  child->Transform()->SetParent(parent->Transform(), false);
  return child;
}

RectTransform* CreateRect(SceneObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
  auto* rect = CreateChild(parent, name)->AddComponent<RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  return rect;
}

// A bar or the tool strip: a rectangle whose canvas group lets dialogs switch its pointer input off.
RectTransform* CreateBar(SceneObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
  RectTransform* bar = CreateRect(parent, name, anchorMin, anchorMax);
  bar->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
  return bar;
}

void AddUICameras(SceneObject* editor) {
  SceneObject* backgroundCamera = CreateChild(editor, "UIBackgroundCamera");
  backgroundCamera->AddComponent<VornEngine::Camera>()->SetEnabled(false);
  backgroundCamera->SetActive(false);
  CreateChild(editor, "UICamera")->AddComponent<VornEngine::Camera>();
  CreateChild(editor, "UIBackground")->AddComponent<VornEngine::UI::Canvas>();
}

constexpr float kMainMenuHeight = 24;
constexpr float kBuiltInMenusRoom = 400;

// The tool strip shares the top row with the main menu bar, after the room of its five built-in menus' captions.
void PlaceToolStrip(RectTransform& tools) {
  tools.SetAnchorMin({0, 1});
  tools.SetAnchorMax({1, 1});
  tools.SetPivot({0.5f, 1});
  tools.SetOffsetMin({kBuiltInMenusRoom, -kMainMenuHeight});
  tools.SetOffsetMax({0, 0});
}

// The titles keep the width their captions need and their row scrolls sideways where they are wider than the bar (a
// phone's screen at a finger's scale), as a region's tab strip does: squeezed to fit, they read "F…" or only "…".
void ScrollTitles(RectTransform& titles) {
  auto* viewport = SceneObject::Create("TitlesViewport")->AddComponent<RectTransform>();
  viewport->SetParent(titles.Parent(), false);
  viewport->SetSiblingIndex(titles.GetSiblingIndex());
  viewport->SetAnchorMin(titles.AnchorMin());
  viewport->SetAnchorMax(titles.AnchorMax());
  viewport->SetPivot(titles.Pivot());
  viewport->SetSizeDelta(titles.SizeDelta());
  viewport->SetAnchoredPosition(titles.AnchoredPosition());
  viewport->SceneObject()->AddComponent<VornEngine::UI::RectMask2D>();
  titles.SetParent(viewport, false);
  titles.SetAnchorMin({0, 0});
  titles.SetAnchorMax({0, 1});
  titles.SetPivot({0, 0.5f});
  titles.SetOffsetMin({0, 0});
  titles.SetOffsetMax({0, 0});
  titles.SceneObject()->AddComponent<VornEngine::UI::ContentSizeFitter>()->SetHorizontalFit(
      VornEngine::UI::ContentSizeFitter::FitMode::PreferredSize);
  auto* scroll = viewport->SceneObject()->AddComponent<VornEngine::UI::ScrollRect>();
  scroll->SetViewport(viewport);
  scroll->SetContent(&titles);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  scroll->SetMovementType(VornEngine::UI::ScrollRect::MovementType::Clamped);
}

// The main menu bar along the top of the UI: the menu bar over the known modules' menu definitions, the built-in
// ones joining them here (where the shell starts, not at registration, so that only a scene with this bar lists
// them), and the Game Object menu, which MenuGameObject fills before the bar adds the declared entries.
RectTransform* AddMainMenu(SceneObject* editor, SceneObject* ui) {
  QvCommon::KnownAssemblies::Add(kBuiltInMenusModule);
  RectTransform* bar = CreateBar(ui, "MainMenu", {0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetSizeDelta({0, kMainMenuHeight});
  UIControls::MenuCreator* creator = UIControls::DockTemplates::CreateMenuCreator(bar);
  // Each menu drops down inside the whole UI: its parent, the bar, is one row high, so a menu kept inside its parent
  // had no room below the button and opened above it, off the screen.
  UIControls::Menu* menuTemplate = UIControls::DockTemplates::CreateMenu();
  menuTemplate->SetRoot(ui->GetComponent<RectTransform>());
  creator->SetMenuTemplate(menuTemplate);
  // The built-in top menus with their captions: the creator fills menus it finds by name and keeps their buttons,
  // where a button it made itself would read the menu's name ("MenuFile").
  UIControls::MainMenuButton* buttonTemplate = UIControls::DockTemplates::CreateMainMenuButton();
  buttonTemplate->SceneObject()->SetActive(false);
  VornEngine::Transform* topMenu = creator->Transform()->Find("TopMenu");
  for (const auto& [name, caption] : {std::pair{"MenuFile", "File"}, std::pair{"MenuEdit", "Edit"},
                                      std::pair{"MenuGameObject", "Game Object"}, std::pair{"MenuWindow", "Window"},
                                      std::pair{"MenuHelp", "Help"}}) {
    auto* menu = VornEngine::Object::Instantiate(menuTemplate, creator->Transform());
    menu->SceneObject()->SetName(name);
    auto* button = VornEngine::Object::Instantiate(buttonTemplate, topMenu);
    button->SceneObject()->SetName(name);
    button->SetText(caption);
    button->SetMenu(menu);
    button->SceneObject()->SetActive(true);
    if (std::string_view(name) == "MenuGameObject") editor->AddComponent<MenuGameObject>()->m_menu = menu;
  }
  ScrollTitles(*dynamic_cast<RectTransform*>(topMenu));
  return bar;
}

// The appearance's chrome: the main menu bar and the footer (the bottom bar) around the window layout (the dock
// panel, whose free and modal layers reach back over them), a background image behind it, the UI background
// canvas when the UI cameras are made, and the canvases' scalers.
void AddChrome(SceneObject* editor, SceneObject* ui, WindowManager* manager) {
  auto* appearance = editor->AddComponent<QvEAppearance>();
  auto* background = CreateRect(ui, "Background", {0, 0}, {1, 1});
  background->SetAsFirstSibling();
  appearance->m_backgroundImage = background->SceneObject()->AddComponent<VornEngine::UI::Image>();
  // Darker than the regions' panels, so the gaps between them read as the frame they sit in.
  appearance->m_backgroundImage->SetColor({0.07f, 0.07f, 0.07f, 1.0f});
  appearance->m_mainMenu = AddMainMenu(editor, ui);
  // The tool strip stands in the menu bar's row, so it goes when the bar is hidden: the window layout then takes the
  // row, and a strip left there would cover the tab headers below it. A new parent keeps the strip's local
  // position, not its placement, so it is placed again in the bar.
  manager->m_toolsRoot->SetParent(appearance->m_mainMenu.Get(), false);
  // Before the menus, so that a menu dropping down over the strip is drawn over it.
  manager->m_toolsRoot->SetAsFirstSibling();
  PlaceToolStrip(*manager->m_toolsRoot);
  appearance->m_footer = manager->m_bottomBar;
  UIControls::DockPanel* panel = manager->m_dockPanels.Get();
  appearance->m_layoutRoot = dynamic_cast<RectTransform*>(panel->Transform());
  const auto layer = [panel](const char* name) {
    VornEngine::Transform* found = panel->Transform()->Find(name);
    return found ? dynamic_cast<RectTransform*>(found) : nullptr;
  };
  appearance->m_freeLayer = layer("Free");
  appearance->m_modalLayer = layer("Modal");
  auto* scaler = ui->AddComponent<VornEngine::UI::CanvasScaler>();
  appearance->m_uiScaler = scaler;
  appearance->m_uiForegroundScaler = scaler;
  if (VornEngine::Transform* uiBackground = editor->Transform()->Find("UIBackground")) {
    appearance->m_uiBackground = dynamic_cast<RectTransform*>(uiBackground);
    appearance->m_uiBackgroundScaler = uiBackground->SceneObject()->AddComponent<VornEngine::UI::CanvasScaler>();
    if (VornEngine::Transform* camera = editor->Transform()->Find("UIBackgroundCamera"))
      uiBackground->SceneObject()->GetComponent<VornEngine::UI::Canvas>()->SetWorldCamera(
          camera->SceneObject()->GetComponent<VornEngine::Camera>());
  }
  appearance->UpdateLayerOffsets();
}

void AddContextMenu(SceneObject* ui) {
  // Over the whole editor: a default-sized rectangle left the area a small square in the middle of the screen,
  // and a menu asked for anywhere else did not open.
  SceneObject* object = CreateRect(ui, "ContextMenu", {0, 0}, {1, 1})->SceneObject();
  auto* contextMenu = object->AddComponent<ContextMenu>();
  contextMenu->m_contextMenuArea = CreateRect(object, "Area", {0, 0}, {1, 1});
  auto* menu = VornEngine::Object::Instantiate(UIControls::DockTemplates::CreateMenu(), object->Transform());
  menu->SceneObject()->SetName("Menu");
  contextMenu->m_menu = menu;
}

// The footer's bar below the dock panel.
void AddConsoleFooter(UIControls::DockPanel* panel, RectTransform* bottomBar) {
  constexpr float kHeight = 22;
  bottomBar->SetPivot({0.5f, 0});
  bottomBar->SetSizeDelta({0, kHeight});
  if (auto* panelRect = dynamic_cast<RectTransform*>(panel->Transform())) panelRect->SetOffsetMin({0, kHeight});
  RectTransform* footer = dynamic_cast<RectTransform*>(EditorShellTemplates::CreateConsoleFooter(bottomBar)->Transform());
  footer->SetAnchorMin({0, 0});
  footer->SetAnchorMax({1, 1});
  footer->SetSizeDelta({0, 0});
  footer->SetAnchoredPosition({0, 0});
}

void AddWindowManager(SceneObject* editor, SceneObject* ui, const EditorShellTemplates::Options& options) {
  const EditorShellTemplates::Windows& windows = options.windows;
  auto* canvas = dynamic_cast<RectTransform*>(ui->Transform());
  UIControls::DockPanel* panel = UIControls::DockTemplates::CreateDockPanel(canvas);
  UIControls::DialogManager* dialogs = UIControls::DockTemplates::CreateDialogManager(panel);

  auto* manager = editor->AddComponent<WindowManager>();
  manager->m_useLegacyBuiltInWindows = windows.useLegacyBuiltInWindows;
  if (options.builtInContents) {
    for (const auto& [name, descriptor] : EditorShellTemplates::BuiltInContents()) manager->OverrideWindow(name, descriptor);
  }
  for (const auto& [name, descriptor] : windows.builtIn) manager->OverrideWindow(name, descriptor);
  manager->m_customWindows = windows.customWindows;
  manager->m_dockPanels = panel;
  manager->m_dialogManager = dialogs;
  manager->m_componentsRoot = CreateChild(editor, "Components")->Transform();
  RectTransform* tools = CreateBar(ui, "ToolsRoot", {0, 1}, {1, 1});
  PlaceToolStrip(*tools);
  manager->m_toolsRoot = tools;
  manager->m_topBar = CreateBar(ui, "TopBar", {0, 1}, {1, 1});
  manager->m_bottomBar = CreateBar(ui, "BottomBar", {0, 0}, {1, 0});
  manager->m_leftBar = CreateBar(ui, "LeftBar", {0, 0}, {0, 1});
  manager->m_rightBar = CreateBar(ui, "RightBar", {1, 0}, {1, 1});
  manager->m_inputDialog = windows.inputDialog;
  editor->AddComponent<BuiltInWindows>()->m_windows = windows.builtInWindows;
  if (options.builtInContents) AddConsoleFooter(panel, manager->m_bottomBar.Get());
}

}  // namespace

SceneObject* EditorShellTemplates::CreateEditor(const Options& options) {
  SceneObject* editor = SceneObject::Create("Editor");
  editor->SetActive(false);
  // The editor is not part of the scene it edits: a scene save leaves it out and a new scene keeps it.
  editor->AddComponent<QvSL::QvSLIgnore>();
  editor->AddComponent<QvCommon::QvEDeps>();
  // The graphics service draws the editor's own pictures into the scene windows' cameras: the handles, the
  // orientation gizmo, the outlines. Without it a Scene window shows the scene and none of them.
  editor->AddComponent<QvCommon::QvEGraphics>();
  auto* studio = editor->AddComponent<QvCommon::QvStudio>();
  editor->AddComponent<QvCommon::Localization>()->SetStringResources({"DaRevadi.StringResources"});
  if (options.settings) editor->AddComponent<SettingsComponent>();
  CreateChild(editor, "Models");

  SceneObject* ui = CreateChild(editor, "UI");
  ui->AddComponent<RectTransform>();
  ui->AddComponent<VornEngine::UI::Canvas>()->SetRenderMode(VornEngine::UI::RenderMode::ScreenSpaceOverlay);
  ui->AddComponent<QvCommon::QvEUIRaycaster>();
  AddWindowManager(editor, ui, options);
  AddContextMenu(ui);

  if (options.uiCameras) AddUICameras(editor);
  if (options.chrome) AddChrome(editor, ui, editor->GetComponent<WindowManager>());
  if (options.progressIndicator) {
    SceneObject* indicator = CreateChild(editor, "ProgressIndicator");
    indicator->SetActive(false);
    studio->m_progressIndicator = indicator;
  }
  editor->SetActive(true);
  return editor;
}

}  // namespace Arbelt::DaRevadi
