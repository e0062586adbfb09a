// One frame of "Main" with 50 editable objects of about 2,000 triangles each (100k in all), each mirrored once by
// its modifier, one selected so that its outline and the move handle show: the CPU side on the recording back end
// (aim 10 ms) and the whole frame drawn offscreen at 1280 x 720 on the GL back end (aim 33 ms, read back so that
// the frame has finished), standing and while the selected object moves.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/editing_screen/PKMeshModifier.h"
#include "app/main_scene/MainScene.h"
#include "app/startup/Startup.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/PKFaceEditor.h"
#include "mesh_editors/PKFaceSelection.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/GlDevice.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/graphics/RecordingDevice.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/input/InputSystem.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

constexpr int kObjects = 50;
constexpr float kFrame = 1.0f / 30;

// "Main" loaded with the objects laid out on a grid in front of the camera; false when it did not come up or the
// mirror copies are missing.
bool LoadMainWithObjects(Tavrin::Testing::BenchEngine& engine, bool gl) {
  VornEngine::InputSystem::Install(engine.Engine());
  if (gl) {
    VornEngine::GraphicsDevices::Install(engine.Engine(), VornEngine::GlDevice::Offscreen());
  } else {
    VornEngine::GraphicsDevices::Install(engine.Engine(), std::make_shared<VornEngine::RecordingDevice>());
  }
  VornEngine::Screen::SetSimulated(1280, 720, 160);
  VornEngine::SceneManager::Register("Main", [] { Tavrin::BuildMainScene(); });
  VornEngine::SceneManager::LoadScene("Main");
  for (int i = 0; i < 5; ++i) engine.Engine().Tick(kFrame);
  auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  if (!editor) return false;
  VornEngine::SceneObject* first = nullptr;
  for (int i = 0; i < kObjects; ++i) {
    // 32 x 32 quads: 2,048 triangles.
    VornEngine::SceneObject* object =
        Plykit::CreateMeshObject(Plykit::ShapeGenerator::Torus(Plykit::PivotLocation::Center, 32, 32, 0.4f, 0.15f),
                                 "Torus " + std::to_string(i))
            ->SceneObject();
    object->Transform()->SetPosition({static_cast<float>(i % 10) - 4.5f, 0, static_cast<float>(i / 10) * 1.2f});
    object->AddComponent<Arbelt::PlykitIntegration::PKMesh>();
    object->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
    object->AddComponent<Tavrin::PKMeshModifier>()->SetValuesNextFrame(true, true, true, true, false, false);
    if (!first) first = object;
  }
  for (int i = 0; i < 3; ++i) engine.Engine().Tick(kFrame);
  editor->Selection()->SetActiveObject(first);
  for (int i = 0; i < 3; ++i) engine.Engine().Tick(kFrame);
  return first->GetComponent<Tavrin::PKMeshModifier>()->mirrorObjects.size() == 1;
}

void BM_MainFrameRecording(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(&Tavrin::Startup::RegisterAll);
  if (!LoadMainWithObjects(engine, false)) {
    state.SkipWithError("Main did not come up with the mirrored objects");
    return;
  }
  for (auto _ : state) engine.Engine().Tick(kFrame);
}
BENCHMARK(BM_MainFrameRecording)->Unit(benchmark::kMillisecond);

void BM_MainFrameGl(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(&Tavrin::Startup::RegisterAll);
  if (!LoadMainWithObjects(engine, true)) {
    state.SkipWithError("Main did not come up with the mirrored objects");
    return;
  }
  for (auto _ : state) {
    engine.Engine().Tick(kFrame);
    benchmark::DoNotOptimize(VornEngine::RenderTexture::ScreenTarget().CpuPixels().Colors.data());
  }
}
BENCHMARK(BM_MainFrameGl)->Unit(benchmark::kMillisecond);

// The same frame while the selected object moves a little each frame, as under a handle drag: what it casts
// changes, so the shadow map is drawn again every frame.
void BM_MainFrameGlMoving(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(&Tavrin::Startup::RegisterAll);
  if (!LoadMainWithObjects(engine, true)) {
    state.SkipWithError("Main did not come up with the mirrored objects");
    return;
  }
  auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  VornEngine::Transform* moved = editor->Selection()->ActiveGameObject()->Transform();
  const VornEngine::Vector3 start = moved->Position();
  int frame = 0;
  for (auto _ : state) {
    moved->SetPosition(start + VornEngine::Vector3{0, 0.01f * static_cast<float>(++frame % 50), 0});
    engine.Engine().Tick(kFrame);
    benchmark::DoNotOptimize(VornEngine::RenderTexture::ScreenTarget().CpuPixels().Colors.data());
  }
}
BENCHMARK(BM_MainFrameGlMoving)->Unit(benchmark::kMillisecond);

// One editable torus of 400 x 250 quads (100,000 faces) in face mode, 1,000 of its faces selected so that its wire
// and the highlight show, moved by the face editor a little each frame as a handle drag moves it. The frame on the
// GL back end, read back (aim 33 ms), and its CPU side on the recording back end (aim 8 ms, the element editors' drag
// frame).
void FaceDragOnALargeMesh(benchmark::State& state, bool gl) {
  Tavrin::Testing::BenchEngine engine(&Tavrin::Startup::RegisterAll);
  VornEngine::InputSystem::Install(engine.Engine());
  VornEngine::GraphicsDevices::Install(engine.Engine(), gl ? std::shared_ptr<VornEngine::IGraphicsDevice>(
                                                                 VornEngine::GlDevice::Offscreen())
                                                           : std::make_shared<VornEngine::RecordingDevice>());
  VornEngine::Screen::SetSimulated(1280, 720, 160);
  VornEngine::SceneManager::Register("Main", [] { Tavrin::BuildMainScene(); });
  VornEngine::SceneManager::LoadScene("Main");
  for (int i = 0; i < 5; ++i) engine.Engine().Tick(kFrame);
  auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  auto* tool = Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>();
  if (!editor || !tool) {
    state.SkipWithError("Main did not come up");
    return;
  }
  Plykit::PolyMeshComponent* mesh = Plykit::CreateMeshObject(
      Plykit::ShapeGenerator::Torus(Plykit::PivotLocation::Center, 400, 250, 1.5f, 0.5f), "Torus");
  VornEngine::SceneObject* object = mesh->SceneObject();
  object->AddComponent<Arbelt::PlykitIntegration::PKMesh>();
  object->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  for (int i = 0; i < 3; ++i) engine.Engine().Tick(kFrame);
  editor->Selection()->SetActiveObject(object);
  tool->SetMode(Arbelt::DeDudaziv::PlykitToolMode::Face);
  for (int i = 0; i < 3; ++i) engine.Engine().Tick(kFrame);
  auto* faces = VornEngine::FindFirst<Arbelt::PlykitIntegration::PKFaceEditor>();
  if (!faces || mesh->Mesh().FaceCount() != 100000) {
    state.SkipWithError("no face editor over the torus of 100,000 faces");
    return;
  }
  Arbelt::PlykitIntegration::PKFaceSelection* selection = faces->FaceSelection();
  selection->BeginChange();
  for (int face = 0; face < 1000; ++face) selection->Add(*mesh, face * 97);
  selection->EndChange();
  for (int i = 0; i < 3; ++i) engine.Engine().Tick(kFrame);
  faces->BeginMove();
  for (auto _ : state) {
    faces->SetPosition(faces->Position() + VornEngine::Vector3(0, 0.001f, 0));
    engine.Engine().Tick(kFrame);
    if (gl) benchmark::DoNotOptimize(VornEngine::RenderTexture::ScreenTarget().CpuPixels().Colors.data());
  }
  faces->EndMove();
}
BENCHMARK_CAPTURE(FaceDragOnALargeMesh, Gl, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FaceDragOnALargeMesh, Recording, false)->Unit(benchmark::kMillisecond);

}  // namespace
