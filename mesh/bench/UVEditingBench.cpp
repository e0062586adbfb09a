// The UV editor's frames over a grid of quads with four own vertices each, every face selected: one texture drag
// step (the handle moved, the coordinates rewritten and the faces' UVs refreshed), and one drag-preview repaint of
// the 2D UV view (every coordinate mapped through the handle's change and the layout drawn) on the offscreen GL
// context.

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "core/IOC.h"
#include "mesh/CustomUVEditorBuilder.h"
#include "mesh/PKTextureMoveTool.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/base/MeshSelection.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "modelling_tool/base/tests/NeutralPlykitTool.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/GlDevice.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::PlykitIntegration::MeshSelection;
using Arbelt::PlykitIntegration::PKMesh;
using VornEngine::Vector3;

struct SelectedGrid {
  // Manual UVs laying the grid over the unit square, as an unwrapped mesh's lie.
  SelectedGrid(int columns, int rows) : engine(Arbelt::PlykitIntegration::RegisterMeshTypes) {
    Plykit::PolyMesh poly = Arbelt::PlykitIntegration::Fixtures::Grid(columns, rows);
    std::vector<VornEngine::Vector2> uvs;
    for (const Vector3& p : poly.Positions()) uvs.emplace_back(p.x / columns, p.y / rows);
    for (const auto& face : poly.Faces()) face->SetManualUV(true);
    poly.SetTextures(std::move(uvs));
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

// A modelling tool in face mode whose current selection is the grid's.
class SelectedFacesTool : public Arbelt::DeDudaziv::Testing::NeutralPlykitTool {
 public:
  explicit SelectedFacesTool(std::shared_ptr<MeshSelection> selection) : m_selection(std::move(selection)) {}
  Arbelt::DeDudaziv::PlykitToolMode Mode() const override { return Arbelt::DeDudaziv::PlykitToolMode::Face; }
  bool HasSelection() override { return true; }
  Selection CurrentSelection() const override { return m_selection; }

 private:
  std::shared_ptr<MeshSelection> m_selection;
};

void BM_UVViewDragPreviewRepaint20kFaces(benchmark::State& state) {
  SelectedGrid grid(200, 100);
  auto device = VornEngine::GlDevice::Offscreen();
  if (!device) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  VornEngine::GraphicsDevices::Install(grid.engine.Engine(), device);
  VornEngine::Screen::SetSimulated(1024, 768, 400);
  auto selection = std::make_shared<MeshSelection>(grid.selection);
  SelectedFacesTool tool(selection);
  Arbelt::QvCommon::IOC::Register<Arbelt::DeDudaziv::IPlykitTool>(&tool);
  VornEngine::UI::UIFactory::CreateEventSystem();
  auto* editor = Arbelt::PlykitIntegration::CustomUVEditorBuilder::Build(*VornEngine::UI::UIFactory::CreateCanvas(),
                                                                          nullptr, nullptr, nullptr);
  grid.engine.Engine().Tick(1.0f / 30);
  grid.engine.Engine().Tick(1.0f / 30);
  // The selection's box (the unit square, 512 × 512 in the handle frame) halved and turned: the preview rescales
  // every coordinate.
  const Arbelt::PlykitIntegration::UVHandleSizeChange change({256, 256}, {512, 512}, 0, {256, 256}, {256, 256}, 30,
                                                             {0, 0});
  for (auto _ : state) {
    editor->UVHandleSizeChanging(change);
    // One repaint a frame, as in the app: the frame lets the immediate primitives' meshes be reused.
    state.PauseTiming();
    grid.engine.Engine().Tick(1.0f / 30);
    state.ResumeTiming();
  }
  Arbelt::QvCommon::IOC::Unregister<Arbelt::DeDudaziv::IPlykitTool>(
      static_cast<const Arbelt::DeDudaziv::IPlykitTool*>(&tool));
}
BENCHMARK(BM_UVViewDragPreviewRepaint20kFaces)->Unit(benchmark::kMillisecond);

}  // namespace
