// Frame costs of the GL back end on llvmpipe: a 100k-triangle "Standard" mesh drawn into a 1280 x 720 offscreen
// target, as it stands and with every vertex replaced each frame (sculpting), its shadow pass, and post-processing's
// image passes at 1920 x 1080 (bloom, grading and vignette; all eight effects). Run with LIBGL_ALWAYS_SOFTWARE=1.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraRenderInfo.h"
#include "platform/graphics/DirectionalShadows.h"
#include "platform/graphics/GlDevice.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialSnapshot.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PostProcessLayer.h"
#include "platform/graphics/PostProcessProfile.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/graphics/RenderTexture.h"

namespace {

using namespace VornEngine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kCells = 224;  // 224 x 224 quads: 100,352 triangles on 50,625 vertices

// A headless engine drawing through the offscreen GL device, on a throw-away data folder.
class GlBenchEngine {
 public:
  GlBenchEngine() {
    m_folder = std::filesystem::temp_directory_path() / ("tavrin-gl-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    setenv("TAVRIN_DATA_DIR", m_folder.c_str(), 1);
    Debug::SetStderrEnabled(false);
    VornEngine::RegisterGraphicsTypes();
    m_engine = std::make_unique<Engine>();
    device = GlDevice::Offscreen();
    GraphicsDevices::Install(*m_engine, device);
  }
  ~GlBenchEngine() {
    m_engine.reset();
    device.reset();
    std::filesystem::remove_all(m_folder);
  }

  std::shared_ptr<GlDevice> device;

 private:
  std::filesystem::path m_folder;
  std::unique_ptr<Engine> m_engine;
};

// A rippled sheet facing the camera, wound clockwise toward it.
std::vector<Vector3> Sheet(float phase) {
  std::vector<Vector3> vertices;
  vertices.reserve((kCells + 1) * (kCells + 1));
  for (int j = 0; j <= kCells; ++j) {
    for (int i = 0; i <= kCells; ++i) {
      float x = static_cast<float>(i) / kCells * 4 - 2;
      float y = static_cast<float>(j) / kCells * 4 - 2;
      vertices.push_back({x, y, 0.1f * std::sin(3 * x + phase) * std::cos(3 * y)});
    }
  }
  return vertices;
}

Mesh* SheetMesh() {
  Mesh* mesh = Mesh::Create();
  mesh->MarkDynamic();
  mesh->SetVertices(Sheet(0));
  std::vector<int> triangles;
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      int a = j * (kCells + 1) + i, b = a + kCells + 1;
      for (int index : {a, b, b + 1, a, b + 1, a + 1}) triangles.push_back(index);
    }
  }
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  return mesh;
}

void RenderFrame(GlDevice& device, RenderTexture& target, Mesh& mesh, Material& material) {
  device.BeginFrame();
  CameraRenderInfo info;
  info.view = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Translate({0, 0, 4});  // the camera at z = -4
  info.projection = Matrix4x4::Perspective(60, static_cast<float>(kWidth) / kHeight, 0.3f, 100);
  info.target = &target;
  info.viewport = Rect{0, 0, kWidth, kHeight};
  device.BeginCamera(info);
  device.SetRenderTarget(target, target);
  device.SetViewport(info.viewport);
  device.Clear(true, true, Color::gray);
  DrawCommand command;
  command.mesh = &mesh;
  command.meshVersion = mesh.Version();
  command.material = &material;
  command.shader = material.Shader();
  command.values = MaterialSnapshot::Take(material, nullptr);
  device.Draw(command);
  device.EndCamera();
  device.EndFrame();
  glFinish();  // the frame is done when the rasteriser is, not when the calls are queued
}

struct Scene {
  RenderTexture* target = RenderTexture::Create(kWidth, kHeight, 24);
  Mesh* mesh = SheetMesh();
  Material* material = Material::GetDefaultMaterial();

  Scene() {
    SceneObject* sun = SceneObject::Create("Sun");
    sun->Transform()->SetRotation(Quaternion::Euler(30, 20, 0));
    sun->AddComponent<Light>()->SetType(LightType::Directional);
  }
};

void GlStandardMesh100kTrianglesAt1280x720(benchmark::State& state) {
  GlBenchEngine engine;
  Scene scene;
  RenderFrame(*engine.device, *scene.target, *scene.mesh, *scene.material);
  for (auto _ : state) RenderFrame(*engine.device, *scene.target, *scene.mesh, *scene.material);
}
BENCHMARK(GlStandardMesh100kTrianglesAt1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

void GlStandardMesh100kTrianglesSculptedEachFrame(benchmark::State& state) {
  GlBenchEngine engine;
  Scene scene;
  RenderFrame(*engine.device, *scene.target, *scene.mesh, *scene.material);
  float phase = 0;
  for (auto _ : state) {
    phase += 0.1f;
    scene.mesh->SetVertices(Sheet(phase));
    RenderFrame(*engine.device, *scene.target, *scene.mesh, *scene.material);
  }
}
BENCHMARK(GlStandardMesh100kTrianglesSculptedEachFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A camera render's shadow pass: planning the map of a Soft light (2048 texels) from the scene, then drawing the
// 100k-triangle sheet into it; the sheet also receives.
void GlShadowPass100kTriangles(benchmark::State& state) {
  GlBenchEngine engine;
  Scene scene;
  SceneObject* sheet = SceneObject::Create("Sheet");
  sheet->AddComponent<MeshFilter>()->SetSharedMesh(scene.mesh);
  sheet->AddComponent<MeshRenderer>()->SetSharedMaterial(scene.material);
  SceneObject* sun = SceneObject::Create("Shadowing sun");
  sun->Transform()->SetRotation(Quaternion::Euler(30, 20, 0));
  auto* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetShadows(LightShadows::Soft);
  SceneObject* eye = SceneObject::Create("Camera");
  eye->Transform()->SetPosition({0, 0, -4});
  auto* camera = eye->AddComponent<Camera>();
  camera->SetTargetTexture(scene.target);
  auto pass = [&] {
    std::optional<ShadowPass> shadows = DirectionalShadows::Plan(*camera);
    if (shadows) engine.device->RenderShadows(*shadows);
    glFinish();
    return shadows.has_value();
  };
  if (!pass()) {
    state.SkipWithError("the sheet casts no shadow map");
    return;
  }
  // The device keeps a map while nothing that casts into it changed, so each round turns the sun a little: every
  // round plans and draws the whole map.
  int round = 0;
  for (auto _ : state) {
    sun->Transform()->SetRotation(Quaternion::Euler(30, 20 + 0.01f * static_cast<float>(++round & 1), 0));
    pass();
  }
}
BENCHMARK(GlShadowPass100kTriangles)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 1920 x 1080 camera whose picture is only its clear colour, so the figure is the passes' cost.
struct PostProcessedView {
  RenderTexture* target = RenderTexture::Create(1920, 1080, 24);
  Camera* camera = nullptr;
  PostProcessProfile* profile = DataAsset::Create<PostProcessProfile>();

  PostProcessedView() {
    SceneObject* object = SceneObject::Create("Camera");
    camera = object->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.8f, 0.6f, 0.4f, 1));
    camera->SetTargetTexture(target);
    object->AddComponent<PostProcessLayer>();
    auto* volume = SceneObject::Create("Volume")->AddComponent<PostProcessVolume>();
    volume->SetIsGlobal(true);
    volume->SetSharedProfile(profile);
  }

  void AddBloomGradingAndVignette() {
    Bloom* bloom = profile->AddSettings<Bloom>();
    bloom->intensity = {true, 1};
    bloom->threshold = {true, 0.5f};
    profile->AddSettings<ColorGrading>()->tonemapper = {true, Tonemapper::ACES};
    profile->AddSettings<Vignette>()->intensity = {true, 0.4f};
  }

  void Render() {
    camera->Render();
    glFinish();
  }
};

void GlBloomGradingAndVignetteAt1920x1080(benchmark::State& state) {
  GlBenchEngine engine;
  PostProcessedView view;
  view.AddBloomGradingAndVignette();
  view.Render();
  for (auto _ : state) view.Render();
}
BENCHMARK(GlBloomGradingAndVignetteAt1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

// All eight effects, over a lit floor that fills the lower half of the picture so occlusion and depth of field
// work on real depth.
void GlAllEightEffectsAt1920x1080(benchmark::State& state) {
  GlBenchEngine engine;
  PostProcessedView view;
  Mesh* floor = Mesh::Create();
  floor->SetVertices({{-50, -1, 0.5f}, {-50, -1, 100}, {50, -1, 100}, {50, -1, 0.5f}});
  floor->SetTriangles({0, 1, 2, 0, 2, 3});
  floor->RecalculateNormals();
  SceneObject* ground = SceneObject::Create("Floor");
  ground->AddComponent<MeshFilter>()->SetSharedMesh(floor);
  ground->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::GetDefaultMaterial());
  SceneObject* sun = SceneObject::Create("Sun");
  sun->Transform()->SetRotation(Quaternion::Euler(50, -30, 0));
  sun->AddComponent<Light>()->SetType(LightType::Directional);
  view.AddBloomGradingAndVignette();
  view.profile->AddSettings<AmbientOcclusion>()->intensity = {true, 1};
  view.profile->AddSettings<DepthOfField>()->focusDistance = {true, 5};
  view.profile->AddSettings<LensDistortion>()->intensity = {true, 30};
  view.profile->AddSettings<ChromaticAberration>()->intensity = {true, 0.5f};
  view.profile->AddSettings<Grain>()->intensity = {true, 0.3f};
  view.Render();
  for (auto _ : state) view.Render();
}
BENCHMARK(GlAllEightEffectsAt1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
