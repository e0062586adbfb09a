// One tap or drag frame and one command over a grid of 100,000 quads with four own vertices each, seen whole by a
// camera: the picks of the element editors, the undo snapshot round trip, the wire overlay's line mesh and the OBJ
// text of the grid.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/startup/Startup.h"
#include "mesh/ModelCustom.h"
#include "mesh/ObjExporterCustom.h"
#include "mesh/PKUtility.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/MeshCollider.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::PlykitIntegration::PKMesh;
using Arbelt::PlykitIntegration::PKUtility;
using VornEngine::Vector3;

constexpr int kColumns = 400;
constexpr int kRows = 250;

struct GridScene {
  GridScene() : engine(Tavrin::Startup::RegisterAll) {
    std::vector<Vector3> positions;
    Plykit::FaceList faces;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        const int first = static_cast<int>(positions.size());
        const float x = static_cast<float>(c) - kColumns / 2, y = static_cast<float>(r) - kRows / 2;
        positions.insert(positions.end(), {{x, y, 0}, {x, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y, 0}});
        faces.push_back(Plykit::Face::CreateDefault(Plykit::QuadIndexes(first, first + 1, first + 2, first + 3)));
      }
    Plykit::PolyMesh poly;
    auto groups = Plykit::GroupByPosition(positions);
    poly.Rebuild(std::move(positions), std::move(faces), std::nullopt, std::move(groups));
    Plykit::PolyMeshComponent* package = Plykit::CreateMeshObject(std::move(poly), "Grid");
    mesh = package->SceneObject()->AddComponent<PKMesh>();
    mesh->SceneObject()->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh->Mesh());
    camera = VornEngine::SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
    camera->Transform()->SetPosition({0, 0, -300});
  }

  Vector3 Centre() const { return {camera->PixelWidth() / 2.0f + 0.5f, camera->PixelHeight() / 2.0f + 0.5f, 0}; }

  Tavrin::Testing::BenchEngine engine;
  PKMesh* mesh = nullptr;
  VornEngine::Camera* camera = nullptr;
};

void BM_TapPickObjectsThenFace(benchmark::State& state) {
  GridScene scene;
  for (auto _ : state) {
    const Vector3 pointer = scene.Centre();
    std::vector<VornEngine::Ref<VornEngine::SceneObject>> objects;
    for (auto* object : PKUtility::PickObjects(*scene.camera, {pointer.x, pointer.y}, false))
      objects.emplace_back(object);
    benchmark::DoNotOptimize(PKUtility::PickFace(*scene.camera, pointer, objects, false));
  }
}
BENCHMARK(BM_TapPickObjectsThenFace)->Unit(benchmark::kMillisecond);

void BM_TapPickEdge(benchmark::State& state) {
  GridScene scene;
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>> objects{scene.mesh->SceneObject()};
  for (auto _ : state)
    benchmark::DoNotOptimize(PKUtility::PickEdge(*scene.camera, scene.Centre(), 80, objects, true));
}
BENCHMARK(BM_TapPickEdge)->Unit(benchmark::kMillisecond);

void BM_TapPickVertex(benchmark::State& state) {
  GridScene scene;
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>> objects{scene.mesh->SceneObject()};
  Plykit::SceneSelection selection;
  for (auto _ : state)
    benchmark::DoNotOptimize(PKUtility::PickVertex(*scene.camera, scene.Centre(), 80, objects, true, selection));
}
BENCHMARK(BM_TapPickVertex)->Unit(benchmark::kMillisecond);

void BM_UndoStateRoundTrip(benchmark::State& state) {
  GridScene scene;
  for (auto _ : state) scene.mesh->SetState(*scene.mesh->GetState(true));
}
BENCHMARK(BM_UndoStateRoundTrip)->Unit(benchmark::kMillisecond);

void BM_EdgeMesh(benchmark::State& state) {
  GridScene scene;
  VornEngine::Mesh* lines = VornEngine::Mesh::Create();
  scene.mesh->BuildEdgeMesh(lines, VornEngine::Color::white, false);
  const bool positionsOnly = state.range(0) != 0;
  for (auto _ : state) scene.mesh->BuildEdgeMesh(lines, VornEngine::Color::white, positionsOnly);
}
BENCHMARK(BM_EdgeMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ObjTextOfTheGrid(benchmark::State& state) {
  GridScene scene;
  std::vector<Arbelt::PlykitIntegration::ModelCustom> models{
      Arbelt::PlykitIntegration::ModelCustom("Grid", *scene.mesh->PlykitMesh(), true)};
  for (auto _ : state) {
    std::string obj, mtl;
    std::vector<Arbelt::PlykitIntegration::ExportedTexture> textures;
    Arbelt::PlykitIntegration::ObjExporterCustom::Export("Grid", models, true, obj, mtl, textures);
    benchmark::DoNotOptimize(obj.data());
  }
}
BENCHMARK(BM_ObjTextOfTheGrid)->Unit(benchmark::kMillisecond);

}  // namespace
