/*
 * Builds whole editors from the shell's templates and checks what they contain, how the parts are
 * laid out and how they behave. Most tests fill in the template options, call Start and then look
 * parts up through the manager or the editor object. The option flags decide what exists: built-in
 * contents fill the window slots, and chrome adds the menu bar, tool strip and appearance
 * component. Layout checks run after a frame or more where sizes must settle, and compare screen
 * spans.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "core/ILocalization.h"
#include "core/IOC.h"
#include "core/StringResources.h"
#include "core/XmlUtility.h"
#include "editor_shell/AboutDialog.h"
#include "editor_shell/ConsoleFooter.h"
#include "editor_shell/ConsoleView.h"
#include "editor_shell/InputDialog.h"
#include "editor_shell/RuntimeGameWindow.h"
#include "editor_shell/SceneView.h"
#include "editor_shell/SceneViewImpl.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/ScrollRect.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/MenuGameObject.h"
#include "editor_shell/QvEAppearance.h"
#include "editor_shell/ToolsPanel.h"
#include "platform/engine/DataAsset.h"
#include "ui_controls/MainMenuButton.h"
#include "editor_shell/tests/ShellFixture.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/base/RenderTextureCamera.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

// Both roots are read through the manager on each call, so they belong to the current editor even
// in a test that starts a second one.
class EditorSceneTest : public Testing::ShellTest {
 protected:
  SceneObject* ToolsRoot() const { return manager->m_toolsRoot->SceneObject(); }
  SceneObject* BottomBar() const { return manager->m_bottomBar->SceneObject(); }
};

TEST_F(EditorSceneTest, TheShellsContentsFillTheConsoleToolsAndGameSlotsAndTheFooterTheBottomBar) {
  EditorShellTemplates::Options options;
  options.builtInContents = true;
  Start(options);
  // The true argument includes inactive objects, so content behind another tab is found as well.
  EXPECT_NE(Panel()->SceneObject()->GetComponentInChildren<ConsoleView>(true), nullptr);
  EXPECT_NE(Panel()->SceneObject()->GetComponentInChildren<RuntimeGameWindow>(true), nullptr);
  EXPECT_NE(ToolsRoot()->GetComponentInChildren<ToolsPanel>(true), nullptr);
  SceneObject* bottomBar = BottomBar();
  EXPECT_NE(bottomBar->GetComponentInChildren<ConsoleFooter>(true), nullptr);
  // A footer in a bar without height would exist but never be seen.
  EXPECT_GT(dynamic_cast<VornEngine::UI::RectTransform*>(bottomBar->Transform())->Rect().height, 0);

  auto* scene = Panel()->SceneObject()->GetComponentInChildren<SceneView>(true);
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->Camera(), nullptr);
  EXPECT_EQ(scene->Camera()->SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true), nullptr)
      << "the camera stays out of the interface";
  EXPECT_NE(scene->SceneObject()->GetComponent<SceneViewImpl>(), nullptr);
}

// The built-in Scene window navigates and picks through a scene component bound to it, and shows its camera's view
// inside itself: the interface is an overlay, so a view drawn to the screen lay hidden under the windows' panels.
TEST_F(EditorSceneTest, TheSceneWindowHasItsSceneComponentAndShowsItsViewInsideItself) {
  EditorShellTemplates::Options options;
  options.builtInContents = true;
  Start(options);
  auto* scene = Panel()->SceneObject()->GetComponentInChildren<SceneView>(true);
  ASSERT_NE(scene, nullptr);
  // Resolved from the window's own container rather than the global one, so the result is the
  // component bound to this particular window.
  auto* component = scene->IOCContainer().Resolve<QvHandles::IRuntimeSceneComponent>();
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->Window(), scene);
  VornEngine::SceneObject* parts = component->GameObject();
  EXPECT_EQ(parts->GetComponentInParent<VornEngine::UI::Canvas>(true), nullptr) << "out of the interface";
  EXPECT_NE(parts->GetComponentInChildren<QvCommon::SceneGrid>(true), nullptr);

  auto* view = scene->Camera()->SceneObject()->GetComponent<QvCommon::RenderTextureCamera>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Output(), nullptr);
  EXPECT_EQ(view->Output()->Transform()->Parent(), scene->Transform());
  // The camera must draw into the same texture that the output shows, or the window would display
  // something other than its camera's view.
  EXPECT_EQ(scene->Camera()->TargetTexture(), view->Texture());

  // The parts lie outside the window's hierarchy, so destroying the window does not remove them by
  // itself. The reference turns empty once they are destroyed, whereas the plain pointer could not
  // be tested afterwards.
  const VornEngine::Ref<VornEngine::SceneObject> partsRef(parts);
  manager->DestroyWindow(scene->Transform());
  Tick();
  EXPECT_FALSE(partsRef) << "the window's parts go with it";
}

TEST_F(EditorSceneTest, WithoutTheOptionTheSlotsStayEmptyAndAnOverrideKeepsItsOwnContent) {
  Start();
  EXPECT_EQ(Panel()->SceneObject()->GetComponentInChildren<ConsoleView>(true), nullptr);
  EXPECT_EQ(BottomBar()->GetComponentInChildren<ConsoleFooter>(true), nullptr);
  // The first editor is removed at once, so that the second one starts alone.
  VornEngine::SceneObject::DestroyImmediate(editor);

  EditorShellTemplates::Options options;
  options.builtInContents = true;
  auto own = std::make_shared<QvCommon::WindowDescriptor>();
  own->ContentPrefab = Template("Own Console");
  // The override replaces the content of the console slot alone. The game slot has none, so it
  // still receives the built-in window.
  options.windows.builtIn.emplace_back("console", own);
  Start(options);
  EXPECT_EQ(Panel()->SceneObject()->GetComponentInChildren<ConsoleView>(true), nullptr);
  EXPECT_NE(Panel()->SceneObject()->GetComponentInChildren<RuntimeGameWindow>(true), nullptr);
}

TEST_F(EditorSceneTest, TheEditorsLocalizationReadsTheShellsEnglishTable) {
  Start();
  auto* localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
  ASSERT_NE(localization, nullptr);
  auto* table = VornEngine::Resources::Load<VornEngine::TextAsset>("DaRevadi.StringResources.en-US");
  ASSERT_NE(table, nullptr);
  std::set<std::string> ids;
  for (const QvCommon::StringResource& entry :
       QvCommon::XmlUtility::FromXml<QvCommon::StringResources>(table->Text()).Resources) {
    // The insert reports false for an id already in the set. Of two entries with one id and
    // different values, the lookup could match only one.
    EXPECT_TRUE(ids.insert(entry.Id).second) << "twice: " << entry.Id;
    EXPECT_EQ(localization->GetString(entry.Id), entry.Value);
  }
  // One known text is checked outright, because the loop would also pass on an empty table.
  EXPECT_EQ(localization->GetString("ID_DaRevadi_SaveFileDialog_Btn_Save"), "Save");
}

TEST_F(EditorSceneTest, TheInputDialogFocusesItsFieldAndTheAboutWindowIsOfItsType) {
  Start();
  // The parent of the tools root serves as parent for both dialogs, which places them within the
  // editor's interface.
  VornEngine::Transform* ui = manager->m_toolsRoot->Parent();
  SceneObject* inputObject = VornEngine::Object::Instantiate(EditorShellTemplates::CreateInputDialogContent(), ui);
  auto* input = inputObject->GetComponent<InputDialog>();
  input->SceneObject()->SetActive(true);
  input->SetText("name");
  EXPECT_EQ(input->m_inputField->Text(), "name");
  // Focus is checked after two frames of a thirtieth of a second, not straight after activation.
  Tick(2, 1.0f / 30);
  EXPECT_TRUE(input->m_inputField->IsFocused());

  SceneObject* aboutObject = VornEngine::Object::Instantiate(EditorShellTemplates::CreateAboutContent(), ui);
  auto* about = aboutObject->GetComponent<AboutDialog>();
  about->SceneObject()->SetActive(true);
  EXPECT_EQ(about->WindowType(), QvCommon::RuntimeWindowType::About);
}

TEST_F(EditorSceneTest, TheChromeHangsTheBuiltInMenusAboveTheWindowLayoutAndTheSwitchesMoveIt) {
  EditorShellTemplates::Options options;
  options.builtInContents = true;
  options.settings = true;
  options.chrome = true;
  options.uiCameras = true;
  // The editor is created here instead of through Start, so that the known game objects can be set
  // before the first frame. The fixture's manager and workspace must then be filled in by hand,
  // since Panel and the other helpers depend on them.
  editor = EditorShellTemplates::CreateEditor(options);
  manager = editor->GetComponent<WindowManager>();
  workspace = manager->ActiveWorkspace();
  // Known before the first frame: a menu bar button whose menu is empty then hides.
  auto* known = VornEngine::DataAsset::Create<GameObjectsAsset>();
  // The path given here is the one expected on the menu item further down.
  known->Register(SceneObject::CreateTemplate("Crate"), "Objects/Crate");
  QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>()->SetKnownGameObjects(known);
  Tick();
  auto* appearance = editor->GetComponent<QvEAppearance>();
  ASSERT_NE(appearance, nullptr);
  EXPECT_EQ(QvCommon::IOC::Resolve<QvCommon::IQvEAppearance>(), appearance) << "the holder's appearance";

  VornEngine::Transform* mainMenu = editor->Transform()->Find("UI")->Find("MainMenu");
  ASSERT_NE(mainMenu, nullptr);
  const std::vector<std::string> builtIn = {"MenuFile", "MenuEdit", "MenuGameObject", "MenuWindow", "MenuHelp"};
  std::vector<std::string> buttons;
  // Buttons with other names are skipped and the rest keep their order, so one comparison finds a
  // missing, repeated or misplaced menu.
  for (auto* button : mainMenu->SceneObject()->GetComponentsInChildren<UIControls::MainMenuButton>())
    if (std::find(builtIn.begin(), builtIn.end(), button->SceneObject()->Name()) != builtIn.end())
      buttons.push_back(button->SceneObject()->Name());
  EXPECT_EQ(buttons, builtIn) << "the built-in menus, in their order";

  auto* gameObjects = editor->GetComponent<MenuGameObject>();
  ASSERT_NE(gameObjects, nullptr);
  ASSERT_NE(gameObjects->m_menu.Get(), nullptr);
  // Two steps up, because the menu lies in a container that is itself a child of the main menu.
  EXPECT_EQ(gameObjects->m_menu->Transform()->Parent()->Parent(), mainMenu) << "the Game Object button's menu";
  std::vector<std::string> paths;
  for (const auto& item : gameObjects->m_menu->Items()) paths.push_back(item->Path);
  EXPECT_EQ(paths, std::vector<std::string>{"Objects/Crate"});

  auto* layout = dynamic_cast<VornEngine::UI::RectTransform*>(Panel()->Transform());
  EXPECT_EQ(appearance->m_layoutRoot.Get(), layout);
  // Offsets are measured from the parent's edges, so the top one is negative: in a parent 1080
  // units high the layout would run from 22 to 1080 - 24 = 1056. Hiding a bar gives its strip back
  // by setting that offset to 0.
  EXPECT_FLOAT_EQ(layout->OffsetMax().y, -24) << "below the main menu";
  EXPECT_FLOAT_EQ(layout->OffsetMin().y, 22) << "above the footer";
  appearance->SetIsMainMenuActive(false);
  EXPECT_FLOAT_EQ(layout->OffsetMax().y, 0);
  appearance->SetIsFooterActive(false);
  EXPECT_FLOAT_EQ(layout->OffsetMin().y, 0);
  appearance->SetIsUIBackgroundActive(false);
  EXPECT_FALSE(appearance->m_uiBackground->SceneObject()->ActiveSelf());

  appearance->SetUIScale(1.5f);
  // Interface and background have separate scalers, and one call has to reach both to keep them at
  // the same size.
  EXPECT_FLOAT_EQ(appearance->m_uiScaler->ScaleFactor(), 1.5f);
  EXPECT_FLOAT_EQ(appearance->m_uiBackgroundScaler->ScaleFactor(), 1.5f);
}

// The span of a rectangle on the screen, as (left, bottom, right, top).
std::array<float, 4> EditorSceneScreenSpan(const VornEngine::UI::RectTransform& rect) {
  std::array<VornEngine::Vector3, 4> corners;
  rect.GetWorldCorners(corners);
  // Corner 0 is the lower left and corner 2 the upper right. On an overlay canvas world positions
  // are screen pixels, so no camera is needed.
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// On a phone's narrow screen at a finger's scale the menu titles keep the width their captions need (squeezed, they
// read "F…" or only "…"), and the bar scrolls so that the last title can be brought onto the screen and tapped.
TEST_F(EditorSceneTest, OnANarrowScreenTheMenuTitlesKeepTheirWidthAndTheBarScrollsToTheLast) {
  SetScreen(720, 1280, 400.0f);
  EditorShellTemplates::Options options;
  options.builtInContents = true;
  options.chrome = true;
  Start(options);
  auto* appearance = editor->GetComponent<QvEAppearance>();
  // At this scale the 720 pixels of width leave 720 / 4 = 180 units for all the titles.
  appearance->SetUIScale(4.0f);
  Tick(2);
  std::vector<UIControls::MainMenuButton*> titles;
  for (auto* button : appearance->m_mainMenu->SceneObject()->GetComponentsInChildren<UIControls::MainMenuButton>())
    titles.push_back(button);
  ASSERT_GE(titles.size(), 4u);  // an empty Game Object menu hides its title
  for (auto* title : titles) {
    SCOPED_TRACE(title->SceneObject()->Name());
    auto* rect = dynamic_cast<VornEngine::UI::RectTransform*>(title->Transform());
    // Both widths are in the title's own units, so the scale does not enter into it; the 0.01
    // absorbs rounding.
    EXPECT_GE(rect->Rect().width + 0.01f, VornEngine::UI::LayoutUtility::GetPreferredWidth(*rect));
  }
  const auto bar = EditorSceneScreenSpan(*appearance->m_mainMenu);
  auto* last = dynamic_cast<VornEngine::UI::RectTransform*>(titles.back()->Transform());
  // A precondition for the rest: if the last title already fitted inside the bar, scrolling to it
  // would prove nothing.
  ASSERT_GT(EditorSceneScreenSpan(*last)[2], bar[2]) << "the titles are wider than the screen";
  auto* scroll = last->SceneObject()->GetComponentInParent<VornEngine::UI::ScrollRect>();
  ASSERT_NE(scroll, nullptr) << "the bar does not scroll: the last title cannot be reached";
  EXPECT_TRUE(scroll->Horizontal());
  // A normalized position of 1 is the right-hand end of the content.
  scroll->SetHorizontalNormalizedPosition(1);
  Tick();
  EXPECT_LE(EditorSceneScreenSpan(*last)[2], bar[2] + 0.5f) << "scrolled to the end, the last title is on the screen";
}

// A menu drops down over the tool strip, which shares the bar with the menus: drawn after them, the strip covered a
// menu's first rows where it stands below the titles (a phone's second row).
TEST_F(EditorSceneTest, AMenuDropsDownOverTheToolStrip) {
  EditorShellTemplates::Options options;
  options.builtInContents = true;
  options.chrome = true;
  Start(options);
  auto* gameObjects = editor->GetComponent<MenuGameObject>();
  ASSERT_NE(gameObjects->m_menu.Get(), nullptr);
  VornEngine::Transform* menus = gameObjects->m_menu->Transform()->Parent();
  // Sibling indices can be compared only under one parent, so this must hold before the next check
  // means anything. The later sibling is drawn on top.
  ASSERT_EQ(menus->Parent(), ToolsRoot()->Transform()->Parent()) << "the strip stands in the menu bar";
  EXPECT_GT(menus->GetSiblingIndex(), ToolsRoot()->Transform()->GetSiblingIndex()) << "drawn after the strip";
}

TEST_F(EditorSceneTest, TheToolStripNeverCoversTheWindowLayoutWithTheMainMenuShownOrHidden) {
  EditorShellTemplates::Options options;
  options.builtInContents = true;
  options.chrome = true;
  Start(options);
  auto* appearance = editor->GetComponent<QvEAppearance>();
  ASSERT_NE(appearance, nullptr);
  ASSERT_NE(ToolsRoot()->GetComponentInChildren<ToolsPanel>(true), nullptr);
  auto* layout = dynamic_cast<VornEngine::UI::RectTransform*>(Panel()->Transform());
  for (const bool menu : {true, false}) {
    SCOPED_TRACE(menu ? "main menu shown" : "main menu hidden");
    appearance->SetIsMainMenuActive(menu);
    Tick();
    EXPECT_EQ(ToolsRoot()->ActiveInHierarchy(), menu) << "the strip goes with the menu bar's row";
    // A hidden strip has no row to measure, so with the menu hidden only its inactive state is
    // checked.
    if (!ToolsRoot()->ActiveInHierarchy()) continue;
    const auto tools = EditorSceneScreenSpan(*manager->m_toolsRoot);
    const auto windows = EditorSceneScreenSpan(*layout);
    // A strip collapsed to no height would pass the two position checks below without being
    // usable.
    EXPECT_GT(tools[3] - tools[1], 20.0f);
    EXPECT_LE(tools[3], 1080.5f) << "the strip's row is on the screen";
    // The windows' top edge may reach the strip's bottom edge but not pass it: for a strip whose
    // bottom is at 1010, a top of 1010.5 still passes and 1011 fails.
    EXPECT_LE(windows[3], tools[1] + 0.5f) << "the windows' tab headers lie below the strip";
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi
