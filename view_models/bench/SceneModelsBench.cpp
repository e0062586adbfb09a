// The grouping model's and the scene view model's bars: merging 100 objects, separating a mesh of 10 submeshes,
// and one drag step of a live template copy over 1,000 colliders.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Dispatcher.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeCameraWindow.h"
#include "core/Tapwell.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/WindowManager.h"
#include "editor_shell/test_support/TemplateDragScene.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/bench_support/BenchEngine.h"
#include "view_models/GroupingModel.h"
#include "view_models/RegisterViewModelsTypes.h"
#include "view_models/SceneViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using VornEngine::Mesh;
using VornEngine::SceneObject;
using VornEngine::Vector3;

constexpr float kFrame = 1.0f / 30.0f;

// submeshes runs of vertexCount / submeshes vertices, each drawn by its own submesh.
Mesh* MeshOf(int vertexCount, int submeshes) {
  Mesh* mesh = Mesh::Create();
  mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  std::vector<Vector3> vertices;
  // Rows of 100 vertices, 0.1 apart, with a small ripple in depth: vertex 250 lies at x 5.0, y
  // 0.2, z 0.25.
  for (int i = 0; i < vertexCount; ++i)
    vertices.push_back({static_cast<float>(i % 100) * 0.1f, static_cast<float>(i / 100) * 0.1f, (i % 7) * 0.05f});
  mesh->SetVertices(vertices);
  mesh->SetSubMeshCount(submeshes);
  // Whole division: a remainder would leave vertices that no submesh draws. The callers here
  // divide evenly, 1000 / 1 and 50000 / 10.
  const int run = vertexCount / submeshes;
  // Submesh s indexes only its own run, so submeshes share no vertices: with runs of 5,000,
  // submesh 2 starts at vertex 10,000.
  for (int s = 0; s < submeshes; ++s) {
    std::vector<int> triangles;
    // Stops before an incomplete triangle. A run of 1,000 gives 333 triangles and leaves vertex
    // 999 unused; the merge check below still counts it, so a merge that dropped unused vertices
    // would fail there.
    for (int i = 0; i + 2 < run; i += 3)
      for (int k = 0; k < 3; ++k) triangles.push_back(s * run + i + k);
    mesh->SetTriangles(triangles, s);
  }
  return mesh;
}

SceneObject* MeshObject(Mesh* mesh, Vector3 position) {
  SceneObject* object = SceneObject::Create("Part");
  object->Transform()->SetPosition(position);
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  object->AddComponent<VornEngine::MeshRenderer>();
  return object;
}

// The meshes are reached through the filters, so they have to go before the object does. Inactive
// children are included. Each filter is expected to hold a mesh of its own, as one shared by two
// filters would be destroyed through both.
void DestroyWithMeshes(SceneObject* object) {
  for (auto* filter : object->GetComponentsInChildren<VornEngine::MeshFilter>(true))
    VornEngine::Object::DestroyImmediate(filter->SharedMesh());
  SceneObject::DestroyImmediate(object);
}

// Merge of 100 objects of 1,000 vertices each (one submesh). Bar: 20 ms.
void BM_Merge100ObjectsOf1000Vertices(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterViewModelsTypes);
  auto* model = SceneObject::Create("Models")->AddComponent<Models::GroupingModel>();
  // Built once, outside the timing, and merged again on every pass, so the benchmark relies on
  // Merge leaving its sources usable.
  Models::GameObjects objects;
  for (int i = 0; i < 100; ++i) objects.push_back(MeshObject(MeshOf(1000, 1), {static_cast<float>(i), 0, 0}));
  for (auto _ : state) {
    SceneObject* merged = model->Merge(objects, nullptr);
    state.PauseTiming();
    // Read before the teardown, which destroys the mesh it comes from.
    const int vertices = merged->GetComponent<VornEngine::MeshFilter>()->SharedMesh()->VertexCount();
    DestroyWithMeshes(merged);
    if (vertices != 100 * 1000) {
      state.SkipWithError(("the merge kept " + std::to_string(vertices) + " vertices").c_str());
      // SkipWithError only marks the run as failed; leaving the loop is up to the code.
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Merge100ObjectsOf1000Vertices)->Unit(benchmark::kMillisecond);

// Separate of one object whose mesh has 10 submeshes and 50,000 vertices. Bar: 20 ms.
void BM_SeparateOneMeshOf10SubmeshesAnd50000Vertices(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterViewModelsTypes);
  auto* model = SceneObject::Create("Models")->AddComponent<Models::GroupingModel>();
  SceneObject* object = MeshObject(MeshOf(50000, 10), Vector3::zero);
  for (auto _ : state) {
    // The same source object is separated on every pass, so only the container and the part meshes
    // may be destroyed below, not the source.
    SceneObject* container = model->Separate(object, true);
    state.PauseTiming();
    const int parts = container->Transform()->ChildCount();
    DestroyWithMeshes(container);
    if (parts != 10) {
      state.SkipWithError("not one part per submesh");
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SeparateOneMeshOf10SubmeshesAnd50000Vertices)->Unit(benchmark::kMillisecond);

// One drag step of the view model's live template copy over 1,000 colliders: the plane point, the ray cast against
// every collider with the copy's own transforms left out, and the move. Bar: 1 ms.
void BM_ViewModelDragStepOver1000Colliders(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterViewModelsTypes);
  auto tick = [&bench] { bench.Engine().Tick(kFrame); };
  VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
  VornEngine::UI::UIFactory::CreateEventSystem();
  SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
  SceneObject::Create("Dispatcher")->AddComponent<QvCommon::Dispatcher>();
  // Declared after the engine, so it is destroyed before it; the registration has to be taken back
  // by hand at the end of the function.
  Tavrin::Testing::ProjectAsyncDouble project;
  QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
  // A Scene window whose scene component gives the drag plane its pivot.
  SceneObject* sceneTemplate = SceneObject::CreateTemplate("Scene");
  sceneTemplate->AddComponent<VornEngine::UI::RectTransform>()->SetSizeDelta({400, 300});
  auto* sceneWindow = sceneTemplate->AddComponent<QvCommon::RuntimeCameraWindow>();
  sceneWindow->SetWindowType(QvCommon::RuntimeWindowType::Scene);
  SceneObject* windowCamera = SceneObject::CreateTemplate("Camera");
  // As a child of the scene template, the camera is part of the content prefab that the window
  // descriptor carries.
  windowCamera->Transform()->SetParent(sceneTemplate->Transform(), false);
  sceneWindow->SetCamera(windowCamera->AddComponent<VornEngine::Camera>());
  sceneTemplate->AddComponent<QvHandles::RuntimeSceneComponent>();
  auto slot = std::make_shared<QvCommon::WindowDescriptor>();
  slot->ContentPrefab = sceneTemplate;
  // The editor gets the descriptor at creation, so the template has to be complete by this point.
  EditorShellTemplates::CreateEditor({.windows = {.builtIn = {{"scene", slot}}}});
  tick();

  SceneObject* cameraObject = SceneObject::Create("Scene Camera");
  cameraObject->Transform()->SetPosition({0, 1, -10});
  auto* vm = SceneObject::Create("View model")->AddComponent<SceneViewModel>();
  vm->SetCameraTransform(cameraObject->Transform());
  // The ray starts at the scene camera's position and looks along +z, as do the rays of the timed
  // steps, which differ only in x.
  vm->SetPointer(VornEngine::Ray({0, 1, -10}, {0, 0, 1}));
  Testing::AddColliderWall();
  tick();

  std::shared_ptr<QvSL::ProjectItem> item = Testing::TemplateItem(project);
  QvCommon::IQvE* qve = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  VornEngine::UI::PointerEventData data(nullptr);
  QvCommon::DragItems items = ::Binding::Sequence::Of({Reflection::Value(item)});
  // The drag is opened on the editor's drag service before the view model is told of it, and both
  // get the same items.
  qve->DragDrop()->RaiseBeginDrag(nullptr, items, data, QvCommon::KnownCursor::DropNotAllowed);
  vm->SetExternalDragObjects(items);
  vm->OnExternalObjectEnter();
  // The live copy is given three frames to appear; the timed steps are meant to move it, not to
  // create it.
  for (int i = 0; i < 3; ++i) tick();
  // Skipping before the loop makes it run zero passes, so no drag step is timed without a copy,
  // and the unregistering below still happens.
  if (!vm->PrefabInstance()) state.SkipWithError("no live copy");

  int step = 0;
  for (auto _ : state) {
    // Sweeps x from -20 to 19 in steps of one, then starts over: step 0 gives -20, step 39 gives
    // 19, step 40 gives -20 again. Each pass therefore has a pointer that differs from the last
    // one, and the copy has somewhere new to go.
    const float x = static_cast<float>(step++ % 40) - 20;
    vm->SetPointer(VornEngine::Ray({x, 1, -10}, {0, 0, 1}));
    vm->OnExternalObjectDrag();
  }
  // The double is a local, so the container must let go of it before the function returns.
  QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
}
BENCHMARK(BM_ViewModelDragStepOver1000Colliders)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
