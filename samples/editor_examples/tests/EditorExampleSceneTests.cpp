#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/ConsoleView.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/SceneView.h"
#include "editor_shell/WindowManager.h"
#include "editor_shell/test_support/RecordingProject.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "project_store/IRuntimeSceneManager.h"
#include "project_store/IStorageAsync.h"
#include "project_store/ISerializer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "editor_shell/MenuEdit.h"
#include "editor_shell/dialog_windows/SettingsDialog.h"
#include "samples/testing/SampleSceneTest.h"
#include "ui_controls/MainMenuButton.h"
#include "ui_controls/Menu.h"
#include "platform/ui/PointerEventData.h"
#include "ui_controls/Tab.h"
#include "ui_controls/Region.h"

namespace Tavrin::Samples::Testing {
namespace {

using VornEngine::SceneObject;

// An extension that writes down its hooks under its name.
class RecordingExtension : public Arbelt::QvCommon::EditorExtension {
 public:
  static inline std::vector<std::string> journal;
  std::string name;

 protected:
  void OnInit() override { journal.push_back(name + " init"); }
  void OnEditorExist() override {
    journal.push_back(name + " exist");
    EditorExtension::OnEditorExist();
  }
  void OnEditorOpened() override { journal.push_back(name + " opened"); }
  void OnEditorClosed() override { journal.push_back(name + " closed"); }
  void OnCleanup() override { journal.push_back(name + " cleanup"); }
};

class EditorExampleSceneTest : public SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    VornEngine::RegisterComponentType<RecordingExtension, Arbelt::QvCommon::EditorExtension>(
        {.fullName = "Tests.RecordingExtension"});
    RecordingExtension::journal.clear();
  }
  static void Add(SceneObject& examples, const std::string& name) {
    examples.AddComponent<RecordingExtension>()->name = name;
  }
};

TEST_F(EditorExampleSceneTest, TheEditorSceneShowsTheShellsWindowsOverTheSampleProjects) {
  LoadSample("Editor");
  Advance(3);
  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  ASSERT_NE(manager, nullptr);
  SceneObject* editor = manager->SceneObject();
  EXPECT_NE(editor->GetComponentInChildren<Arbelt::DaRevadi::ConsoleView>(true), nullptr);
  EXPECT_NE(editor->GetComponentInChildren<Arbelt::DaRevadi::SceneView>(true), nullptr);
  EXPECT_NE(FindObject("Examples"), nullptr);

  // The editor opens its default project in the samples' own folder, and nothing it calls at start fails.
  auto* project = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvSL::IProjectAsync>();
  ASSERT_NE(project, nullptr);
  EXPECT_TRUE(TickUntil([&] { return project->State().IsOpened(); }));
  Advance(3);
  EXPECT_TRUE(std::filesystem::exists(SampleProjectsFolder() / "DefaultProject" / "Project.qvmeta"));
  EXPECT_EQ(SampleProjectsFolder().parent_path(), DataFolder());
  std::vector<std::string> complaints;
  for (const auto& log : Logs())
    if (log.type != VornEngine::LogType::Log) complaints.push_back(log.message);
  EXPECT_TRUE(complaints.empty()) << ::testing::PrintToString(complaints);

  // Once the scene goes, so do the store and every service it registered.
  LoadSample("Arbelt.UIControls.ListBox");
  Advance(2);
  EXPECT_EQ(Arbelt::QvCommon::IOC::Resolve<Arbelt::QvSL::IProjectAsync>(), nullptr);
  EXPECT_EQ(Arbelt::QvCommon::IOC::Resolve<Arbelt::QvSL::IStorageAsync<std::int64_t>>(), nullptr);
  EXPECT_EQ(Arbelt::QvCommon::IOC::Resolve<Arbelt::QvSL::ISerializer>(), nullptr);
}

// Edit > Settings opens the shell's settings dialog over the editor's settings service (before, the scene had no
// settings window and the command only warned that none was found).
TEST_F(EditorExampleSceneTest, EditSettingsOpensTheSettingsDialog) {
  LoadSample("Editor");
  Advance(3);
  Arbelt::DaRevadi::MenuEdit::Settings();
  Advance(2);
  EXPECT_EQ(VornEngine::FindAll<Arbelt::DaRevadi::SettingsDialog>().size(), 1u);
  for (const auto& log : Logs()) EXPECT_EQ(log.message.find("window was not found"), std::string::npos) << log.message;
}

// A new scene clears what the user made and nothing of the editor: its windows, input and the examples' components
// stay (before, File > New Scene > Create destroyed the whole editor and left an empty screen).
TEST_F(EditorExampleSceneTest, ANewSceneKeepsTheEditorAndClearsTheScenesOwnObjects) {
  LoadSample("Editor");
  auto* project = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvSL::IProjectAsync>();
  ASSERT_NE(project, nullptr);
  ASSERT_TRUE(TickUntil([&] { return project->State().IsOpened(); }));
  SceneObject::Create("Made by the user");
  auto* scenes = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvSL::IRuntimeSceneManager>();
  ASSERT_NE(scenes, nullptr);
  scenes->CreateNewScene();
  Advance(3);
  EXPECT_EQ(FindObject("Made by the user"), nullptr);
  for (const char* kept : {"Editor", "Tapwell", "RuntimeUndo", "Examples", "Run", "TerrainInit"})
    EXPECT_NE(FindObject(kept), nullptr) << kept;
  EXPECT_NE(VornEngine::FindFirst<Arbelt::DaRevadi::SceneView>(), nullptr);
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Exception), 0);
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Error), 0);
}

// The editor's undo keys work as in the app: Ctrl+Z takes the last step back and Ctrl+Y makes it again (before, only
// Edit > Undo did, unless a scene window's gizmo happened to bring the keys along).
TEST_F(EditorExampleSceneTest, CtrlZAndCtrlYUndoAndRedoTheLastStep) {
  LoadSample("Editor");
  auto* project = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvSL::IProjectAsync>();
  ASSERT_NE(project, nullptr);
  Arbelt::QvCommon::IQvE& editor = *Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  ASSERT_TRUE(TickUntil([&] { return project->State().IsOpened() && !editor.IsBusy(); }));
  Advance(3);
  SceneObject* made = SceneObject::Create("Made by the user");
  made->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  editor.RegisterCreatedObjects({made}, true);
  // The new selection keeps the editor busy for a few frames, and a busy editor hears no keys.
  ASSERT_TRUE(TickUntil([&] { return !editor.IsBusy(); }));
  ASSERT_TRUE(editor.Undo()->CanUndo());

  Input().PressKey(VornEngine::KeyCode::LeftControl);
  Input().TapKey(VornEngine::KeyCode::Z);
  Advance(2);
  EXPECT_TRUE(editor.Undo()->CanRedo()) << "Ctrl+Z undid the creation";
  EXPECT_FALSE(made->ActiveSelf());
  Input().TapKey(VornEngine::KeyCode::Y);
  Advance(2);
  Input().ReleaseKey(VornEngine::KeyCode::LeftControl);
  Advance(1);
  EXPECT_FALSE(editor.Undo()->CanRedo()) << "Ctrl+Y made it again";
  EXPECT_TRUE(made->ActiveSelf());
}

// Where the object stands under its roots, for a message naming it.
std::string PathOf(const VornEngine::Transform* transform) {
  std::string path = transform->SceneObject()->Name();
  for (const VornEngine::Transform* up = transform->Parent(); up; up = up->Parent())
    path = up->SceneObject()->Name() + "/" + path;
  return path;
}

TEST_F(EditorExampleSceneTest, TheEditorsWindowsAreDrawnInTheShellsLook) {
  LoadSample("Editor");
  Advance(3);
  // A shown image that has neither a sprite nor a colour of its own is a blank white patch; a shown text larger
  // than its box is cut off.
  std::vector<std::string> blank;
  std::vector<std::string> tooLarge;
  for (auto* image : VornEngine::FindAll<VornEngine::UI::Image>()) {
    const auto* rect = image->RectTransform();
    if (!image->IsActiveAndEnabled() || rect->Rect().width <= 0 || rect->Rect().height <= 0) continue;
    const VornEngine::Color c = image->Color();
    if (!image->ActiveSprite() && c.r == 1 && c.g == 1 && c.b == 1 && c.a > 0) blank.push_back(PathOf(rect));
  }
  for (auto* text : VornEngine::FindAll<VornEngine::UI::TyxoVui>()) {
    const auto* rect = text->RectTransform();
    if (!text->IsActiveAndEnabled() || text->Text().empty()) continue;
    if (text->FontSize() > rect->Rect().height) tooLarge.push_back(PathOf(rect));
  }
  EXPECT_TRUE(blank.empty()) << ::testing::PrintToString(blank);
  EXPECT_TRUE(tooLarge.empty()) << ::testing::PrintToString(tooLarge);

  // An icon-sized image filled edge to edge is a placeholder square, not a drawn icon. An icon reaching out of its
  // parent, or a part of a header out of the header, is cut off by what lies beside it.
  const auto within = [](const VornEngine::UI::RectTransform& inner, const VornEngine::Transform& outer) {
    std::array<VornEngine::Vector3, 4> a, b;
    inner.GetWorldCorners(a);
    static_cast<const VornEngine::UI::RectTransform&>(outer).GetWorldCorners(b);
    constexpr float kSlack = 0.5f;
    return a[0].x >= b[0].x - kSlack && a[0].y >= b[0].y - kSlack && a[2].x <= b[2].x + kSlack &&
           a[2].y <= b[2].y + kSlack;
  };
  std::vector<std::string> squares;
  std::vector<std::string> outside;
  for (auto* image : VornEngine::FindAll<VornEngine::UI::Image>()) {
    const auto* rect = image->RectTransform();
    const VornEngine::Rect r = rect->Rect();
    if (!image->IsActiveAndEnabled() || image->Color().a == 0 || r.width <= 0 || r.height <= 0) continue;
    if (r.width <= 24 && r.height <= 24) {
      const VornEngine::Sprite* sprite = image->ActiveSprite();
      if (!sprite || sprite->Texture()->GetPixel(0, 0).a > 0) squares.push_back(PathOf(rect));
      if (!within(*rect, *rect->Parent())) outside.push_back(PathOf(rect));
    }
    for (const VornEngine::Transform* up = rect->Parent(); up; up = up->Parent()) {
      if (up->SceneObject()->Name() != "Header") continue;
      if (!within(*rect, *up)) outside.push_back(PathOf(rect));
      break;
    }
  }
  EXPECT_TRUE(squares.empty()) << ::testing::PrintToString(squares);
  EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);

  // A tab taller than its header draws its title above the strip's mask, where nothing of it shows.
  for (auto* tab : VornEngine::FindAll<Arbelt::UIControls::Tab>()) {
    auto* header = static_cast<const VornEngine::UI::RectTransform*>(tab->Transform()->Parent()->Parent()->Parent());
    EXPECT_LE(static_cast<const VornEngine::UI::RectTransform*>(tab->Transform())->Rect().height,
              header->Rect().height)
        << tab->Text();
  }
  // The menu bar names its menus, not their definitions (the Game Object menu holds the terrain).
  std::vector<std::string> menus;
  for (auto* button : VornEngine::FindAll<Arbelt::UIControls::MainMenuButton>()) {
    menus.push_back(button->SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>()->Text());
  }
  EXPECT_EQ(menus, (std::vector<std::string>{"File", "Edit", "Game Object", "Window", "Help"}));
}

// The world rectangle's bottom and top, in screen pixels on the overlay canvas.
std::pair<float, float> Span(const VornEngine::Transform& transform) {
  std::array<VornEngine::Vector3, 4> corners;
  static_cast<const VornEngine::UI::RectTransform&>(transform).GetWorldCorners(corners);
  return {corners[0].y, corners[2].y};
}

TEST_F(EditorExampleSceneTest, OnAPhoneTheWindowsShareOneTabGroupAtAFingersSizeUnderTheirOwnToolRow) {
  struct Case {
    const char* what;
    float dpi;
    bool phone;
  };
  for (const Case& c : {Case{"a desktop", 96.0f, false}, Case{"a 320-dpi phone", 320.0f, true},
                        Case{"a 400-dpi phone", 400.0f, true}}) {
    SCOPED_TRACE(c.what);
    SetScreen(1280, 720, c.dpi);
    LoadSample("Editor");
    Advance(3);
    auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
    ASSERT_NE(manager, nullptr);
    VornEngine::Transform* scene = manager->GetWindow("scene");
    ASSERT_NE(scene, nullptr);
    const Arbelt::UIControls::Region* region = Arbelt::UIControls::Region::FindRegion(scene);
    std::vector<std::string> apart;
    for (const char* type : {"game", "inspector", "console", "hierarchy", "project"}) {
      VornEngine::Transform* window = manager->GetWindow(type);
      if (!window || Arbelt::UIControls::Region::FindRegion(window) != region) apart.push_back(type);
    }
    EXPECT_EQ(apart.empty(), c.phone) << ::testing::PrintToString(apart);
    if (!c.phone) continue;
    EXPECT_TRUE(manager->IsActive("scene"));
    const float sixMillimetres = 6.0f / 25.4f * c.dpi;
    for (auto* tab : VornEngine::FindAll<Arbelt::UIControls::Tab>()) {
      if (!tab->IsActiveAndEnabled()) continue;
      const auto [bottom, top] = Span(*tab->Transform());
      EXPECT_GE(top - bottom, sixMillimetres - 0.5f) << tab->Text();
    }
    // The tool strip's row lies between the menus and the docked windows.
    const auto [toolsBottom, toolsTop] = Span(*manager->m_toolsRoot);
    const auto [menusBottom, menusTop] =
        Span(*FindObject("Editor/UI/MainMenu/MenuCreator/TitlesViewport/TopMenu")->Transform());
    const auto [dockBottom, dockTop] = Span(*manager->m_dockPanels->Transform());
    EXPECT_NEAR(toolsTop, menusBottom, 0.5f);
    EXPECT_NEAR(dockTop, toolsBottom, 0.5f);
    EXPECT_GE(toolsTop - toolsBottom, sixMillimetres - 0.5f);
  }
}

// The phone's Create lists the settings' known objects, and an empty list would leave a new user nothing to place.
TEST_F(EditorExampleSceneTest, ThePhoneEditorGivesTheCreatorShapesToPlace) {
  LoadSample("PhoneEditor");
  Advance(3);
  auto* settings = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::ISettingsComponent>();
  ASSERT_NE(settings, nullptr);
  Arbelt::DaRevadi::GameObjectsAsset* known = settings->KnownGameObjects();
  ASSERT_NE(known, nullptr);
  ASSERT_FALSE(known->MenuPath().empty());
  for (const std::string& path : known->MenuPath()) {
    SceneObject* made = known->Instantiate(path);
    ASSERT_NE(made, nullptr) << path;
    EXPECT_NE(made->GetComponent<Arbelt::QvCommon::ExposeToEditor>(), nullptr) << path << ": editable once placed";
  }
}

TEST_F(EditorExampleSceneTest, TheProjectGivenIsTheEditorsForAsLongAsTheSceneLives) {
  auto project = std::make_shared<Tavrin::Testing::RecordingProject>();
  // The project window lists the root folder's assets: there are none.
  project->assetItems = [](const auto&, const std::string&) {
    return VornEngine::Task<Tavrin::Testing::RecordingProject::Items>::FromResult({});
  };
  VornEngine::SceneManager::Register("Tests.WithProject", [project] {
    EditorExampleOptions options;
    options.project = project;
    options.studio.OpenDefaultProject = false;
    options.studio.LoadLayers = false;  // the double stores no layers
    BuildEditorExampleScene(options);
  });
  LoadSample("Tests.WithProject");
  Advance(2);
  EXPECT_EQ(Arbelt::QvCommon::IOC::Resolve<Arbelt::QvSL::IProjectAsync>(), project.get());
  LoadSample("Arbelt.UIControls.ListBox");
  EXPECT_EQ(Arbelt::QvCommon::IOC::Resolve<Arbelt::QvSL::IProjectAsync>(), nullptr);
}

TEST_F(EditorExampleSceneTest, ExtensionsAddedBeforeAndAfterTheEditorRunTheirHooksInOrder) {
  VornEngine::SceneManager::Register("Tests.Extensions", [] {
    EditorExampleOptions options;
    options.beforeEditor = [](SceneObject& examples) { Add(examples, "before"); };
    Add(BuildEditorExampleScene(options), "after");
  });
  LoadSample("Tests.Extensions");
  Advance(3);
  TakeLog(VornEngine::LogType::Warning, "starts with no project open");
  const std::vector<std::string> started = RecordingExtension::journal;
  LoadSample("Arbelt.UIControls.ListBox");
  const std::vector<std::string> expected{"before init", "before exist", "before opened",
                                          "after init",  "after exist",  "after opened"};
  EXPECT_EQ(started, expected);
  // The scene's end closes the editor and cleans each extension up once.
  const std::vector<std::string> ended(RecordingExtension::journal.begin() + static_cast<long>(started.size()),
                                       RecordingExtension::journal.end());
  EXPECT_EQ(std::count(ended.begin(), ended.end(), "before cleanup"), 1);
  EXPECT_EQ(std::count(ended.begin(), ended.end(), "after cleanup"), 1);
}

// A menu of the main bar drops down under its button, inside the screen (it opened above the button, off the
// screen, when it was kept inside the one-row bar).
TEST_F(EditorExampleSceneTest, AMainMenuOpensUnderItsButtonInsideTheScreen) {
  LoadSample("Editor");
  Advance(3);
  for (auto* button : VornEngine::FindAll<Arbelt::UIControls::MainMenuButton>()) {
    const std::string name = button->SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>()->Text();
    SCOPED_TRACE(name);
    VornEngine::UI::PointerEventData press(nullptr);
    button->OnPointerDown(press);
    Advance(2);
    const Arbelt::UIControls::Menu* menu = nullptr;
    for (auto* candidate : VornEngine::FindAll<Arbelt::UIControls::Menu>())
      if (candidate->IsOpened() && candidate->Anchor() == button->Transform()) menu = candidate;
    ASSERT_NE(menu, nullptr);
    const auto [bottom, top] = Span(*menu->Transform());
    EXPECT_GE(bottom, 0.0f);
    EXPECT_LE(top, Span(*button->Transform()).first + 0.5f);
    button->OnPointerDown(press);
    Advance(2);
  }
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
