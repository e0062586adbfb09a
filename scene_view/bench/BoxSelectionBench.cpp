// A Vertex box selection over 100 meshes of 1,000 vertices, in its worst case: every mesh is a ring around a small
// rectangle at the centre of the view, so each passes the frustum and loose tests and has every vertex projected,
// and none is selected.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/BoxSelectionMethod.h"
#include "scene_view/bench/SceneViewBenchScene.h"

namespace {

using namespace VornEngine;
using Arbelt::QvCommon::BoxSelection;
using Arbelt::QvCommon::BoxSelectionMethod;
using Arbelt::QvCommon::SceneViewBenchScene;

constexpr int kMeshes = 100;
constexpr int kVertices = 1000;

// A flat ring of kVertices points around the view axis, as a triangle strip between two circles.
Mesh* MakeRing(float radius) {
  std::vector<Vector3> vertices;
  for (int i = 0; i < kVertices; ++i) {
    const float angle = 2.0f * Mathf::PI * static_cast<float>(i / 2) / (kVertices / 2);
    const float r = i % 2 == 0 ? radius : radius + 0.05f;
    vertices.push_back({r * std::cos(angle), r * std::sin(angle), 0});
  }
  std::vector<int> triangles;
  for (int i = 0; i + 2 < kVertices; ++i) triangles.insert(triangles.end(), {i, i + 1, i + 2});
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  return mesh;
}

void BM_VertexBoxSelection100MeshesOf1000Vertices(benchmark::State& state) {
  SceneViewBenchScene scene(1280, 720, false);
  const Rect pixels = scene.camera->PixelRect();
  if (UI::RectTransform* viewRoot = scene.sceneWindow->ViewRoot()) {
    viewRoot->SetPivot({0, 0});
    viewRoot->SetSizeDelta({pixels.width, pixels.height});
    viewRoot->SetPosition({pixels.x, pixels.y, 0});
  }
  auto* box = SceneObject::Create("BoxSelection owner")->AddComponent<BoxSelection>();
  box->SetMethod(BoxSelectionMethod::Vertex);
  Material* material = Material::Create(Shader::Find("Standard"));
  for (int i = 0; i < kMeshes; ++i) {
    SceneObject* object = SceneObject::Create("Ring");
    object->AddComponent<MeshFilter>()->SetSharedMesh(MakeRing(1.0f + 0.02f * static_cast<float>(i)));
    object->AddComponent<MeshRenderer>()->SetSharedMaterials({material});
  }
  scene.Tick();
  // 40 pixels square around the centre; the smallest ring is about 60 pixels from it.
  const Vector2 centre{pixels.x + pixels.width / 2, pixels.y + pixels.height / 2};
  std::size_t selected = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.MoveMouse(centre - Vector2{20, 20});
    scene.Tick();
    box->BeginSelect();
    scene.MoveMouse(centre + Vector2{20, 20});
    scene.Tick();
    state.ResumeTiming();
    box->EndSelect();
    state.PauseTiming();
    selected = scene.editor->Selection()->Objects().size();
    state.ResumeTiming();
  }
  state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK(BM_VertexBoxSelection100MeshesOf1000Vertices)->Unit(benchmark::kMillisecond);

}  // namespace
