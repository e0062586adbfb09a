#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/FrameWorkBudget.h"
#include "mesh/QuadUtility.h"
#include "mesh_editors/EditorSteps.h"
#include "modelling_tool/CatmullClark.h"
#include "modelling_tool/tests/MeshSnapshot.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/engine/Find.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/EngineMeshes.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::Toast;

class SubdivideSmoothTest : public PlykitToolTest {
 protected:
  void SelectAll(const std::vector<SceneObject*>& objects) {
    QvCommon::ObjectArray array(objects.begin(), objects.end());
    editor->Selection()->Select(objects.front(), array);
  }
  static std::vector<Vector3> Positions(const PKMesh& mesh) { return mesh.PlykitMesh()->Mesh().Positions(); }
};

// Every selected cube becomes 24 quads in one step; an object without an editable mesh is passed over; undo and redo
// bring back each cube's mesh with their toasts and the selection.
TEST_F(SubdivideSmoothTest, EverySelectedEditableMeshIsSmoothedAsOneStep) {
  PKMesh* first = Cube({}, "First");
  PKMesh* second = Cube({3, 0, 0}, "Second");
  SceneObject* plain = SceneObject::Create("Plain");
  const std::vector<Vector3> before = Positions(*first);
  SelectAll({first->SceneObject(), plain, second->SceneObject()});
  toasts.clear();
  const std::size_t meshes = VornEngine::FindAllIncludingTemplates<VornEngine::Mesh>().size();

  tool->CatmullClark(1);
  ASSERT_TRUE(TickUntil([] { return !Toast::LongRunningTaskRunning(); }));
  EXPECT_FALSE(Undo()->IsRecording());
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Subdivide Smooth", "Subdivide Smooth"}));
  EXPECT_EQ(FaceCount(*first), 24);
  EXPECT_EQ(FaceCount(*second), 24);
  // The cubes draw their subdivided shape in the engine meshes they had: no mesh is left behind.
  EXPECT_EQ(VornEngine::FindAllIncludingTemplates<VornEngine::Mesh>().size(), meshes);
  EXPECT_EQ(first->Mesh()->Triangles().size(), 48u * 3);
  const std::vector<Vector3> smoothed = Positions(*first);

  editor->Selection()->Select(nullptr, {});
  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), "Undo Subdivide Smooth");
  EXPECT_EQ(FaceCount(*first), 6);
  EXPECT_EQ(FaceCount(*second), 6);
  EXPECT_EQ(Positions(*first), before);
  EXPECT_TRUE(editor->Selection()->IsSelected(first->SceneObject()));
  Undo()->Redo();
  EXPECT_EQ(TakeToasts().back(), "Redo Subdivide Smooth");
  EXPECT_EQ(FaceCount(*first), 24);
  EXPECT_EQ(Positions(*first), smoothed);
}

// Spread over frames (here with no work allowed per frame, so every step that can wait does), the command leaves
// each mesh exactly as the same work done whole in one call: level, import, quads and rebuild.
TEST_F(SubdivideSmoothTest, PacedOverFramesTheResultIsTheWholeWorksByteForByte) {
  PKMesh* paced = Cube({}, "Paced");
  PKMesh* whole = Cube({}, "Whole");
  VornEngine::Mesh* made = Wenvik::CatmullClark::Subdivide(*whole->PlykitMesh(), 1, {});
  ASSERT_NE(made, nullptr);
  auto* filter = whole->SceneObject()->GetComponent<VornEngine::MeshFilter>();
  filter->SetSharedMesh(made);
  Plykit::Import(*made, whole->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterials(),
                 Plykit::ImportSettings{false, false, 1}, *whole->PlykitMesh());
  if (filter->SharedMesh() != made) VornEngine::Object::DestroyImmediate(made);
  PlykitIntegration::QuadUtility::ToQuadsInSteps(whole->PlykitMesh(), whole->PlykitMesh()->Mesh().Faces(), true,
                                                 [](std::string_view, std::string_view, float) { return true; },
                                                 [](const Plykit::FaceList&) {})
      .RunToEnd();
  PlykitIntegration::EditorSteps::Rebuild(*whole->PlykitMesh());

  const QvCommon::FrameWorkBudget::ScopedWork none(std::chrono::microseconds{0});
  SelectAll({paced->SceneObject()});
  tool->CatmullClark(1);
  ASSERT_TRUE(TickUntil([] { return !Toast::LongRunningTaskRunning(); }));
  EXPECT_EQ(FaceCount(*paced), 24);
  EXPECT_EQ(TakeSnapshot(*paced), TakeSnapshot(*whole));
}

// A panel closed while the levels are computed leaves every object as it was and the history without a step.
TEST_F(SubdivideSmoothTest, AClosedPanelAppliesNothing) {
  for (int framesBeforeClosing : {0, 1, 2}) {
    SCOPED_TRACE(framesBeforeClosing);
    PKMesh* cube = Cube();
    SelectAll({cube->SceneObject()});
    Undo()->Purge();
    tool->CatmullClark(1);
    Tick(framesBeforeClosing, 1.0f / 30.0f);
    Toast::EndLongRunningTask();
    Tick(10, 1.0f / 30.0f);
    EXPECT_EQ(FaceCount(*cube), 6);
    EXPECT_FALSE(Undo()->IsRecording());
    EXPECT_FALSE(Undo()->CanUndo());
    VornEngine::Object::DestroyImmediate(cube->SceneObject());
  }
}

// Closed at any frame of a command paced as finely as it can be, the panel leaves the object either as it was with no
// step in the history, or subdivided with its one step: never half imported or half converted.
TEST_F(SubdivideSmoothTest, APanelClosedAtAnyFrameLeavesTheObjectWholeEitherWay) {
  const QvCommon::FrameWorkBudget::ScopedWork none(std::chrono::microseconds{0});
  const auto start = [&] {
    PKMesh* cube = Cube();
    SelectAll({cube->SceneObject()});
    Undo()->Purge();
    tool->CatmullClark(1);
    return cube;
  };
  PKMesh* counted = start();
  int frames = 0;
  while (Toast::LongRunningTaskRunning() && frames < 300) {
    Tick();
    ++frames;
  }
  ASSERT_LT(frames, 300);
  const MeshSnapshot done = TakeSnapshot(*counted);
  VornEngine::Object::DestroyImmediate(counted->SceneObject());
  for (int framesBeforeClosing = 0; framesBeforeClosing <= frames; ++framesBeforeClosing) {
    SCOPED_TRACE(framesBeforeClosing);
    PKMesh* cube = start();
    const MeshSnapshot before = TakeSnapshot(*cube);
    for (int frame = 0; frame < framesBeforeClosing; ++frame) Tick();
    Toast::EndLongRunningTask();
    Tick(10, 1.0f / 30.0f);
    EXPECT_FALSE(Undo()->IsRecording());
    if (Undo()->CanUndo()) {
      EXPECT_EQ(TakeSnapshot(*cube), done);
    } else {
      EXPECT_EQ(TakeSnapshot(*cube), before);
    }
    VornEngine::Object::DestroyImmediate(cube->SceneObject());
  }
}

// Stopped at any frame, by the panel closed or by an object deleted, the command leaves no subdivided mesh behind
// that no object draws: not the one of an object gone before its turn, nor those of the objects not yet applied.
TEST_F(SubdivideSmoothTest, AStoppedCommandLeavesNoUndrawnResult) {
  // The meshes there were before the command, the cubes' own included.
  std::vector<VornEngine::Mesh*> kept;
  const auto start = [&] {
    std::vector<VornEngine::Ref<PKMesh>> cubes = {Cube({}, "First"), Cube({3, 0, 0}, "Second")};
    SelectAll({cubes[0]->SceneObject(), cubes[1]->SceneObject()});
    Undo()->Purge();
    kept = VornEngine::FindAllIncludingTemplates<VornEngine::Mesh>();
    tool->CatmullClark(1);
    return cubes;
  };
  const auto clear = [](const std::vector<VornEngine::Ref<PKMesh>>& cubes) {
    for (const VornEngine::Ref<PKMesh>& cube : cubes)
      if (cube) VornEngine::Object::DestroyImmediate(cube->SceneObject());
  };
  const std::vector<VornEngine::Ref<PKMesh>> counted = start();
  int frames = 0;
  for (; Toast::LongRunningTaskRunning() && frames < 300; ++frames) Tick();
  ASSERT_LT(frames, 300);
  clear(counted);
  for (const bool deleteSecond : {false, true}) {
    for (int framesBeforeStop = 0; framesBeforeStop <= frames; ++framesBeforeStop) {
      SCOPED_TRACE(std::string(deleteSecond ? "second object deleted" : "panel closed") + " after " +
                   std::to_string(framesBeforeStop) + " frames");
      const std::vector<VornEngine::Ref<PKMesh>> cubes = start();
      for (int frame = 0; frame < framesBeforeStop; ++frame) Tick();
      if (deleteSecond) {
        VornEngine::Object::DestroyImmediate(cubes[1]->SceneObject());
      } else {
        Toast::EndLongRunningTask();
      }
      // The step under way still ends its stage: the whole command's frames are more than enough.
      Tick(frames, 1.0f / 30.0f);
      ASSERT_FALSE(Toast::LongRunningTaskRunning());
      std::vector<VornEngine::Mesh*> drawn;
      for (VornEngine::MeshFilter* filter : VornEngine::FindAllIncludingTemplates<VornEngine::MeshFilter>())
        drawn.push_back(filter->SharedMesh());
      for (VornEngine::Mesh* mesh : VornEngine::FindAllIncludingTemplates<VornEngine::Mesh>())
        EXPECT_TRUE(std::ranges::count(kept, mesh) + std::ranges::count(drawn, mesh) > 0) << mesh->Name();
      clear(cubes);
    }
  }
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
