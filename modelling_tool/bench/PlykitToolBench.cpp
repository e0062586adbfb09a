// The modelling tool's steady costs: the idle input step of a frame (no allocation), an element command around a
// no-op action on a 100,000-face selection (two state snapshots, no rebuild), and the material slot under a ray
// against a 100,000-triangle mesh.

#include <benchmark/benchmark.h>

#include <vector>

#include "app/startup/Startup.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "modelling_tool/PlykitTool.h"
#include "modelling_tool/ui/RaycastHelper.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/bench_support/AllocationCount.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::DeDudaziv::PlykitTool;
using Arbelt::DeDudaziv::PlykitToolMode;
using Arbelt::PlykitIntegration::IMeshEditor;
using Arbelt::PlykitIntegration::MeshSelection;
using Arbelt::PlykitIntegration::PKMesh;
using VornEngine::SceneObject;

constexpr int kSide = 316;  // 99,856 quads

class BenchStudio : public Arbelt::QvCommon::QvStudio {
 public:
  void Build() { BuildUp(SceneObject()); }
};

// The tool with its late step callable on its own.
class SteppedTool : public PlykitTool {
 public:
  void Step() { OnLateUpdate(); }
};

// The editor runtime with its Scene window, the tool in face mode and a grid of about 100,000 quads, all selected.
class ToolScene {
 public:
  ToolScene() : m_engine(Tavrin::Startup::RegisterAll) {
    VornEngine::RegisterComponentType<BenchStudio, Arbelt::QvCommon::QvStudio>({.fullName = "Bench.BenchStudio"});
    VornEngine::RegisterComponentType<SteppedTool, PlykitTool>({.fullName = "Bench.SteppedTool"});
    SceneObject* runtime = SceneObject::Create("QvE");
    runtime->SetActive(false);
    auto* studio = runtime->AddComponent<BenchStudio>();
    runtime->AddComponent<Arbelt::QvCommon::QvEDeps>();
    runtime->SetActive(true);
    studio->Build();
    SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();
    auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
    SceneObject* object = SceneObject::Create("PlykitTool");
    object->Transform()->SetParent(editor->Root(), false);
    tool = object->AddComponent<SteppedTool>();
    // The step runs in full only over an active scene window.
    editor->ActivateWindow(editor->GetWindow(Arbelt::QvCommon::RuntimeWindowType::Scene));
    Frame();
    Plykit::PolyMeshComponent* grid =
        Plykit::CreateMeshObject(Arbelt::PlykitIntegration::Fixtures::Grid(kSide, kSide), "Grid");
    mesh = grid->SceneObject()->AddComponent<PKMesh>();
    tool->SetMode(PlykitToolMode::Face);
    std::vector<int> faces(static_cast<std::size_t>(grid->Mesh().FaceCount()));
    for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = static_cast<int>(i);
    auto selection = std::make_shared<MeshSelection>();
    selection->SetFaces(*mesh, faces);
    tool->SetSelection(selection);
    Frame();
  }
  void Frame() { m_engine.Engine().Tick(1.0f / 30); }

  SteppedTool* tool = nullptr;
  PKMesh* mesh = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_engine;
};

void IdleInputStep(benchmark::State& state) {
  ToolScene scene;
  if (!scene.tool->GetEditor() || !Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->ActiveWindow()) {
    state.SkipWithError("no active scene window");
    return;
  }
  scene.tool->Step();
  const long before = Tavrin::Testing::AllocationCount();
  for (auto _ : state) scene.tool->Step();
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(Tavrin::Testing::AllocationCount() - before),
                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(IdleInputStep);

void ElementCommandOnALargeSelection(benchmark::State& state) {
  ToolScene scene;
  for (auto _ : state) scene.tool->RunStateChangeAction([](IMeshEditor&) {}, "Nothing");
}
BENCHMARK(ElementCommandOnALargeSelection)->Unit(benchmark::kMillisecond);

void MaterialIndexUnderARay(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Tavrin::Startup::RegisterAll);
  Plykit::PolyMeshComponent* grid =
      Plykit::CreateMeshObject(Arbelt::PlykitIntegration::Fixtures::Grid(224, 224), "Grid");  // 100,352 triangles
  PKMesh* mesh = grid->SceneObject()->AddComponent<PKMesh>();
  benchmark::DoNotOptimize(mesh);
  const VornEngine::Bounds bounds = grid->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->Bounds();
  const VornEngine::Ray ray(bounds.center + VornEngine::Vector3{0.3f, 0.3f, -5}, {0, 0, 1});
  VornEngine::Ref<VornEngine::MeshRenderer> renderer;
  for (auto _ : state) benchmark::DoNotOptimize(Arbelt::DeDudaziv::RaycastHelper::GetMaterialIndex(ray, renderer));
}
BENCHMARK(MaterialIndexUnderARay)->Unit(benchmark::kMillisecond);

}  // namespace
