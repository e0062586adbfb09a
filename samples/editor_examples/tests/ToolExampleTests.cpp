#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IRuntimeSelection.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/terrain/Terrain.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/TerrainEditorExampleMenu.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/MainMenuButton.h"
#include "ui_controls/Menu.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::LayoutInfo;

std::vector<std::string> ToolExampleCommands() {
  std::vector<std::string> commands;
  for (auto* button : VornEngine::FindAll<Arbelt::UIControls::MainMenuButton>())
    if (button->Text() == "Example")
      for (const auto& item : button->Menu()->Items()) commands.push_back(item->Path);
  return commands;
}

// The window manager names a window's object after its type, lower-cased.
bool IsWindowLeaf(const LayoutInfo& leaf, const std::string& objectName) {
  return !leaf.IsSplit() && leaf.Content && leaf.Content->SceneObject()->Name() == objectName;
}

bool IsHeaderlessSceneLeaf(const LayoutInfo& leaf) {
  auto* window = leaf.Content ? leaf.Content->SceneObject()->GetComponent<Arbelt::QvCommon::RuntimeWindow>() : nullptr;
  return window && window->WindowType() == Arbelt::QvCommon::RuntimeWindowType::Scene && !leaf.IsHeaderVisible;
}

class ToolExampleTest : public ExampleMenuTest {};

TEST_F(ToolExampleTest, TheTerrainExamplePutsTheTerrainEditorBesideAHeaderlessSceneWithTheMenuAndNoFooterOrTools) {
  Start("Arbelt.DaRevadi.Examples.Scene80");
  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  ASSERT_NE(manager, nullptr);
  auto layout = manager->GetLayout();
  ASSERT_NE(layout, nullptr);
  ASSERT_TRUE(layout->IsSplit());
  EXPECT_FALSE(layout->IsVertical);
  EXPECT_FLOAT_EQ(layout->Ratio, 0.25f);
  EXPECT_TRUE(IsWindowLeaf(*layout->Child0, "terraineditor"));
  EXPECT_TRUE(IsHeaderlessSceneLeaf(*layout->Child1));
  bool isDialog = false;
  auto tools = manager->GetWindowDescriptor(Arbelt::DaRevadi::BuiltInWindowNames::ToolsPanel, isDialog);
  EXPECT_FALSE(tools && tools->ContentPrefab.Get()) << "no tools panel";
  auto* appearance = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvEAppearance>();
  ASSERT_NE(appearance, nullptr);
  EXPECT_TRUE(appearance->IsMainMenuActive());
  EXPECT_FALSE(appearance->IsFooterActive());
  EXPECT_TRUE(appearance->IsUIBackgroundActive());
  EXPECT_FALSE(Arbelt::QvCommon::RenderPipelineInfo::UseForegroundLayerForUI);
  EXPECT_EQ(ToolExampleCommands(), (std::vector<std::string>{"Create Terrain", "Import Texture"}));
}

TEST_F(ToolExampleTest, CreateTerrainMakesASelectedTerrainAndImportTextureOpensTheImportWindow) {
  Start("Arbelt.DaRevadi.Examples.Scene80");
  auto* menu = VornEngine::FindFirst<TerrainEditorExampleMenu>();
  ASSERT_NE(menu, nullptr);
  menu->CreateTerrain();
  Advance(1);
  auto terrains = VornEngine::FindAll<VornEngine::Terrain>();
  ASSERT_EQ(terrains.size(), 1u);
  EXPECT_EQ(Editor().Selection()->ActiveGameObject(), terrains.front()->SceneObject());

  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  const int before = static_cast<int>(manager->GetWindows(Arbelt::DaRevadi::BuiltInWindowNames::ImportFile).size());
  menu->ImportTexture();
  Advance(2);
  EXPECT_EQ(static_cast<int>(manager->GetWindows(Arbelt::DaRevadi::BuiltInWindowNames::ImportFile).size()), before + 1);
}

TEST_F(ToolExampleTest, CreateTerrainWithoutTheTerrainToolsSaysSoAndMakesNothing) {
  VornEngine::SceneManager::Register("Tests.TerrainMenuWithoutTools", [] {
    EditorExampleOptions options;
    options.studio.OpenDefaultProject = false;
    BuildEditorExampleScene(options).AddComponent<TerrainEditorExampleMenu>();
  });
  LoadSample("Tests.TerrainMenuWithoutTools");
  Advance(3);
  TakeLog(VornEngine::LogType::Warning, "starts with no project open");
  VornEngine::FindFirst<TerrainEditorExampleMenu>()->CreateTerrain();
  TakeLog(VornEngine::LogType::Error, "no terrain initializer");
  EXPECT_TRUE(VornEngine::FindAll<VornEngine::Terrain>().empty());
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
