// The UV window's drawing of one selected mesh with 50,000 texture coordinates (a 125 × 100 grid of quads with four
// own vertices each, 50,000 edges) in vertex mode: the full rebuild after a selection or mode change, and the
// positions-only push of every drag step.

#include <benchmark/benchmark.h>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RegisterCoreRenderingTypes.h"
#include "core/RuntimeCameraWindow.h"
#include "mesh/model/PKMesh.h"
#include "mesh/uv_window/ManualUVRenderer.h"
#include "mesh/uv_window/RegisterMeshUVWindowTypes.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "platform/engine/SceneObject.h"
#include "platform/plykit/ShapeObjects.h"
#include "scene_view/base/IMeshesCache.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/RenderMeshesBatch.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::PlykitIntegration::ManualUVRenderer;
using Arbelt::PlykitIntegration::PKMesh;

struct UVScene {
  UVScene()
      : engine([] {
          Arbelt::PlykitIntegration::RegisterMeshUVWindowTypes();
          Arbelt::QvCommon::RegisterCoreRenderingTypes();
        }) {
    Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
    Plykit::PolyMesh grid = Arbelt::PlykitIntegration::Fixtures::Grid(125, 100);
    for (const auto& face : grid.Faces()) face->SetManualUV(true);
    PKMesh* mesh = Plykit::CreateMeshObject(std::move(grid), "Grid")->SceneObject()->AddComponent<PKMesh>();
    renderer = VornEngine::SceneObject::Create("UVRenderers")->AddComponent<ManualUVRenderer>();
    std::vector<VornEngine::Vector2> uv = mesh->Textures();
    renderer->SetIsSelected(std::vector<bool>(uv.size(), false));
    renderer->SetUV(std::move(uv));
    renderer->SetEdges(mesh->Edges());
    renderer->SetFaces(mesh->Faces());
    renderer->SetMode(ManualUVRenderer::RenderMode::Vertex);
    renderer->Refresh(false, false);
  }

  // The timings mean something only when the meshes reach the window camera's cache.
  bool Drawn() const {
    auto* window = dynamic_cast<Arbelt::QvCommon::RuntimeCameraWindow*>(renderer->Window());
    Arbelt::QvCommon::IQvECamera* camera = window ? window->GetGraphicsCamera() : nullptr;
    if (!camera || !camera->MeshesCache()) return false;
    for (const auto& batch : camera->MeshesCache()->Batches())
      if (batch->Mesh == renderer->EdgesMesh()) return true;
    return false;
  }

  Tavrin::Testing::BenchEngine engine;
  ManualUVRenderer* renderer = nullptr;
};

void BM_ManualUVRendererFullRebuild(benchmark::State& state) {
  UVScene scene;
  if (!scene.Drawn()) state.SkipWithError("the renderer found no window camera");
  for (auto _ : state) scene.renderer->Refresh(false, false);
}
BENCHMARK(BM_ManualUVRendererFullRebuild)->Unit(benchmark::kMillisecond);

void BM_ManualUVRendererPositionsOnly(benchmark::State& state) {
  UVScene scene;
  if (!scene.Drawn()) state.SkipWithError("the renderer found no window camera");
  for (auto _ : state) scene.renderer->Refresh(true, false);
}
BENCHMARK(BM_ManualUVRendererPositionsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
