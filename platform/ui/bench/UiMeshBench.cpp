// Cost of rebuilding what the UI draws: 1,000 images whose vertices and canvas buffers are all made again after a
// colour change (target under 5 ms), and a 10,000-character label laid out and turned into its mesh (target
// under 2 ms once its glyphs are in the atlas).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasBatcher.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterGraphicTypes.h"
#include "platform/ui/RegisterLayoutTypes.h"
#include "platform/ui/Text.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace VornEngine;
using namespace VornEngine::UI;

using Tavrin::Testing::BenchEngine;

void RegisterUiMeshBenchTypes() {
  RegisterEngineTypes();
  RegisterGraphicsTypes();
  RegisterLayoutTypes();
  RegisterGraphicTypes();
}

// The rect transform is created, parented and sized first, and the graphic joins the same object
// last, so it starts out with its place and size set.
template <class T>
T* NewGraphic(RectTransform& parent, Vector2 size) {
  auto* rect = SceneObject::Create("Graphic")->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  rect->SetSizeDelta(size);
  return rect->SceneObject()->AddComponent<T>();
}

void MeshRebuildOf1000Graphics(benchmark::State& state) {
  BenchEngine engine(RegisterUiMeshBenchTypes);
  auto* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  auto& root = static_cast<RectTransform&>(*canvas->Transform());
  std::vector<Image*> images;
  for (int i = 0; i < 1000; ++i) images.push_back(NewGraphic<Image>(root, {20, 20}));
  // Builds the batches once before timing, so the loop measures rebuilding and not the first
  // build.
  CanvasBatcher::BatchesFor(*canvas);
  bool flip = false;
  for (auto _ : state) {
    // The colour alternates from pass to pass. Setting the same one again could leave nothing to
    // rebuild.
    flip = !flip;
    for (Image* image : images) image->SetColor(flip ? Color::red : Color::white);
    benchmark::DoNotOptimize(CanvasBatcher::BatchesFor(*canvas).size());
  }
}
BENCHMARK(MeshRebuildOf1000Graphics)->Unit(benchmark::kMillisecond);

// Repeats eight words, with a line break after each 30th, cuts the text to exactly the length
// asked for and overwrites the last character with the variant. Two variants thus differ in one
// character at equal length. The length must be at least 1, as back() needs a character.
std::string Words(std::size_t characters, char variant) {
  std::string text;
  const char* words[] = {"mesh", "vertex", "edge", "face", "undo", "extrude", "bevel", "loop"};
  for (std::size_t w = 0; text.size() < characters; ++w) {
    text += words[w % 8];
    text += w % 30 == 29 ? '\n' : ' ';
  }
  text.resize(characters);
  text.back() = variant;
  return text;
}

void TextMeshOf10000Characters(benchmark::State& state) {
  BenchEngine engine(RegisterUiMeshBenchTypes);
  auto* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  Text* text = NewGraphic<Text>(static_cast<RectTransform&>(*canvas->Transform()), {800, 4000});
  // Both variant letters already occur in the words ("face", "bevel"), so switching between the
  // texts brings in no new glyph.
  const std::string a = Words(10000, 'a');
  const std::string b = Words(10000, 'b');
  text->SetText(a);
  text->RebuildNow();
  bool flip = false;
  for (auto _ : state) {
    // The text starts as a, so the first timed pass sets b and each later pass changes it again.
    flip = !flip;
    text->SetText(flip ? b : a);
    text->RebuildNow();
    benchmark::DoNotOptimize(text->Vertices().size());
  }
  // Counts characters, so the report gives characters per second.
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(TextMeshOf10000Characters)->Unit(benchmark::kMillisecond);

}  // namespace
