// The render button's cost at 1920 x 1080 on the offscreen GL device (llvmpipe in CI): the render camera renders the
// editing scene (lit cubes, the default record) into a new target, the image is read back into an RGB texture,
// encoded as an RGB PNG and written as "export.png" into the emptied export folder; the share sheet is the recording
// one. Aim: 1 s. Run with LIBGL_ALWAYS_SOFTWARE=1.

#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "app/documents/BuildRenderSettingsPanel.h"
#include "app/documents/RegisterDocumentsTypes.h"
#include "app/documents/UIRenderSettings.h"
#include "core/ExposeToEditor.h"
#include "mesh/PKShapeGenerator.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Services.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GlDevice.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/PostProcessProfile.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace Tavrin;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

constexpr float kFrame = 1.0f / 60;

// The render panel over a few editable cubes and a sun, as the render workspace has them.
UIRenderSettings* BuildScene() {
  for (int i = 0; i < 5; ++i) {
    SceneObject* cube =
        Arbelt::PlykitIntegration::PKShapeGenerator::CreateShape(Arbelt::PlykitIntegration::PKShapeType::Cube);
    cube->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
    cube->Transform()->SetPosition({static_cast<float>(i) * 1.5f - 3.0f, 0, 0});
  }
  UI::Canvas* canvas = UI::UIFactory::CreateCanvas();
  auto* menu = SceneObject::Create("PostEffectMenu")->AddComponent<UI::RectTransform>();
  menu->SetParent(canvas->Transform(), false);
  auto* preview = SceneObject::Create("RenderPreview")->AddComponent<UI::RectTransform>();
  preview->SetParent(canvas->Transform(), false);
  UIRenderSettings* panel = BuildRenderSettingsPanel(*menu->SceneObject(), *preview->SceneObject());
  panel->RenderCamera = SceneObject::Create("Render Camera")->AddComponent<VornEngine::Camera>();
  auto* sun = SceneObject::Create("Sun")->AddComponent<VornEngine::Light>();
  sun->SetType(VornEngine::LightType::Directional);
  panel->directionalLight = sun;
  panel->ppVolume = SceneObject::Create("Volume")->AddComponent<VornEngine::PostProcessVolume>();
  panel->ppVolume->SetSharedProfile(VornEngine::DataAsset::Create<VornEngine::PostProcessProfile>());
  return panel;
}

void RenderToFileAt1920x1080(benchmark::State& state) {
  Testing::BenchEngine engine(&Tavrin::RegisterDocumentsTypes);
  try {
    VornEngine::GraphicsDevices::Install(engine.Engine(), VornEngine::GlDevice::Offscreen());
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  Device::Services::InstallRecordingFakes();
  UIRenderSettings* panel = BuildScene();
  engine.Engine().Tick(kFrame);  // the panel starts and applies the default record
  UIRenderSettings::ppSettings.renderResolutionWidth = 1920;
  UIRenderSettings::ppSettings.renderResolutionHeight = 1080;
  for (auto _ : state) {
    panel->RenderToFile();  // the read-back waits for the render, the write for the file
    // The turn-off step of each render runs between the measured ones.
    state.PauseTiming();
    engine.Engine().Tick(kFrame);
    engine.Engine().Tick(kFrame);
    state.ResumeTiming();
  }
  // The file's size shows that a whole image was written.
  state.counters["png_bytes"] =
      static_cast<double>(std::filesystem::file_size(Device::AppFolders::Export() + "/export.png"));
  Device::Services::Uninstall();
}
BENCHMARK(RenderToFileAt1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
