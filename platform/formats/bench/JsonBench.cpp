// JSON read and write speed on a document-shaped text (mesh records full of float vectors), in MB/s.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/formats/JsonReader.h"
#include "platform/formats/JsonWriter.h"

namespace {

// 140 meshes of 3,000 positions and 1,000 faces make 25 MB of text, the size the read and write bars are set for.
constexpr int MESHES = 140;
constexpr int POSITIONS = 3000;

// The coordinates are drawn once, so that the write benchmark times only the writer.
const std::vector<float>& Coordinates() {
  static const std::vector<float> values = [] {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-100.0f, 100.0f);
    std::vector<float> v(MESHES * POSITIONS * 3);
    for (float& x : v) x = coordinate(random);
    return v;
  }();
  return values;
}

// About 25 MB: meshes of positions and faces, as a saved document holds them.
std::string WriteDocument() {
  const float* coordinate = Coordinates().data();
  Formats::JsonWriter w;
  w.BeginObject();
  w.Key("State");
  w.BeginObject();
  for (int mesh = 0; mesh < MESHES; ++mesh) {
    w.Key("Cube~" + std::to_string(mesh));
    w.BeginObject();
    w.Key("Positions");
    w.BeginArray();
    for (int i = 0; i < POSITIONS; ++i) {
      w.BeginObject();
      for (const char* axis : {"x", "y", "z"}) {
        w.Key(axis);
        w.Float(*coordinate++);
      }
      w.EndObject();
    }
    w.EndArray();
    w.Key("Faces");
    w.BeginArray();
    for (int f = 0; f < 1000; ++f) {
      w.BeginObject();
      w.Key("Indexes");
      w.BeginArray();
      for (int k = 0; k < 4; ++k) w.Int(f * 3 + k);
      w.EndArray();
      w.Key("Smooth");
      w.Bool(f % 2 == 0);
      w.EndObject();
    }
    w.EndArray();
    w.EndObject();
  }
  w.EndObject();
  w.EndObject();
  return w.TakeText();
}

const std::string& Document() {
  static const std::string text = WriteDocument();
  return text;
}

float SumFloats(const Formats::JsonNode& node) {
  if (node.IsNumber()) return node.AsFloat();
  float sum = 0;
  for (std::size_t i = 0; i < node.Size(); ++i) sum += SumFloats(node.At(i));
  return sum;
}

void ReadDocument(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    auto document = Formats::JsonReader::Read(text);
    benchmark::DoNotOptimize(SumFloats(document.Root()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["document_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(ReadDocument)->Unit(benchmark::kMillisecond);

void WriteDocumentBench(benchmark::State& state) {
  Coordinates();
  std::size_t size = 0;
  for (auto _ : state) {
    std::string text = WriteDocument();
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["document_MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(WriteDocumentBench)->Unit(benchmark::kMillisecond);

}  // namespace

