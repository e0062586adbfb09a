#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/Text.h"
#include "samples/editor_examples/EditorEventScenes.h"
#include "samples/editor_examples/TerrainEditorDemo.h"
#include "samples/editor_examples/UtilityDemos.h"
#include "samples/testing/SampleSceneTest.h"
#include "terrain/TerrainEditor.h"

namespace Tavrin::Samples::Testing {
namespace {

using VornEngine::SceneObject;

// Writes down on which thread each line was added.
class ThreadRecordingDispatcherTest : public DispatcherTest {
 public:
  static inline std::vector<std::thread::id> appendThreads;

 protected:
  void Append(const std::string& line) override {
    appendThreads.push_back(std::this_thread::get_id());
    DispatcherTest::Append(line);
  }
};

std::vector<std::string> DemoLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

using ToolDemoTest = SampleSceneTest;

TEST_F(ToolDemoTest, BothSelfRemovingObjectsAreGoneAfterTheFirstFrameAndTheTextHoldsOneLinePerThread) {
  LoadSample("Arbelt.Utils.Demo");
  Advance(1);
  EXPECT_EQ(FindObject("Auto Destroy"), nullptr);
  EXPECT_EQ(FindObject("Particle System"), nullptr);

  auto* output = VornEngine::FindFirst<DispatcherTest>()->Output.Get();
  ASSERT_NE(output, nullptr);
  ASSERT_TRUE(TickUntil([&] { return DemoLines(output->GetText()).size() >= DispatcherTest::kThreadCount; }));
  Advance(3);
  std::vector<std::string> lines = DemoLines(output->GetText());
  std::sort(lines.begin(), lines.end());
  std::vector<std::string> expected;
  for (int i = 0; i < DispatcherTest::kThreadCount; ++i) expected.push_back("Dispatched from Thread " + std::to_string(i));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(lines, expected);
}

TEST_F(ToolDemoTest, TheDispatcherDemoChangesItsTextOnTheMainThreadOnly) {
  VornEngine::RegisterComponentType<ThreadRecordingDispatcherTest, DispatcherTest>(
      {.fullName = "Tests.ThreadRecordingDispatcherTest"});
  ThreadRecordingDispatcherTest::appendThreads.clear();
  LoadSample("Arbelt.Utils.Demo");
  SceneObject* object = SceneObject::Create("Output");
  auto* text = object->AddComponent<VornEngine::UI::Text>();
  object->AddComponent<ThreadRecordingDispatcherTest>()->Output = text;
  ASSERT_TRUE(TickUntil([] {
    return ThreadRecordingDispatcherTest::appendThreads.size() == DispatcherTest::kThreadCount;
  }));
  const std::thread::id main = std::this_thread::get_id();
  for (const std::thread::id id : ThreadRecordingDispatcherTest::appendThreads) EXPECT_EQ(id, main);
  EXPECT_EQ(DemoLines(text->GetText()).size(), static_cast<std::size_t>(DispatcherTest::kThreadCount));
}

TEST_F(ToolDemoTest, TheTerrainEditorShowsTheFirstSelectedTerrainAndNoneWithoutASelection) {
  LoadSample("Arbelt.QvTerrain.Demo");
  Advance(10);
  auto* terrainEditor = VornEngine::FindFirst<Arbelt::QvTerrain::TerrainEditor>(true);
  ASSERT_NE(terrainEditor, nullptr);
  auto terrains = VornEngine::FindAll<VornEngine::Terrain>();
  ASSERT_EQ(terrains.size(), 1u) << "the demo makes one terrain at start";
  VornEngine::Terrain* terrain = terrains.front();
  EXPECT_EQ(terrainEditor->Terrain(), terrain) << "the new terrain is selected";

  auto* selection = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->Selection();
  SceneObject* cube = CreateCube("Cube");
  selection->SetActiveGameObject(nullptr);
  EXPECT_EQ(terrainEditor->Terrain(), nullptr);
  selection->SetObjects({VornEngine::Ref<VornEngine::Object>(cube),
                         VornEngine::Ref<VornEngine::Object>(terrain->SceneObject())});
  EXPECT_EQ(terrainEditor->Terrain(), terrain) << "the second selected object carries the terrain";
  selection->SetObjects({VornEngine::Ref<VornEngine::Object>(cube)});
  EXPECT_EQ(terrainEditor->Terrain(), nullptr);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
