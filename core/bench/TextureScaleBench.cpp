/*
 * Times TextureScale::Bilinear on a texture built anew for each round from one shared pixel array.
 * Creating, filling and destroying the texture happen with the clock paused, so only the scaling
 * and the width read count.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "core/TextureScale.h"
#include "platform/engine/Color.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/graphics/Texture2D.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::QvCommon {
namespace {

void RegisterTextureScaleBenchTypes() {
  VornEngine::RegisterEngineTypes();
  VornEngine::RegisterGraphicsTypes();
}

// A 2048 x 2048 texture halved bilinearly on every core.
void BM_TextureScaleBilinear2048To1024(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterTextureScaleBenchTypes);
  std::vector<VornEngine::Color> pixels(2048u * 2048u);
  // Red climbs from 0 to 250/251 and starts over every 251 pixels. As 2048 = 8 * 251 + 40, each
  // row begins 40 steps further on, so neighbouring rows differ.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = {static_cast<float>(i % 251) / 251.0f, 0.5f, 0.25f, 1};
  for (auto _ : state) {
    state.PauseTiming();
    // The scaling changes the texture it is given, so a used one can't serve again.
    VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(2048, 2048, VornEngine::TextureFormat::RGBA32, false);
    texture->SetPixels(pixels);
    texture->Apply();
    state.ResumeTiming();
    TextureScale::Bilinear(*texture, 1024, 1024);
    benchmark::DoNotOptimize(texture->Width());
    state.PauseTiming();
    VornEngine::Object::DestroyImmediate(texture);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TextureScaleBilinear2048To1024)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Arbelt::QvCommon
