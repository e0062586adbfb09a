// Costs of the editing screen's frame-time paths on the recording back end: switching a workspace (every control,
// the shell and the palette reconfigured; aim 5 ms) and one frame in which 100 objects with mirror copies refresh
// them under the change signal (aim 1 ms beside what a frame costs without the signal).

#include <benchmark/benchmark.h>

#include <vector>

#include "app/editing_screen/ModalManagerView.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/RegisterEditingScreenTypes.h"
#include "app/editing_screen/UIModalManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/MeshCollider.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace Tavrin;
using VornEngine::SceneObject;

constexpr float kFrame = 1.0f / 30;

// From the Modeling workspace to the one given, and back: two switches per iteration.
void ShowHideModeControls(benchmark::State& state) {
  Testing::BenchEngine engine(&Tavrin::RegisterEditingScreenTypes);
  VornEngine::UI::UIFactory::CreateEventSystem();
  VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  UIModalManager* manager = ModalManagerView::Build(*canvas, *SceneObject::Create("Screen"));
  manager->SceneGrid = SceneObject::Create("Grid");
  engine.Engine().Tick(kFrame);
  const int workspace = static_cast<int>(state.range(0));
  for (auto _ : state) {
    manager->ShowHideModeControls(workspace);
    manager->ShowHideModeControls(UIModalManager::Modeling);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(ShowHideModeControls)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

VornEngine::Mesh* Cube() {
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  std::vector<VornEngine::Vector3> vertices;
  std::vector<int> triangles;
  for (int i = 0; i < 8; ++i) vertices.push_back({float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)});
  for (int face : {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5,
                   3, 7, 5}) {
    triangles.push_back(face);
  }
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  return mesh;
}

// 100 objects mirrored on all three axes (700 copies); state 1 raises the change signal before each frame, state 0
// is the same frame without it.
void ModifiersRefreshUnderStateChanged(benchmark::State& state) {
  Testing::BenchEngine engine(&Tavrin::RegisterEditingScreenTypes);
  VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  for (int i = 0; i < 100; ++i) {
    SceneObject* object = SceneObject::Create("Mesh");
    object->Transform()->SetPosition({float(i % 10) * 3, 0, float(i / 10) * 3});
    VornEngine::Mesh* mesh = Cube();
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(material);
    object->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh);
    auto* modifier = object->AddComponent<PKMeshModifier>();
    modifier->MirrorX = modifier->MirrorY = modifier->MirrorZ = true;
  }
  engine.Engine().Tick(kFrame);
  engine.Engine().Tick(kFrame);
  const bool signal = state.range(0) == 1;
  for (auto _ : state) {
    PKMeshModifier::StateChanged = signal;
    engine.Engine().Tick(kFrame);
  }
}
BENCHMARK(ModifiersRefreshUnderStateChanged)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
