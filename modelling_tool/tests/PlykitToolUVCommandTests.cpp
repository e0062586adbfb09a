/*
 * Checks the tool's UV commands by comparing a cube's texture coordinates before, after, and after
 * undo or redo. Smart unwraps are long-running tasks, so those tests tick frames until the task
 * ends or close it early, while the lightmap layout is checked straight after the call. The last
 * fixture adds the 2D UV view and watches its readyToRender flag to see that a projection, its
 * undo and its redo each cause a new drawing.
 */
#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/FrameWorkBudget.h"
#include "mesh/CustomUVEditor.h"
#include "mesh/CustomUVEditorBuilder.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/ui/UIFactory.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::Toast;

class UVCommandTest : public PlykitToolTest {
 protected:
  // Selects the cube as an object, which the object-wide commands work on; the element commands
  // use SelectInFaceMode instead.
  PKMesh* SelectedCube() {
    PKMesh* cube = Cube();
    editor->Selection()->Select(cube->SceneObject(), {VornEngine::Ref<VornEngine::Object>(cube->SceneObject())});
    return cube;
  }
  static std::vector<VornEngine::Vector2> UVs(PKMesh& mesh) { return mesh.Textures(); }
};

TEST_F(UVCommandTest, TheObjectSmartUnwrapRunsInThePanelAsOneStep) {
  PKMesh* cube = SelectedCube();
  const std::vector<VornEngine::Vector2> before = UVs(*cube);
  toasts.clear();
  tool->GenerateUVsObject_Smart(66, 0.01f);
  // The call returns with the task still running, so the coordinates are read only after TickUntil
  // has seen it finish.
  EXPECT_TRUE(Toast::LongRunningTaskRunning());
  ASSERT_TRUE(TickUntil([] { return !Toast::LongRunningTaskRunning(); }));
  EXPECT_FALSE(Undo()->IsRecording());
  EXPECT_EQ(TakeToasts().front(), "Smart UV Unwrap");
  const std::vector<VornEngine::Vector2> unwrapped = UVs(*cube);
  EXPECT_NE(unwrapped, before);

  // One Undo has to restore every coordinate, which shows that the whole unwrap was recorded as a
  // single step.
  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), "Undo Smart UV Unwrap");
  EXPECT_EQ(UVs(*cube), before);
  Undo()->Redo();
  EXPECT_EQ(UVs(*cube), unwrapped);
}

TEST_F(UVCommandTest, TheElementSmartUnwrapRunsInThePanelAsOneStep) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0, 1, 2, 3, 4, 5});
  const std::vector<VornEngine::Vector2> before = UVs(*cube);
  toasts.clear();
  tool->GenerateUVs_Smart(66, 0.01f);
  ASSERT_TRUE(TickUntil([] { return !Toast::LongRunningTaskRunning(); }));
  EXPECT_FALSE(Undo()->IsRecording());
  EXPECT_NE(UVs(*cube), before);
  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), "Undo Smart UV Unwrap");
  EXPECT_EQ(UVs(*cube), before);
}

TEST_F(UVCommandTest, ClosingThePanelEarlyLeavesTheObjectAsItWas) {
  // No work per frame: the unwrap waits a frame after every step, so it is still running when the panel closes.
  const QvCommon::FrameWorkBudget::ScopedWork none(std::chrono::microseconds{0});
  PKMesh* cube = Cube();
  const std::vector<VornEngine::Vector2> before = UVs(*cube);
  toasts.clear();
  tool->SmartUVUnwrapObjectAutoFaces(cube->SceneObject());
  Tick();
  // Ends the task from outside after one frame. The ten frames that follow give the unwrap time to
  // notice and clean up before the checks.
  Toast::EndLongRunningTask();
  Tick(10, 1.0f / 30.0f);
  EXPECT_FALSE(Undo()->IsRecording());
  EXPECT_FALSE(Toast::LongRunningTaskRunning());
  EXPECT_EQ(UVs(*cube), before);
  toasts.clear();
  // With no step recorded there is nothing to undo, so no toast may appear. This would reveal an
  // abandoned unwrap that had still left a step behind.
  Undo()->Undo();
  EXPECT_TRUE(toasts.empty());
}

// Six faces in a 3 x 3 grid: each face's UV centre falls in a cell of its own.
TEST_F(UVCommandTest, TheLightmapLayoutGivesEachFaceItsOwnCellWithoutAStep) {
  PKMesh* cube = SelectedCube();
  toasts.clear();
  tool->GenerateUVs_Lightmap();
  EXPECT_TRUE(toasts.empty());
  EXPECT_FALSE(Undo()->CanUndo());
  const std::vector<VornEngine::Vector2> uvs = UVs(*cube);
  std::set<std::pair<int, int>> cells;
  for (const auto& face : cube->Faces()) {
    EXPECT_TRUE(face.IsManualUV);
    VornEngine::Vector2 centre{};
    // Each coordinate is divided by the number of indexes before it is added, so the sum is the
    // mean.
    for (int index : face.Indexes) centre = centre + uvs[index] / static_cast<float>(face.Indexes.size());
    // Scales the centre to grid units: (0.5, 0.2) becomes (1.5, 0.6) and falls in cell (1, 0).
    // Floor keeps a slightly negative centre out of cell 0, where a bare cast would put it.
    cells.insert({static_cast<int>(std::floor(centre.x * 3)), static_cast<int>(std::floor(centre.y * 3))});
  }
  // The set drops duplicates, so six entries for six faces mean that no two share a cell.
  EXPECT_EQ(cells.size(), 6u);
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests

namespace Arbelt::DeDudaziv::Tests {
namespace {

// The 2D UV view shown, its last drawing forgotten: what draws it again is seen in readyToRender.
class UVViewRepaintTest : public UVCommandTest {
 protected:
  void SetUp() override {
    UVCommandTest::SetUp();
    // The event system and a canvas must exist before the view is built on them; the Tick lets the
    // view start before it is shown.
    VornEngine::UI::UIFactory::CreateEventSystem();
    view = PlykitIntegration::CustomUVEditorBuilder::Build(*VornEngine::UI::UIFactory::CreateCanvas(), nullptr,
                                                          nullptr, nullptr);
    Tick();
    view->ShowEditor();
  }
  // Allows a second frame because the drawing need not happen in the frame right after the change.
  bool DrawnWithinTwoFrames() {
    Tick();
    Tick();
    return view->readyToRender;
  }
  PlykitIntegration::CustomUVEditor* view = nullptr;
};

TEST_F(UVViewRepaintTest, ObjectProjectionsRepaintTheViewWhenMadeUndoneAndRedone) {
  SelectedCube();
  ASSERT_EQ(PlykitIntegration::CustomUVEditor::Instance.Get(), view);
  // The order matters: undo needs the projection made before it, and redo needs that undo.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"made", [this] { tool->GenerateUvsObject_Box(); }},
      {"undone", [this] { Undo()->Undo(); }},
      {"redone", [this] { Undo()->Redo(); }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    // Lets any earlier drawing finish before the flag is cleared, so that a true value afterwards
    // comes from this step.
    Tick();
    view->readyToRender = false;
    step();
    EXPECT_TRUE(DrawnWithinTwoFrames());
  }
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
