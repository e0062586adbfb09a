#include <cmath>

#include "platform/engine/LogType.h"
#include "tools/sculpting/tests/FrontEndFixture.h"

namespace Carvix {
namespace {

using VornEngine::LogType;
using VornEngine::Vector3;

class SculptConcurrencyTest : public Testing::FrontEndFixture {
 protected:
  static void ExpectSound(const Carvix_Model& model) {
    std::lock_guard lock(model.State()->mutex);
    const ModelData& working = *model.State()->working;
    EXPECT_EQ(working.m_vertices.size(), model.State()->stored->m_vertices.size());
    EXPECT_EQ(working.m_vertices.size(), working.m_normals.size());
    for (const Vector3& p : working.m_vertices) {
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
  }
};

// A stroke racing everything the main thread does to its model: the worker passes while the brush moves, settings
// change, frames push, the model is registered again as after an editor undo, history is recorded and undone, a
// whole-model command runs, and finally the stroke ends and the model goes while a pass may run.
TEST_F(SculptConcurrencyTest, AStrokeRacingTheMainThreadKeepsTheModelSound) {
  VornEngine::MeshFilter* grid = Grid(80, 3.0f);
  ASSERT_TRUE(Arbelt::PlykitIntegration::PKMesh::Plykitize(grid->SceneObject(), false, VornEngine::Vector2{1, 1}));
  Tick();  // the editable mesh builds its engine mesh before the workspace adds the model
  auto* model = grid->SceneObject()->AddComponent<Carvix_Model>();
  model->deepSeamsHandler = true;  // a quadratic search that spans many frames
  Carvix_Realtime* front = FrontEnd();
  ASSERT_TRUE(WorkerReady());
  Tick();
  TakeAllLogs(LogType::Log);
  front->lockedModelTarget = model;
  front->CXR_ChangeRadius(0.8f);
  front->CXR_ChangeIntensity(1.0f);
  // Raised straight at the camera, the grid never folds away from the brush ray.
  front->sid->addParams->sculptType = SculptType::CustomDirection;
  front->sid->addParams->customDir = {0, 0, -1};

  const Vector3 path[] = {{-0.5f, 0, 0}, {0, 0.3f, 0}, {0.5f, 0, 0}, {0, -0.3f, 0}};
  Input().MoveMouse(ScreenOf(path[0]));
  Tick();
  for (int frame = 0; frame < 60; ++frame) {
    Input().MoveMouse(ScreenOf(path[frame % 4]));
    Tick();
    front->CXR_OnProcessSculpting();
    if (frame % 7 == 0) front->CXR_ChangeIntensity(frame % 14 == 0 ? 1.0f : 0.5f);
    if (frame % 5 == 0) front->CXR_ChangeRadius(frame % 10 == 0 ? 0.8f : 0.5f);
    if (frame == 10 || frame == 45) model->RegisterModel(false);
    if (frame == 20) {
      model->RecordHistory(false, false);
      model->UndoHistory();
    }
    if (frame == 40) {
      // A whole-model command: a deep history step, the arrays replaced and the whole mesh pushed and written
      // back (seams closing by distance gives this mesh back unchanged: it is over the size for the main thread).
      const std::size_t before = tool->steps.size();
      front->CXR_TryCloseSeamsTarget(0.001f);
      ASSERT_EQ(tool->steps.size(), before + 1);
      EXPECT_TRUE(model->historyRecords.back().triangles.has_value());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  ExpectSound(*model);
  tool->steps.clear();
  front->CXR_OnStopSculpting(true);
  EXPECT_EQ(tool->steps.size(), 1u);
  EXPECT_EQ(tool->steps[0].positions, model->meshFilter->SharedMesh()->Vertices());
  ExpectSound(*model);

  // Another stroke, and the model destroyed under it.
  front->CXR_OnProcessSculpting();
  Tick();
  VornEngine::Object::DestroyImmediate(model);
  for (int frame = 0; frame < 5; ++frame) {
    front->CXR_OnProcessSculpting();
    Tick();
  }
  front->CXR_OnStopSculpting(true);
  EXPECT_EQ(tool->steps.size(), 1u);
  TakeAllLogs(LogType::Log);
}

}  // namespace
}  // namespace Carvix
