// Text layout speed: 10,000 characters laid out, wrapped and turned into quads should take well under 2 ms once
// their glyphs are in the atlas.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/ui/TextGenerator.h"

namespace VornEngine::UI {
namespace {

// Words of mixed length with punctuation and line breaks, like a help page.
std::string Paragraphs(std::size_t characters, bool markup) {
  const char* words[] = {"The",  "modeller", "keeps", "every", "face,", "edge", "and", "vertex", "of", "a",
                         "mesh", "in",       "step;", "undo",  "walks", "back", "one", "change", "at", "once."};
  std::string text;
  std::size_t word = 0;
  while (text.size() < characters) {
    if (markup && word % 7 == 3) {
      text += "<color=#FF8800>";
      text += words[word % 20];
      text += "</color>";
    } else {
      text += words[word % 20];
    }
    text += word % 40 == 39 ? "\n" : " ";
    ++word;
  }
  text.resize(characters);
  return text;
}

void Layout(benchmark::State& state, bool markup) {
  const std::string text = Paragraphs(10000, markup);
  TextSettings settings;
  settings.fontSize = 16;
  settings.richText = markup;
  settings.scaleFactor = 2;
  TextGenerator generator;
  const Rect box{0, 0, 600, 100000};
  generator.Populate(text, settings, box);  // glyphs into the atlas once
  for (auto _ : state) {
    benchmark::DoNotOptimize(generator.Populate(text, settings, box).quads.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_TextLayout10000Characters(benchmark::State& state) { Layout(state, false); }
void BM_RichTextLayout10000Characters(benchmark::State& state) { Layout(state, true); }

void BM_TextPreferredWidth10000Characters(benchmark::State& state) {
  const std::string text = Paragraphs(10000, false);
  TextSettings settings;
  settings.fontSize = 16;
  for (auto _ : state) benchmark::DoNotOptimize(TextGenerator::PreferredWidth(text, settings));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

BENCHMARK(BM_TextLayout10000Characters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RichTextLayout10000Characters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextPreferredWidth10000Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace VornEngine::UI
