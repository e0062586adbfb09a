/*
 * Runs the utility, terrain and modelling demo scenes and checks what a user would see in them.
 * The dispatcher tests wait for worker threads to report through a text and check that the text is
 * changed on the main thread. The terrain test drives the editor's selection and reads back which
 * terrain the terrain editor shows. The modelling tests call the demo's static creation methods
 * and inspect the resulting objects, which need the scene started and its services registered
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/IOC.h"
#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeWindow.h"
#include "mesh/PKPolyShape.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshFilter.h"
#include "samples/editor_examples/PlykitDemo.h"
#include "scene_view/IScenePivot.h"
#include "terrain/TerrainInit.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/Text.h"
#include "samples/editor_examples/EditorEventScenes.h"
#include "samples/editor_examples/TerrainEditorDemo.h"
#include "samples/editor_examples/UtilityDemos.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "samples/testing/SampleSceneTest.h"
#include "terrain/TerrainEditor.h"

namespace Tavrin::Samples::Testing {
namespace {

using VornEngine::SceneObject;

// Writes down on which thread each line was added.
class ThreadRecordingDispatcherTest : public DispatcherTest {
 public:
  // Static, so the test can read it without holding the component. It also outlives a scene, which
  // is why the test clears it before loading.
  static inline std::vector<std::thread::id> appendThreads;

 protected:
  // Notes the calling thread and then lets the base do its normal work, so the text still fills
  // and can be checked as well.
  void Append(const std::string& line) override {
    appendThreads.push_back(std::this_thread::get_id());
    DispatcherTest::Append(line);
  }
};

// Splits on line breaks. A closing break adds no extra entry: "a\nb\n" gives two lines, and an
// empty text gives none, so the size can be compared directly with the thread count.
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
  // Worker threads finish at times the test cannot predict, so it ticks until enough lines exist.
  // The extra frames afterwards give a surplus line the chance to appear and fail the comparison.
  ASSERT_TRUE(TickUntil([&] { return DemoLines(output->GetText()).size() >= DispatcherTest::kThreadCount; }));
  Advance(3);
  std::vector<std::string> lines = DemoLines(output->GetText());
  // The threads may report in any order, so both lists are sorted before comparing. The expected
  // list needs it too, since text order differs from number order: "Thread 10" sorts before
  // "Thread 2".
  std::sort(lines.begin(), lines.end());
  std::vector<std::string> expected;
  for (int i = 0; i < DispatcherTest::kThreadCount; ++i) expected.push_back("Dispatched from Thread " + std::to_string(i));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(lines, expected);
}

TEST_F(ToolDemoTest, TheDispatcherDemoChangesItsTextOnTheMainThreadOnly) {
  // The derived type is registered together with its base before AddComponent is asked to create
  // it further down.
  VornEngine::RegisterComponentType<ThreadRecordingDispatcherTest, DispatcherTest>(
      {.fullName = "Tests.ThreadRecordingDispatcherTest"});
  ThreadRecordingDispatcherTest::appendThreads.clear();
  LoadSample("Arbelt.Utils.Demo");
  SceneObject* object = SceneObject::Create("Output");
  auto* text = object->AddComponent<VornEngine::UI::Text>();
  // This component writes to its own text, apart from the output that the sample scene brings
  // along. Only lines passing through the derived Append are recorded, so the scene's own
  // dispatcher does not disturb the count.
  object->AddComponent<ThreadRecordingDispatcherTest>()->Output = text;
  ASSERT_TRUE(TickUntil([] {
    return ThreadRecordingDispatcherTest::appendThreads.size() == DispatcherTest::kThreadCount;
  }));
  // The test body itself runs on the main thread, so its id is the one each recorded id must
  // equal.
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
  // The cube comes first on purpose: the editor has to look past an object without a terrain and
  // find the one in second place.
  selection->SetObjects({VornEngine::Ref<VornEngine::Object>(cube),
                         VornEngine::Ref<VornEngine::Object>(terrain->SceneObject())});
  EXPECT_EQ(terrainEditor->Terrain(), terrain) << "the second selected object carries the terrain";
  selection->SetObjects({VornEngine::Ref<VornEngine::Object>(cube)});
  EXPECT_EQ(terrainEditor->Terrain(), nullptr);
}

// One row of the placement test: where the camera stands and looks, whether a raised terrain lies
// below it, and where the stair must end up.
struct StairPlacementCase {
  std::string name;
  VornEngine::Vector3 cameraPosition;
  VornEngine::Vector3 cameraEuler;
  bool onTerrain;
  // The point the stair stands on; for the level camera, z is the secondary pivot's.
  VornEngine::Vector3 point;
};

// The modelling demo runs over the sample store: its tests start once the default project is open.
using PlykitDemoTest = ExampleMenuTest;

TEST_F(PlykitDemoTest, AStairStandsOnThePointTheSceneWindowLooksAt) {
  Start("Arbelt.DeDudaziv.Demo");
  auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  Arbelt::QvCommon::RuntimeWindow* window = editor->GetWindow(Arbelt::QvCommon::RuntimeWindowType::Scene);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->Camera(), nullptr);
  VornEngine::Transform* view = window->Camera()->Transform();
  auto* pivot = window->IOCContainer().Resolve<Arbelt::QvHandles::IScenePivot>();
  ASSERT_NE(pivot, nullptr);
  // A level view never meets the ground, so the distance must come from this pivot. In the level
  // case the camera is at z -10 and the pivot at z 4, which puts the stair 14 units ahead, at (1,
  // 2, 4).
  pivot->SetSecondaryPivot({0, 0, 4});

  // Looking straight down keeps x and z and takes y from the surface hit: from (2, 10, 3) the
  // ground gives (2, 0, 3), and from (3, 60, 3) a terrain raised by 5 gives (3, 5, 3).
  const StairPlacementCase cases[] = {
      {"looking down at the ground", {2, 10, 3}, {90, 0, 0}, false, {2, 0, 3}},
      {"looking level at the horizon", {1, 2, -10}, {0, 0, 0}, false, {1, 2, 4}},
      {"looking down at a raised terrain", {3, 60, 3}, {90, 0, 0}, true, {3, 5, 3}},
  };
  for (const StairPlacementCase& placement : cases) {
    SCOPED_TRACE(placement.name);
    SceneObject* terrain = nullptr;
    if (placement.onTerrain) {
      terrain = Arbelt::QvTerrain::TerrainInit::CreateTerrain()->SceneObject();
      // Shifted by -50 in x and z so that the camera's (3, 3) lies over the terrain and not at its
      // edge, and lifted to 5 so that a hit on it differs from a hit on the ground at 0.
      terrain->Transform()->SetPosition({-50, 5, -50});
      // Clears the selection, so that a newly made terrain is not the active object when the stair
      // is created.
      editor->Selection()->SetActiveGameObject(nullptr);
      Advance(1);
    }
    view->SetPosition(placement.cameraPosition);
    view->SetRotation(VornEngine::Quaternion::Euler(placement.cameraEuler.x, placement.cameraEuler.y, placement.cameraEuler.z));
    Arbelt::QvCommon::ExposeToEditor* stair = PlykitWithTransformHandlesDemo::CreateStair();
    ASSERT_NE(stair, nullptr);
    VornEngine::Transform* placed = stair->SceneObject()->Transform();
    const VornEngine::Bounds bounds = stair->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh()->Bounds();
    // The stair must stand on the point, so its lowest level is compared, not its pivot. With a
    // bounds centre at y 1 and an extent of 1, the bottom is level with the position. This sum
    // relies on the stair being unrotated, which is checked below.
    EXPECT_NEAR(placed->Position().y + bounds.center.y - bounds.extents.y, placement.point.y, 1e-3f);
    EXPECT_NEAR(placed->Position().x, placement.point.x, 1e-3f);
    EXPECT_NEAR(placed->Position().z, placement.point.z, 1e-3f);
    EXPECT_EQ(placed->Rotation(), VornEngine::Quaternion::identity);
    EXPECT_FALSE(editor->Selection()->IsSelected(stair->SceneObject())) << "the stair is not selected";
    // Removed immediately, because the next row may begin without a frame in between and must not
    // find this stair under its view.
    VornEngine::Object::DestroyImmediate(stair->SceneObject());
    if (terrain) VornEngine::Object::DestroyImmediate(terrain);
  }
}

TEST_F(PlykitDemoTest, APolyShapeStartsEmptySelectedAndBeingEditedWithItsCustomTool) {
  Start("Arbelt.DeDudaziv.Demo");
  Arbelt::QvCommon::ExposeToEditor* shape = PlykitWithTransformHandlesDemo::CreatePolyShape();
  ASSERT_NE(shape, nullptr);
  SceneObject* object = shape->SceneObject();
  EXPECT_EQ(object->Name(), "Poly Shape");
  auto* polyShape = object->GetComponent<Arbelt::PlykitIntegration::PKPolyShape>();
  ASSERT_NE(polyShape, nullptr);
  EXPECT_TRUE(polyShape->IsEditing());
  // The mesh component has to exist already, but without faces: the shape has no outline yet and
  // waits for editing to supply one.
  EXPECT_EQ(object->GetComponent<Arbelt::PlykitIntegration::PKMesh>()->Faces().size(), 0u);
  auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  EXPECT_EQ(editor->Selection()->ActiveGameObject(), object);
  auto* tool = Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>();
  // The tool reports its custom tool as an optional name, so this check fails both for no custom
  // tool and for a different one.
  EXPECT_EQ(tool->CustomTool(), std::optional<std::string>("PolyShape"));
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
