// One drag step of the UV window's move handle over 10,000 selected manual faces (a 100 × 100 grid of quads with
// four own vertices each): the offset written into every moved coordinate and the mesh's UVs rebuilt.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "mesh/ManualUVEditor.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh/tests/FakePlykitTool.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "platform/engine/SceneObject.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::PlykitIntegration::ManualUVEditor;
using Arbelt::PlykitIntegration::MeshSelection;
using Arbelt::PlykitIntegration::PKMesh;
using VornEngine::Vector3;

void BM_ManualUVMoveStep(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Arbelt::PlykitIntegration::RegisterMeshTypes);
  Arbelt::PlykitIntegration::Testing::FakePlykitTool tool;
  Plykit::PolyMesh grid = Arbelt::PlykitIntegration::Fixtures::Grid(100, 100);
  for (const auto& face : grid.Faces()) face->SetManualUV(true);
  PKMesh* mesh = Plykit::CreateMeshObject(std::move(grid), "Grid")->SceneObject()->AddComponent<PKMesh>();
  auto* editor = VornEngine::SceneObject::Create("PlykitTool")->AddComponent<ManualUVEditor>();

  std::vector<int> all(10000);
  for (int i = 0; i < 10000; ++i) all[i] = i;
  auto selection = std::make_shared<MeshSelection>();
  selection->SetFaces(*mesh, all);
  tool.SwitchMode(Arbelt::DeDudaziv::PlykitToolMode::Face);
  tool.Select(selection);

  editor->BeginMove();
  const Vector3 start = editor->PivotPoint()->Position();
  float step = 0;
  for (auto _ : state) {
    step += 0.01f;
    editor->PivotPoint()->SetPosition(start + Vector3(step, step, 0));
    editor->Move();
  }
}
BENCHMARK(BM_ManualUVMoveStep)->Unit(benchmark::kMillisecond);

}  // namespace
