// Document load and save speed on a generated 25 MB document (37,000 quads with their own vertices and one
// material with a 1024 x 1024 texture), against simdjson's DOM parse of the same bytes touching every number.
// Loading (text to checked records) and saving (records to text in the temporary file) each aim at 2 x the baseline;
// the flush and rename time the disk and are measured apart. The main-thread collection (records, PNG encodes,
// thumbnail) aims at 300 ms, the load into the scene (objects and meshes) at 1.5 s. The read's peak memory is
// reported against its text (aim at most 8 x). Documents of 10,000 and 100,000 quads (one mesh, no texture) are
// loaded beside simdjson's DOM parse of the same bytes too: run them with --benchmark_enable_random_interleaving=true
// and repetitions, and compare the medians (the load's aim is 1.5 x).

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/documents/DocumentText.h"
#include "app/documents/IDocumentPalette.h"
#include "app/documents/RegisterDocumentsTypes.h"
#include "app/documents/SceneDocument.h"
#include "app/documents/StateSaver.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Png.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/graphics/RecordingDevice.h"
#include "testing/bench_support/AllocationCount.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace Tavrin;

constexpr int MESHES = 10;
constexpr int QUADS_PER_MESH = 3700;
constexpr int TEXTURE_SIDE = 1024;

// Meshes of quads, each quad with its own four vertices at random coordinates; no material.
MeshEditorStateSerializer MakeMeshes(int meshes, int quads) {
  std::mt19937 random(27);
  std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
  std::uniform_real_distribution<float> uv(0.0f, 1.0f);
  MeshEditorStateSerializer document;
  for (int m = 0; m < meshes; ++m) {
    MeshStateSerializer mesh;
    for (int q = 0; q < quads; ++q) {
      const int first = static_cast<int>(mesh.Positions.size());
      for (int corner = 0; corner < 4; ++corner) {
        mesh.Positions.emplace_back(coordinate(random), coordinate(random), coordinate(random));
        mesh.Textures.emplace_back(uv(random), uv(random));
      }
      mesh.Faces.emplace_back(std::vector<int>{first, first + 1, first + 2, first + 1, first + 3, first + 2}, 0, q,
                              -1, 0, false, AutoUnwrapSettingsSerializer(), true);
    }
    mesh.MaterialPaletteIndexes = {0};
    mesh.MeshScale = Vector3Serializer(1, 1, 1);
    mesh.RecordUV = true;
    document.State.emplace_back("Mesh~" + std::to_string(-1000 - m), std::move(mesh));
  }
  return document;
}

MeshEditorStateSerializer MakeDocument() {
  MeshEditorStateSerializer document = MakeMeshes(MESHES, QUADS_PER_MESH);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(TEXTURE_SIDE) * TEXTURE_SIDE * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>((i * 7 + (i >> 12)) & 0xFF);
  MaterialSerializer material;
  material.Name = "Textured";
  material.AlbedoR = material.AlbedoG = material.AlbedoB = material.AlbedoA = 1;
  material.AlbedoTexture = Formats::Png::Encode(pixels, TEXTURE_SIDE, TEXTURE_SIDE, Formats::Png::Channels::Rgba);
  document.Materials.push_back(std::move(material));
  return document;
}

const MeshEditorStateSerializer& Document() {
  static const MeshEditorStateSerializer document = MakeDocument();
  return document;
}

// A document saved to a file, and its bytes as read back.
std::string SavedText(const MeshEditorStateSerializer& document) {
  const std::string written = WriteDocument(document);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "tavrin-document-bench.tavm";
  std::ofstream(file, std::ios::binary) << written;
  std::ifstream in(file, std::ios::binary);
  std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  return read;
}

const std::string& Text() {
  static const std::string text = SavedText(Document());
  return text;
}

// The text of one mesh of the given number of quads.
const std::string& QuadsText(std::int64_t quads) {
  static const std::string tenThousand = SavedText(MakeMeshes(1, 10'000));
  static const std::string hundredThousand = SavedText(MakeMeshes(1, 100'000));
  return quads == 10'000 ? tenThousand : hundredThousand;
}

void Report(benchmark::State& state, const std::string& text = Text()) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["document_MB"] = static_cast<double>(text.size()) / 1e6;
}

double Touch(simdjson::dom::element element) {
  double sum = 0;
  switch (element.type()) {
    case simdjson::dom::element_type::ARRAY:
      for (simdjson::dom::element item : element.get_array()) sum += Touch(item);
      break;
    case simdjson::dom::element_type::OBJECT:
      for (simdjson::dom::key_value_pair member : element.get_object()) sum += Touch(member.value);
      break;
    case simdjson::dom::element_type::DOUBLE:
      sum += element.get_double().value();
      break;
    case simdjson::dom::element_type::INT64:
      sum += static_cast<double>(element.get_int64().value());
      break;
    default:
      break;
  }
  return sum;
}

void ParseAndTouch(benchmark::State& state, const std::string& text) {
  simdjson::dom::parser parser;
  const simdjson::padded_string padded(text);
  for (auto _ : state) {
    simdjson::dom::element root = parser.parse(padded);
    benchmark::DoNotOptimize(Touch(root));
  }
  Report(state, text);
}

void BaselineSimdjsonDom(benchmark::State& state) { ParseAndTouch(state, Text()); }
BENCHMARK(BaselineSimdjsonDom)->Unit(benchmark::kMillisecond);

void QuadsSimdjsonDom(benchmark::State& state) { ParseAndTouch(state, QuadsText(state.range(0))); }
BENCHMARK(QuadsSimdjsonDom)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The load of the same bytes, its records checked against the document they were written from before timing.
void QuadsLoadRecords(benchmark::State& state) {
  const std::string& text = QuadsText(state.range(0));
  if (WriteDocument(ReadDocument(text).value()) != text) {
    state.SkipWithError("the records read do not write the same text");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ReadDocument(text));
  Report(state, text);
}
BENCHMARK(QuadsLoadRecords)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Also the peak held through operator new while reading, as a multiple of the text ("peak_x_input").
void LoadRecords(benchmark::State& state) {
  (void)Text();
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t held = Testing::HeldBytes();
    Testing::ResetPeakBytes();
    benchmark::DoNotOptimize(ReadDocument(Text()));
    peak = std::max(peak, Testing::PeakBytes() - held);
  }
  Report(state);
  state.counters["peak_x_input"] = static_cast<double>(peak) / static_cast<double>(Text().size());
}
BENCHMARK(LoadRecords)->Unit(benchmark::kMillisecond);

// A document built to hurt the read: one mesh of the most faces a document may hold, each the smallest triangle
// record over the same three positions, so each face's text is small against the records it makes.
void LoadMostTinyFaces(benchmark::State& state) {
  static const std::string text = [] {
    MeshStateSerializer mesh;
    mesh.Positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.Textures = {{0, 0}, {1, 0}, {0, 1}};
    mesh.Faces.assign(MAX_DOCUMENT_FACES, PKFaceSerializer(std::vector<int>{0, 1, 2}, 0, 0, -1, 0, false,
                                                           AutoUnwrapSettingsSerializer(), false));
    MeshEditorStateSerializer document;
    document.State.emplace_back("Mesh~-1000", std::move(mesh));
    return WriteDocument(document);
  }();
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t held = Testing::HeldBytes();
    Testing::ResetPeakBytes();
    benchmark::DoNotOptimize(ReadDocument(text));
    peak = std::max(peak, Testing::PeakBytes() - held);
  }
  state.counters["document_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["peak_x_input"] = static_cast<double>(peak) / static_cast<double>(text.size());
}
BENCHMARK(LoadMostTinyFaces)->Unit(benchmark::kMillisecond)->Iterations(2);

// The records written as text into the temporary file, without the flush.
void SaveText(benchmark::State& state) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "tavrin-document-bench.tavm.temp";
  for (auto _ : state) {
    const std::string text = WriteDocument(Document(), Text().size());
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
  std::filesystem::remove(file);
  Report(state);
}
BENCHMARK(SaveText)->Unit(benchmark::kMillisecond);

// The whole atomic replace of a document already written as text: temporary file, flush, rename, folder flush.
void FlushAndRename(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::filesystem::path file = folder / "tavrin-document-bench.tavm";
  for (auto _ : state) {
    VornEngine::AtomicWriteOptions options;
    options.temporary = folder / "tavrin-document-bench.tavm.temp";
    benchmark::DoNotOptimize(VornEngine::WriteFileAtomically(file, Text(), options));
  }
  std::filesystem::remove(file);
  Report(state);
}
BENCHMARK(FlushAndRename)->Unit(benchmark::kMillisecond);

// The scene of the document, made on a headless engine.
class SceneFixture {
 public:
  SceneFixture() : m_engine(&Tavrin::RegisterDocumentsTypes) {
    VornEngine::GraphicsDevices::Install(m_engine.Engine(), std::make_shared<VornEngine::RecordingDevice>());
  }
  Testing::BenchEngine m_engine;
};

void LoadIntoScene(benchmark::State& state) {
  SceneFixture fixture;
  for (auto _ : state) {
    Arbelt::PlykitIntegration::MeshEditorState loaded = Document().ToMeshEditorState(0, {});
    loaded.Apply();
    state.PauseTiming();
    for (const auto& entry : loaded.State) VornEngine::Object::DestroyImmediate(entry.first.Get());
    state.ResumeTiming();
  }
}
BENCHMARK(LoadIntoScene)->Unit(benchmark::kMillisecond)->Iterations(3);

// The palette of one textured material, whose texture every collection encodes again.
class OneMaterialPalette : public IDocumentPalette {
 public:
  explicit OneMaterialPalette(VornEngine::Material* material) : m_material(material) {}
  std::vector<VornEngine::Material*> Materials() override { return {m_material}; }
  void SetMaterials(std::vector<VornEngine::Material*>) override {}
  int GetIndex(VornEngine::Material*) override { return 0; }
  void RefreshMaterials() override {}
  void SwitchBasedOnMode() override {}
  VornEngine::Shader* ModelingShader() override { return nullptr; }

 private:
  VornEngine::Material* m_material;
};

void MainThreadCollection(benchmark::State& state) {
  SceneFixture fixture;
  OneMaterialPalette palette(Document().Materials[0].ToMaterial());
  Document().ToMeshEditorState(0, {}).Apply();
  for (auto _ : state) {
    const auto meshes = SceneDocument::EditableMeshes();
    benchmark::DoNotOptimize(SceneDocument::Collect(meshes, &palette, PostProcessingSettings()));
    benchmark::DoNotOptimize(StateSaver::RenderThumbnail(meshes));
  }
}
BENCHMARK(MainThreadCollection)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
