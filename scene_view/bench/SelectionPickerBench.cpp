// One colour-id pick, rendered on the offscreen GL device and decoded over the whole picture: 200 renderers at
// 256 x 256.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "scene_view/SelectionPicker.h"
#include "scene_view/base/GraphicsUtility.h"
#include "scene_view/bench/SceneViewBenchScene.h"

namespace {

using namespace VornEngine;
using Arbelt::QvCommon::GraphicsUtility;
using Arbelt::QvCommon::SceneViewBenchScene;
using Arbelt::QvCommon::SelectionPicker;

// Side of the square screen and of the pick picture. Using one value for both lets a single pixel
// rectangle cover the two of them.
constexpr int kSize = 256;
constexpr int kColumns = 20;
constexpr int kRows = 10;

// A 20 x 10 grid of small boxes filling the orthographic view, each seen whole.
SelectionPicker::Renderers MakeGrid() {
  // One mesh and one material serve every box, so the renderers differ only in their transforms.
  Mesh* mesh = GraphicsUtility::CreateCube(Color::white, Vector3::zero, 0.4f);
  Material* material = Material::Create(Shader::Find("Standard"));
  SelectionPicker::Renderers renderers;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      SceneObject* object = SceneObject::Create("Box");
      // Column centres run from -4.75 to 4.75 and row centres from -2.25 to 2.25, which stays
      // inside a view reaching 5 units each way.
      object->Transform()->SetPosition({-4.75f + 0.5f * column, -2.25f + 0.5f * row, 0});
      object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
      auto* renderer = object->AddComponent<MeshRenderer>();
      renderer->SetSharedMaterials({material});
      renderers.push_back(renderer);
    }
  }
  return renderers;
}

void BM_PickRenderAndDecode200RenderersAt256(benchmark::State& state) {
  // The pick reads ids back from rendered colours, so this scene needs the GL device rather than
  // the recording one.
  SceneViewBenchScene scene(kSize, kSize, true);
  scene.camera->SetOrthographic(true);
  // The size is half the view's height; on a square screen the view spans -5 to 5 on both axes.
  scene.camera->SetOrthographicSize(5);
  const SelectionPicker::Renderers renderers = MakeGrid();
  scene.Tick();
  const Rect everything{0, 0, static_cast<float>(kSize), static_cast<float>(kSize)};
  std::size_t found = 0;
  for (auto _ : state) {
    // Building and freeing the result vector is part of the measured time.
    const SelectionPicker::Renderers picked =
        SelectionPicker::PickRenderersInRect(*scene.camera, everything, renderers, kSize, kSize);
    found = picked.size();
    benchmark::DoNotOptimize(picked.data());
  }
  // Reported so that a run which picks too few shows up: 20 x 10 boxes should give 200.
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_PickRenderAndDecode200RenderersAt256)->Unit(benchmark::kMillisecond);

}  // namespace
