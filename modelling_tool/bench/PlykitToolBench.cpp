// The modelling tool's steady costs: the idle input step of a frame (no allocation), an element command around a
// no-op action on a 100,000-face selection (two state snapshots, no rebuild), the material slot under a ray
// against a 100,000-triangle mesh, the palette's set swap over 1,000 objects and its refresh of 256 entries, and the
// wire overlay's rebuild of a 100,000-face mesh; the whole Subdivide Smooth command on the 100,000-quad torus (load,
// one level, conversion, import, quads, over its frames) against the same work unpaced (bar: 1.2 times). Reported
// without a target: a boolean of two 8,064-triangle spheres.

#include <benchmark/benchmark.h>

#include <algorithm>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "generators/tests/CsgTestMeshes.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "modelling_tool/PlykitTool.h"
#include "modelling_tool/RegisterModellingToolTypes.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/bench/BenchTorus.h"
#include "modelling_tool/ui/RaycastHelper.h"
#include "modelling_tool/ui/WireframeMesh.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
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
constexpr int kTorusQuads = Tavrin::Bench::kTorusAround * Tavrin::Bench::kTorusAcross;

class BenchStudio : public Arbelt::QvCommon::QvStudio {
 public:
  void Build() { BuildUp(SceneObject()); }
};

// The tool with its late step callable on its own.
class SteppedTool : public PlykitTool {
 public:
  void Step() { OnLateUpdate(); }
  // The Subdivide Smooth command's work in one call: the waits between frames passed over.
  void SubdivideSmoothUnpaced() {
    Arbelt::QvCommon::Toast::StartLongRunningTask();
    CatmullClarkSubdivide(1).RunToEnd();
    Arbelt::QvCommon::Toast::EndLongRunningTask();
  }
};

// The editor runtime with its Scene window, the toast strip and the tool.
class ToolRuntime {
 public:
  ToolRuntime() : m_engine(Arbelt::DeDudaziv::RegisterModellingToolTypes) {
    VornEngine::RegisterComponentType<BenchStudio, Arbelt::QvCommon::QvStudio>({.fullName = "Bench.BenchStudio"});
    VornEngine::RegisterComponentType<SteppedTool, PlykitTool>({.fullName = "Bench.SteppedTool"});
    SceneObject* runtime = SceneObject::Create("QvE");
    runtime->SetActive(false);
    auto* studio = runtime->AddComponent<BenchStudio>();
    runtime->AddComponent<Arbelt::QvCommon::QvEDeps>();
    runtime->SetActive(true);
    studio->Build();
    SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();
    SceneObject::Create("Toast")->AddComponent<Arbelt::QvCommon::Toast>();
    editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
    SceneObject* object = SceneObject::Create("PlykitTool");
    object->Transform()->SetParent(editor->Root(), false);
    tool = object->AddComponent<SteppedTool>();
    // The step runs in full only over an active scene window.
    editor->ActivateWindow(editor->GetWindow(Arbelt::QvCommon::RuntimeWindowType::Scene));
    Frame();
  }
  void Frame() { m_engine.Engine().Tick(1.0f / 30); }
  void Select(const std::vector<SceneObject*>& objects) {
    editor->Selection()->Select(objects.front(), Arbelt::QvCommon::ObjectArray(objects.begin(), objects.end()));
  }

  Arbelt::QvCommon::IQvE* editor = nullptr;
  SteppedTool* tool = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_engine;
};

// The runtime with the tool in face mode and a grid of about 100,000 quads, all selected.
class ToolScene : public ToolRuntime {
 public:
  ToolScene() {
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

  PKMesh* mesh = nullptr;
};

double SecondsOf(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A registered editable object drawing the mesh.
PKMesh* EditableObject(const char* name, VornEngine::Mesh* mesh) {
  SceneObject* object = SceneObject::Create(name);
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials({VornEngine::Material::GetDefaultMaterial()});
  PKMesh* editable = object->AddComponent<PKMesh>();
  object->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  return editable;
}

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
  Tavrin::Testing::BenchEngine engine(Arbelt::DeDudaziv::RegisterModellingToolTypes);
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

void SubdivideSmoothCommand(benchmark::State& state) {
  ToolRuntime scene;
  const Tavrin::Bench::Torus torus = Tavrin::Bench::MakeTorus();
  int frames = 0, slowFrames = 0;
  int faces = 0;
  double unpaced = 0, paced = 0, longestFrame = 0;
  // Both forms over the same torus: `paced_over_work` (bar 1.2) is the command's wall time over its work alone;
  // `longest_frame_ms` the longest frame of the paced run, for which the panel stands still (bar: about the frame
  // budget, 14 ms, plus one step of work); `slow_frames` how many frames took longer than 20 ms (bar 0).
  const auto place = [&] {
    PKMesh* mesh = EditableObject("Torus", Tavrin::Bench::MakeEngineMesh(torus, true));
    scene.Select({mesh->SceneObject()});
    // Drawn once, as an object is on screen before its command runs: the first frame of a new object is no frame
    // of the command.
    scene.Frame();
    return mesh;
  };
  const auto clear = [&](PKMesh* mesh) {
    faces = mesh->PlykitMesh()->Mesh().FaceCount();
    VornEngine::Object::DestroyImmediate(mesh->SceneObject());
    scene.editor->Undo()->Purge();
  };
  for (auto _ : state) {
    state.PauseTiming();
    PKMesh* mesh = place();
    unpaced = SecondsOf([&] { scene.tool->SubdivideSmoothUnpaced(); });
    clear(mesh);
    if (faces != 4 * kTorusQuads) break;
    mesh = place();
    state.ResumeTiming();
    paced = SecondsOf([&] {
      scene.tool->CatmullClark(1);
      for (frames = 0; Arbelt::QvCommon::Toast::LongRunningTaskRunning() && frames < 1000000; ++frames) {
        const double frame = SecondsOf([&] { scene.Frame(); });
        longestFrame = std::max(longestFrame, frame);
        slowFrames += frame > 0.020;
      }
    });
    state.PauseTiming();
    clear(mesh);
    state.ResumeTiming();
  }
  if (faces != 4 * kTorusQuads) state.SkipWithError(("the torus has " + std::to_string(faces) + " faces").c_str());
  state.counters["frames"] = frames;
  state.counters["unpaced_s"] = unpaced;
  state.counters["paced_over_work"] = paced / unpaced;
  state.counters["longest_frame_ms"] = longestFrame * 1000;
  state.counters["slow_frames"] = slowFrames;
}
BENCHMARK(SubdivideSmoothCommand)->Unit(benchmark::kSecond)->Iterations(1);

// A minus B, with B the same sphere turned 20 degrees about (1, 1, 1) / sqrt(3) and moved by (0.6, 0.2, 0.1).
void BooleanOperatorNewOfTwoSpheres(benchmark::State& state) {
  ToolRuntime scene;
  bool refused = false;
  for (auto _ : state) {
    state.PauseTiming();
    PKMesh* a = EditableObject("A", Tavrin::Testing::MakeSphereMesh(64));
    PKMesh* b = EditableObject("B", Tavrin::Testing::MakeSphereMesh(64));
    b->Transform()->SetPosition({0.6f, 0.2f, 0.1f});
    b->Transform()->SetRotation(VornEngine::Quaternion::AngleAxis(20.0f, VornEngine::Vector3(1, 1, 1).Normalized()));
    scene.Select({b->SceneObject(), a->SceneObject()});
    state.ResumeTiming();
    scene.tool->BooleanOperatorNew(Arbelt::DeDudaziv::BooleanOperation::Subtract);
    state.PauseTiming();
    refused = refused || b->SceneObject()->ActiveInHierarchy();
    VornEngine::Object::DestroyImmediate(a->SceneObject());
    VornEngine::Object::DestroyImmediate(b->SceneObject());
    scene.editor->Undo()->Purge();
    state.ResumeTiming();
  }
  if (refused) state.SkipWithError("the boolean was refused");
}
BENCHMARK(BooleanOperatorNewOfTwoSpheres)->Unit(benchmark::kMillisecond);
void PaletteSwapOverAThousandObjects(benchmark::State& state) {
  ToolScene scene;
  auto* palette = SceneObject::Create("MaterialPalette")->AddComponent<Arbelt::DeDudaziv::MaterialPalette>();
  std::vector<VornEngine::Material*> entries;
  for (int i = 0; i < 4; ++i) {
    entries.push_back(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
    palette->Materials.emplace_back(entries.back());
  }
  palette->RefreshMaterials();
  for (int i = 0; i < 1000; ++i) {
    SceneObject* object = SceneObject::Create("Slots");
    object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials(entries);
    object->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  }
  scene.Frame();
  int mode = 0;
  // Between the modelling set and the entries, so every slot changes each time.
  for (auto _ : state) palette->SwitchBasedOnMode(mode = 5 - mode);
}
BENCHMARK(PaletteSwapOverAThousandObjects)->Unit(benchmark::kMillisecond);

void PaletteRefreshOf256Entries(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Arbelt::DeDudaziv::RegisterModellingToolTypes);
  auto* palette = SceneObject::Create("MaterialPalette")->AddComponent<Arbelt::DeDudaziv::MaterialPalette>();
  for (int i = 0; i < 256; ++i)
    palette->Materials.emplace_back(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
  palette->RefreshMaterials();
  for (auto _ : state) palette->RefreshMaterials();
}
BENCHMARK(PaletteRefreshOf256Entries)->Unit(benchmark::kMicrosecond);

void WireframeOfAHundredThousandFaces(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Arbelt::DeDudaziv::RegisterModellingToolTypes);
  Plykit::PolyMeshComponent* grid =
      Plykit::CreateMeshObject(Arbelt::PlykitIntegration::Fixtures::Grid(kSide, kSide), "Grid");
  PKMesh* mesh = grid->SceneObject()->AddComponent<PKMesh>();
  Arbelt::DeDudaziv::WireframeMesh::CreateChild(grid->SceneObject(), "Wireframe", 18, false);
  // Leaving element editing rebuilds the whole line mesh and its colour caches.
  for (auto _ : state) mesh->RaiseUnselected();
}
BENCHMARK(WireframeOfAHundredThousandFaces)->Unit(benchmark::kMillisecond);

}  // namespace
