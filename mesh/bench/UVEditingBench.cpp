// The UV editor's frames over a grid of quads with four own vertices each, every face selected: one texture drag
// step (the handle moved, the coordinates rewritten and the faces' UVs refreshed).

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "app/startup/Startup.h"
#include "mesh/PKTextureMoveTool.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/base/MeshSelection.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "platform/engine/SceneObject.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::PlykitIntegration::MeshSelection;
using Arbelt::PlykitIntegration::PKMesh;
using VornEngine::Vector3;

struct SelectedGrid {
  SelectedGrid(int columns, int rows) : engine(Tavrin::Startup::RegisterAll) {
    Plykit::PolyMesh poly = Arbelt::PlykitIntegration::Fixtures::Grid(columns, rows);
    Plykit::PolyMeshComponent* package = Plykit::CreateMeshObject(std::move(poly), "Grid");
    mesh = package->SceneObject()->AddComponent<PKMesh>();
    std::vector<int> all(columns * rows);
    std::iota(all.begin(), all.end(), 0);
    selection.SetFaces(*mesh, all);
  }

  Tavrin::Testing::BenchEngine engine;
  PKMesh* mesh = nullptr;
  MeshSelection selection;
};

void BM_TextureMoveDragStep10kFaces(benchmark::State& state) {
  SelectedGrid grid(100, 100);
  Arbelt::PlykitIntegration::PKTextureMoveTool tool;
  tool.BeginDrag(grid.selection, {0, 0, 0}, VornEngine::Quaternion::identity);
  float x = 0;
  for (auto _ : state) {
    x += 0.01f;
    tool.Drag({x, 0, 0}, VornEngine::Quaternion::identity, Vector3::one);
  }
  tool.EndDrag(false);
}
BENCHMARK(BM_TextureMoveDragStep10kFaces)->Unit(benchmark::kMillisecond);

}  // namespace
