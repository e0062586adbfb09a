/*
 * Exercises the editor's main menus and the store of known objects that feeds the game object
 * menu. The menu tests collect the menu map afresh on each query, find an entry by menu name and
 * path, and run its validation or action directly, without drawing a menu. The others fill
 * GameObjectsAsset instances by hand, instantiate from them by path, and hand them to the menu
 * component through a settings double. Tests that need the running editor call Start first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/KnownAssemblies.h"
#include "core/Localization.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/HideBuiltinMenu.h"
#include "editor_shell/MenuGameObject.h"
#include "editor_shell/RegisterBuiltInMenus.h"
#include "editor_shell/tests/ShellFixture.h"
#include "testing/SettingsComponentDouble.h"
#include "platform/engine/Find.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Canvas.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/MenuCreator.h"
#include "ui_controls/MenuItemValidationArgs.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvCommon::IOC;
using UIControls::MenuCreator;
using UIControls::MenuItemValidationArgs;
using VornEngine::LogType;
using VornEngine::SceneObject;

class BuiltInMenusTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    QvCommon::KnownAssemblies::Add(kBuiltInMenusModule);
  }
  static MenuCreator::MenuMap Menus() { return MenuCreator::CreateMenuItems(); }
  static std::vector<std::string> Names(const MenuCreator::MenuMap& menus) {
    std::vector<std::string> names;
    for (const auto& [name, entries] : menus) names.push_back(name);
    return names;
  }
  // Menus() builds a temporary map, but the entry comes back as a shared pointer and outlives it.
  // Null means no such menu or path.
  static std::shared_ptr<UIControls::MenuItemInfo> Item(const std::string& menu, const std::string& path) {
    for (const auto& [name, entries] : Menus())
      if (name == menu)
        for (const auto& entry : entries)
          if (entry->Path == path) return entry;
    return nullptr;
  }
  // Runs the entry's validation with its full path, such as MenuEdit/Duplicate, and returns the
  // verdict left in the arguments. The menu and path must exist, since the entry is used straight
  // away.
  static bool Valid(const std::string& menu, const std::string& path) {
    MenuItemValidationArgs args(menu + "/" + path, false);
    Item(menu, path)->Validate.Invoke(args);
    return args.IsValid;
  }
  QvCommon::IQvE* Editor() { return IOC::Resolve<QvCommon::IQvE>(); }
};

TEST_F(BuiltInMenusTest, TheFiveMenusComeInOrderAndHideBuiltinMenuHidesThem) {
  Start();
  const std::vector<std::string> builtIn = {"MenuFile", "MenuEdit", "MenuGameObject", "MenuWindow", "MenuHelp"};
  std::vector<std::string> names = Names(Menus());
  // Drops menus other than the five, keeping the relative order of the rest, so the comparison
  // tests order as well as presence.
  names.erase(std::remove_if(names.begin(), names.end(),
                             [&](const std::string& n) { return std::find(builtIn.begin(), builtIn.end(), n) == builtIn.end(); }),
              names.end());
  EXPECT_EQ(names, builtIn);
  std::vector<std::string> file;
  for (const auto& [name, entries] : Menus())
    if (name == "MenuFile")
      for (const auto& entry : entries) file.push_back(entry->Path);
  EXPECT_EQ(file, (std::vector<std::string>{"New Scene", "Save Scene", "Save Scene As...", "Import Assets",
                                            "Import From File", "Manage Projects", "Close"}));

  SceneObject::Create("Hide")->AddComponent<HideBuiltinMenu>();
  for (const auto& name : Names(Menus()))
    EXPECT_EQ(std::find(builtIn.begin(), builtIn.end(), name), builtIn.end()) << name << " is hidden";
}

// A validated item keeps its command's place and icon: the validation's own declaration carries neither.
TEST_F(BuiltInMenusTest, TheWindowMenusItemsComeInTheirOrderEachWithItsIcon) {
  Start();
  // Only paths under General/ are collected, so other window entries don't disturb the order
  // check, and each one found must carry an icon.
  std::vector<std::string> general;
  for (const auto& [name, entries] : Menus())
    if (name == "MenuWindow")
      for (const auto& entry : entries)
        if (entry->Path.starts_with("General/")) {
          general.push_back(entry->Path);
          EXPECT_NE(entry->Icon, nullptr) << entry->Path;
        }
  EXPECT_EQ(general, (std::vector<std::string>{"General/Scene", "General/Game", "General/Inspector",
                                               "General/Hierarchy", "General/Project", "General/Console",
                                               "General/Animation"}));
  std::vector<std::string> edit;
  for (const auto& [name, entries] : Menus())
    if (name == "MenuEdit")
      for (const auto& entry : entries) edit.push_back(entry->Path);
  EXPECT_EQ(edit, (std::vector<std::string>{"Undo", "Redo", "Duplicate", "Delete", "Play", "Stop", "Settings"}));
}

TEST_F(BuiltInMenusTest, ValidationsFollowTheSelectionPlayModeAndPipeline) {
  Start();
  EXPECT_FALSE(Valid("MenuEdit", "Duplicate")) << "nothing selected";
  SceneObject* plain = SceneObject::Create("Plain");
  Editor()->Selection()->SetActiveGameObject(plain);
  EXPECT_TRUE(Valid("MenuEdit", "Duplicate"));
  EXPECT_TRUE(Valid("MenuEdit", "Delete"));
  SceneObject* kept = SceneObject::Create("Kept");
  kept->AddComponent<QvCommon::ExposeToEditor>()->CanDelete = false;
  Editor()->Selection()->SetActiveGameObject(kept);
  EXPECT_TRUE(Valid("MenuEdit", "Duplicate"));
  EXPECT_FALSE(Valid("MenuEdit", "Delete"));
  // The object stays selected here; only its active state changes, and that is enough to refuse
  // Duplicate.
  kept->SetActive(false);
  EXPECT_FALSE(Valid("MenuEdit", "Duplicate")) << "an inactive object";

  EXPECT_TRUE(Valid("MenuEdit", "Play"));
  EXPECT_FALSE(Valid("MenuEdit", "Stop"));
  // Play and Stop are opposites: exactly one is valid in each mode. Play mode is switched off
  // again before the window checks.
  Editor()->SetIsPlaying(true);
  EXPECT_FALSE(Valid("MenuEdit", "Play"));
  EXPECT_TRUE(Valid("MenuEdit", "Stop"));
  Editor()->SetIsPlaying(false);

  EXPECT_TRUE(Valid("MenuWindow", "General/Scene")) << "the standard pipeline";
  auto* asset = VornEngine::DataAsset::Create<VornEngine::RenderPipelineAsset>();
  asset->SetName("ScalableRenderPipelineAsset");
  VornEngine::GraphicsSettings::SetRenderPipelineAsset(asset);
  // Initialized after the named asset has been installed, so that it reads this pipeline instead
  // of the standard one.
  QvCommon::RenderPipelineInfo::Initialize();
  // Set after Initialize so that the tested value is the one given here. Under this pipeline the
  // Game item follows the flag: invalid at false, valid at true.
  QvCommon::RenderPipelineInfo::UseForegroundLayerForUI = false;
  EXPECT_FALSE(Valid("MenuWindow", "General/Game"));
  QvCommon::RenderPipelineInfo::UseForegroundLayerForUI = true;
  EXPECT_TRUE(Valid("MenuWindow", "General/Game"));
}

TEST_F(BuiltInMenusTest, SettingsOpensTheSettingsDialogWindow) {
  // The action needs a window type named settings, so one is declared in the options before the
  // editor starts.
  Start({.windows = {.customWindows = {Type("settings", Template("Settings"), 1, true)}}});
  Item("MenuEdit", "Settings")->Action.Invoke("");
  std::vector<UIControls::Dialog*> dialogs = VornEngine::FindAll<UIControls::Dialog>();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]->SceneObject()->Name(), "Dialog Settings") << "named by its header, the string table's text";
  ASSERT_NE(manager->GetWindow("settings"), nullptr);
}

TEST_F(BuiltInMenusTest, KnownObjectsWarnOfDuplicatePathsAndAnUnknownPathMakesNothing) {
  auto* known = VornEngine::DataAsset::Create<GameObjectsAsset>();
  known->Register(SceneObject::CreateTemplate("Cube"), "Objects/Cube");
  known->Register(SceneObject::CreateTemplate("Other"), "Objects/Cube");
  // Two templates now share a path. One copy is still made, and by the time it is back the
  // duplicate has been reported as a warning.
  EXPECT_NE(known->Instantiate("Objects/Cube"), nullptr);
  ExpectLog(LogType::Warning, "Duplicated prefab.MenuPath Objects/Cube");
  // A factory function for a taken path gets its own warning text. All three registrations remain
  // in MenuPath, so the count is 3 even though the path is one.
  known->Register([](VornEngine::Transform*) { return SceneObject::Create("Made"); }, "Objects/Cube");
  ExpectLog(LogType::Warning, "path Objects/Cube already registered");
  EXPECT_EQ(known->MenuPath().size(), 3u);
  EXPECT_EQ(SceneObject::Find("Cube") != nullptr, true) << "the first entry of a path wins, named by its last segment";

  EXPECT_EQ(known->Instantiate("Objects/Sphere"), nullptr);
  ExpectLog(LogType::Warning, "Objects/Sphere");
}

TEST_F(BuiltInMenusTest, KnownObjectsPlaceUITemplatesUnderACanvasAndReplaceStandardMaterials) {
  auto* known = VornEngine::DataAsset::Create<GameObjectsAsset>();
  SceneObject* button = SceneObject::CreateTemplate("ButtonTemplate");
  button->AddComponent<VornEngine::UI::RectTransform>();
  known->Register(button, "UI/Button");
  SceneObject* cube = SceneObject::CreateTemplate("CubeTemplate");
  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  cube->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials({material});
  known->Register(cube, "Objects/Cube");

  // The canvas has to exist before the button is made, because the copy is expected beneath this
  // very one.
  auto* canvas = VornEngine::UI::UIFactory::CreateCanvas("SceneCanvas");
  SceneObject* made = known->Instantiate("UI/Button");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Transform()->Parent(), canvas->Transform());
  EXPECT_EQ(made->Name(), "ButtonTemplate") << "a UI copy is left as it is";

  // The pipeline is switched before the cube is made, because the Standard material is replaced
  // with the pipeline's default on the copy that Instantiate returns.
  auto* asset = VornEngine::DataAsset::Create<VornEngine::RenderPipelineAsset>();
  asset->SetName("ScalableRenderPipelineAsset");
  VornEngine::GraphicsSettings::SetRenderPipelineAsset(asset);
  QvCommon::RenderPipelineInfo::Initialize();
  SceneObject* madeCube = known->Instantiate("Objects/Cube");
  ASSERT_NE(madeCube, nullptr);
  EXPECT_EQ(madeCube->Name(), "CubeTemplate") << "no text for the id \"Cube\": the name is kept";
  EXPECT_EQ(madeCube->GetComponent<VornEngine::MeshRenderer>()->SharedMaterials()[0],
            QvCommon::RenderPipelineInfo::DefaultMaterial());
}

TEST_F(BuiltInMenusTest, TheGameObjectMenuFollowsTheKnownObjects) {
  Tavrin::Testing::SettingsComponentDouble settings;
  // The double lives on this test's stack, so the registration must be undone at the end of the
  // test, before the pointer goes stale.
  IOC::Register<QvCommon::ISettingsComponent>(&settings);
  auto* known = VornEngine::DataAsset::Create<GameObjectsAsset>();
  known->Register(SceneObject::CreateTemplate("Cube"), "Objects/Cube");
  // Set before the component wakes, since the first item is expected from activation alone,
  // without a change event.
  settings.knownGameObjects = known;
  SceneObject* object = SceneObject::Create("GameObjectMenu");
  object->SetActive(false);
  auto* menuComponent = object->AddComponent<MenuGameObject>();
  menuComponent->m_menu = VornEngine::Object::Instantiate(UIControls::DockTemplates::CreateMenu(), object->Transform());
  object->SetActive(true);
  ASSERT_EQ(menuComponent->m_menu->Items().size(), 1u);
  EXPECT_EQ(menuComponent->m_menu->Items()[0]->Command, "Objects/Cube");

  auto* more = VornEngine::DataAsset::Create<GameObjectsAsset>();
  more->Register(SceneObject::CreateTemplate("A"), "Objects/A");
  more->Register(SceneObject::CreateTemplate("B"), "Objects/B");
  // The field is changed first and the event raised after, passing the old and new assets. The
  // menu is rebuilt, not extended: two items, where keeping the old one would give three.
  settings.knownGameObjects = more;
  settings.KnownGameObjectsChanged().Raise(&settings, known, more);
  EXPECT_EQ(menuComponent->m_menu->Items().size(), 2u);

  // An entry named by a text id shows the text and keeps the path as its command.
  SceneObject::Create("Localization")->AddComponent<QvCommon::Localization>()->LoadStringResources(
      "DaRevadi.StringResources");
  // The string table is loaded before this event, so the rebuilt item can show the text. Only the
  // last segment is an id here; Objects stays as it is, and the command keeps the id so that it
  // still matches the registered path.
  auto* named = VornEngine::DataAsset::Create<GameObjectsAsset>();
  named->Register(SceneObject::CreateTemplate("Folder"), "Objects/ID_DaRevadi_ProjectTreeView_CreateFolder");
  settings.knownGameObjects = named;
  settings.KnownGameObjectsChanged().Raise(&settings, more, named);
  ASSERT_EQ(menuComponent->m_menu->Items().size(), 1u);
  EXPECT_EQ(menuComponent->m_menu->Items()[0]->Path, "Objects/Create Folder");
  EXPECT_EQ(menuComponent->m_menu->Items()[0]->Command, "Objects/ID_DaRevadi_ProjectTreeView_CreateFolder");
  IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
