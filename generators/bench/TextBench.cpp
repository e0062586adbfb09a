// The 3D text: making the three glyph sets from the fonts (once per process, so one iteration), and a word of 100
// characters laid out from them.

#include <benchmark/benchmark.h>

#include <string>

#include "generators/Font3DMaker.h"
#include "generators/RegisterGeneratorTypes.h"
#include "generators/StaticWriter.h"
#include "platform/engine/SceneObject.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

void MakeThreeGlyphSets(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Tavrin::RegisterGeneratorTypes);
  for (auto _ : state) {
    for (int type = 0; type < 3; ++type) benchmark::DoNotOptimize(Tavrin::Font3DMaker::Make(type));
  }
}
BENCHMARK(MakeThreeGlyphSets)->Iterations(1)->Unit(benchmark::kMillisecond);

void CreateWordOf100Characters(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Tavrin::RegisterGeneratorTypes);
  VornEngine::SceneObject::Create("Writer")->AddComponent<Tavrin::StaticWriter>();
  engine.Engine().Tick(1.0f / 30);
  std::string text;
  for (int i = 0; i < 100; ++i) text += static_cast<char>('A' + i % 26);
  for (auto _ : state) {
    VornEngine::SceneObject* word = Tavrin::StaticWriter::CreateWord(text, nullptr, 0, 1, 0.1f, 0, 1, 1);
    state.PauseTiming();
    VornEngine::Object::DestroyImmediate(word);
    state.ResumeTiming();
  }
}
BENCHMARK(CreateWordOf100Characters)->Unit(benchmark::kMillisecond);

}  // namespace
