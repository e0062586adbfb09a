// The per-frame costs of the handles: ranking a move, rotate and scale handle under the pointer, recording each
// handle kind, and rebuilding every shared mesh and material after a handle-scale change.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "handles/HandrelComponent.h"
#include "handles/RegisterHandlesTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"

namespace {

using namespace VornEngine;
using Arbelt::QvHandles::HandrelComponent;
using Arbelt::QvHandles::QvHDrawingSettings;
using Arbelt::QvHandles::RuntimeHandleAxis;

// A headless engine on a throw-away data folder with a camera looking at a handle at the origin.
class BenchScene {
 public:
  // The order of these steps matters: the data folder exists and its variable is set before the
  // engine is built, and the handle types are registered before a HandrelComponent is added. A
  // benchmark makes its BenchScene ahead of its timed loop, so none of this setup is measured.
  BenchScene() {
    // The process id keeps two runs at the same time in separate folders, which matters because
    // the destructor deletes the whole folder.
    m_folder = std::filesystem::temp_directory_path() / ("tavrin-handles-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    setenv("TAVRIN_DATA_DIR", m_folder.c_str(), 1);
    Debug::SetStderrEnabled(false);
    Arbelt::QvHandles::RegisterHandlesTypes();
    Arbelt::QvHandles::RegisterHandlesTypes();
    m_engine = std::make_unique<Engine>();
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->Transform()->SetPosition({3, 4, -10});
    cameraObject->Transform()->LookAt(Vector3::zero);
    camera = cameraObject->AddComponent<Camera>();
    handles = SceneObject::Create("HandrelComponent")->AddComponent<HandrelComponent>();
  }
  ~BenchScene() {
    // Members are destroyed only after this body has run, so without the explicit reset the engine
    // would still be alive while its data folder is being deleted.
    m_engine.reset();
    std::filesystem::remove_all(m_folder);
  }

  Camera* camera = nullptr;
  HandrelComponent* handles = nullptr;

 private:
  std::filesystem::path m_folder;
  std::unique_ptr<Engine> m_engine;
};

// The pointer just off the X axis, inside the rotate handle's sphere, so every test runs its full path.
void BM_RankThreeHandles(benchmark::State& state) {
  BenchScene scene;
  // The world point goes to pixels and back to a ray, so the ray leaves the camera as it would for
  // a real pointer. Only x and y are carried over; the depth in z is replaced by 0.
  const Vector3 target = scene.camera->WorldToScreenPoint({0.5f, 0.05f, 0});
  const Ray ray = scene.camera->ScreenPointToRay({target.x, target.y, 0});
  QvHDrawingSettings move;
  QvHDrawingSettings rotate;
  QvHDrawingSettings scale;
  for (auto _ : state) {
    // Starting again from infinity in each pass makes the minimum depend on this pass's three
    // distances alone.
    float best = Mathf::Infinity;
    float distance = 0;
    RuntimeHandleAxis axis = scene.handles->HitTestPositionHandle(*scene.camera, ray, move, distance);
    best = std::min(best, distance);
    axis = scene.handles->HitTestRotationHandle(*scene.camera, ray, rotate, distance);
    best = std::min(best, distance);
    axis = scene.handles->HitTestScaleHandle(*scene.camera, ray, scale, distance);
    // Handing the results to the benchmark library keeps the compiler from dropping the hit tests
    // as unused work.
    benchmark::DoNotOptimize(axis);
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_RankThreeHandles)->Unit(benchmark::kMicrosecond);

// The values 0, 1 and 2 are the benchmark's range argument, so the order here must match both
// DenseRange(0, 2) and the argument name below.
enum class Kind { Move, Rotate, Scale };

void BM_RecordHandle(benchmark::State& state) {
  BenchScene scene;
  const auto kind = static_cast<Kind>(state.range(0));
  QvHDrawingSettings settings;
  settings.SelectedAxis = RuntimeHandleAxis::X;
  CommandBuffer buffer;
  for (auto _ : state) {
    // The buffer is reused, so it has to be emptied in each pass; otherwise the commands would
    // pile up and later passes would work on an ever longer list.
    buffer.Clear();
    switch (kind) {
      case Kind::Move: scene.handles->DoPositionHandle(buffer, *scene.camera, settings, false); break;
      case Kind::Rotate: scene.handles->DoRotationHandle(buffer, *scene.camera, settings, false); break;
      case Kind::Scale: scene.handles->DoScaleHandle(buffer, *scene.camera, settings, false); break;
    }
    benchmark::DoNotOptimize(buffer.Commands().size());
  }
}
BENCHMARK(BM_RecordHandle)->ArgName("move0_rotate1_scale2")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_RebuildAfterHandleScaleChange(benchmark::State& state) {
  BenchScene scene;
  float scale = 1;
  for (auto _ : state) {
    // Switching between 2 and 1 makes every pass a real change of scale, so no pass sets the value
    // that is already there. Both numbers are exact as floats, which makes the comparison with 1
    // reliable.
    scale = scale == 1 ? 2.0f : 1.0f;
    scene.handles->SetHandleScale(scale);
    scene.handles->ApplySettings();
  }
}
BENCHMARK(BM_RebuildAfterHandleScaleChange)->Unit(benchmark::kMillisecond);

}  // namespace
