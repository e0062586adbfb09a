// Editor frames over a scene of 1,000 editable cubes on a grid, with the scene window built as the app builds it
// (handles, box selection, outline, orientation gizmo, tool keys): an idle frame, a frame with 100 cubes selected, a
// select-all with its undo, and one frame of a move-handle drag over 100 selected cubes.

#include <benchmark/benchmark.h>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTool.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "handles/HandrelComponent.h"
#include "handles/PositionHandle.h"
#include "handles/RectTool.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/ui/RectTransform.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/plykit/ShapeType.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/OutlineManager.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/RuntimeToolsInput.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/bench/SceneViewBenchScene.h"

namespace {

using namespace VornEngine;
using namespace Arbelt::QvCommon;
using Arbelt::QvHandles::RuntimeSceneComponent;

constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr int kSelected = 100;

template <class T>
T* AddChild(SceneObject& parent, const char* name, bool active) {
  SceneObject* child = SceneObject::Create(name);
  child->SetActive(active);
  child->Transform()->SetParent(parent.Transform(), false);
  return child->AddComponent<T>();
}

// The app's scene window, woken as one; the component finds its parts among its children.
RuntimeSceneComponent* AddSceneComponent() {
  SceneObject* scene = SceneObject::Create("SceneComponent");
  scene->SetActive(false);
  AddChild<Arbelt::QvHandles::PositionHandle>(*scene, "PositionHandle", false);
  AddChild<Arbelt::QvHandles::RotationHandle>(*scene, "RotationHandle", false);
  AddChild<Arbelt::QvHandles::ScaleHandle>(*scene, "ScaleHandle", false);
  AddChild<Arbelt::QvHandles::RectTool>(*scene, "RectTool", false);
  AddChild<BoxSelection>(*scene, "BoxSelection", true);
  AddChild<OutlineManager>(*scene, "OutlineManager", true);
  Camera* gizmoCamera = AddChild<Camera>(*scene, "SceneGizmo", true);
  gizmoCamera->SceneObject()->AddComponent<Arbelt::QvHandles::SceneGizmo>();
  auto* component = scene->AddComponent<RuntimeSceneComponent>();
  scene->AddComponent<Arbelt::QvHandles::RuntimeToolsInput>();
  scene->SetActive(true);
  return component;
}

// 1,000 cubes on a 40 x 25 grid facing the camera, every one in view.
struct CubeScene {
  CubeScene() : scene(1280, 720, false, Plykit::RegisterPlykitTypes) {
    // The window's view covers the whole screen, so that the pointer is over it wherever it goes.
    const Rect pixels = scene.camera->PixelRect();
    if (UI::RectTransform* viewRoot = scene.sceneWindow->ViewRoot()) {
      viewRoot->SetPivot({0, 0});
      viewRoot->SetSizeDelta({pixels.width, pixels.height});
      viewRoot->SetPosition({pixels.x, pixels.y, 0});
    }
    selection = AddSceneComponent();
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        SceneObject* cube = Plykit::CreateShape(static_cast<int>(Plykit::ShapeType::Cube))->SceneObject();
        cube->Transform()->SetPosition({-39.0f + 2.0f * column, -24.0f + 2.0f * row, 40.0f});
        cube->AddComponent<ExposeToEditor>();
        cubes.emplace_back(cube);
      }
    }
    scene.Tick();
    scene.Tick();
  }

  void SelectFirst(int count) {
    ObjectArray objects(cubes.begin(), cubes.begin() + count);
    scene.editor->Selection()->SetObjects(objects);
    scene.Tick();
  }

  SceneViewBenchScene scene;
  RuntimeSceneComponent* selection = nullptr;
  ObjectArray cubes;
};

void BM_IdleFrame1000Cubes(benchmark::State& state) {
  CubeScene world;
  for (auto _ : state) world.scene.Tick();
}
BENCHMARK(BM_IdleFrame1000Cubes)->Unit(benchmark::kMillisecond);

void BM_Frame1000CubesWith100Selected(benchmark::State& state) {
  CubeScene world;
  world.SelectFirst(kSelected);
  for (auto _ : state) world.scene.Tick();
  state.counters["selected"] = static_cast<double>(world.scene.editor->Selection()->Length());
}
BENCHMARK(BM_Frame1000CubesWith100Selected)->Unit(benchmark::kMillisecond);

void BM_SelectAllAndUndo1000Cubes(benchmark::State& state) {
  CubeScene world;
  IRuntimeUndo* undo = world.scene.editor->Undo();
  std::size_t selected = 0;
  for (auto _ : state) {
    world.selection->SelectAll();
    state.PauseTiming();
    selected = static_cast<std::size_t>(world.scene.editor->Selection()->Length());
    state.ResumeTiming();
    undo->Undo();
  }
  state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK(BM_SelectAllAndUndo1000Cubes)->Unit(benchmark::kMillisecond);

void BM_MoveHandleDragFrame100Selected(benchmark::State& state) {
  CubeScene world;
  world.scene.editor->Tools()->SetCurrent(RuntimeTool::Move);
  world.SelectFirst(kSelected);
  Camera& camera = *world.scene.camera;
  // The handle sits where the tool's pivot mode puts it, not necessarily on the active cube.
  const Vector3 pivot = world.selection->PositionHandle()->Transform()->Position();
  const float unit = Arbelt::QvHandles::HandrelComponent::GetScreenScale(pivot, camera);
  const Vector3 grip = camera.WorldToScreenPoint(pivot + Vector3::right * (0.7f * unit));
  Transform* active = world.scene.editor->Selection()->ActiveTransform();
  const float startX = active->Position().x;
  Vector2 pointer{grip.x, grip.y};
  world.scene.MoveMouse(pointer);
  world.scene.Tick();
  world.scene.PressMouse();
  world.scene.Tick();
  float step = 1;
  for (auto _ : state) {
    // Back and forth, so that the cubes stay in view however long the run.
    pointer.x += step;
    if (pointer.x > grip.x + 50 || pointer.x < grip.x - 50) step = -step;
    world.scene.MoveMouse(pointer);
    world.scene.Tick();
  }
  // Non-zero once the drag really moves the selection.
  const float moved = active->Position().x - startX;
  world.scene.ReleaseMouse();
  world.scene.Tick();
  state.counters["moved"] = moved;
}
BENCHMARK(BM_MoveHandleDragFrame100Selected)->Unit(benchmark::kMillisecond);

}  // namespace
