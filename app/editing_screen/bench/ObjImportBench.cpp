// Two OBJ files: one built to hurt the import, three positions and then nothing but the shortest triangle line,
// "f 1 2 3", so that each 8 bytes of file make a face; and a plain grid of triangles with positions, UVs and normals,
// as another modeller writes it. The import runs as the app's does: the reader, the scene object with its engine
// mesh, then the editable mesh (triangles, no smoothing). Reported: the peak held through operator new over the
// file's size ("peak_x_input"), what the imported object keeps at the end of the frame ("kept_x_input"), and the
// peak resident set the system counts (getrusage) over the file's size ("rss_x_input"), which includes what C
// libraries take with malloc but is a high-water mark of the whole process: it is true of the import alone only for
// the first iteration of a benchmark run on its own (--benchmark_filter naming one case).
// The 200,000 triangle cases run always; the 2,000,000 tiny triangles, the 1,000,000 triangle grid and the
// 10,000,000 triangle grid (the most the reader takes, some 7 GB at the peak, 15 s) run when TAVRIN_BENCH_LARGE is
// set: too slow and too large for CI's short run.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>

#include "app/editing_screen/ObjModelLoader.h"
#include "app/editing_screen/RegisterEditingScreenTypes.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/Transform.h"
#include "platform/formats/MtlSource.h"
#include "platform/formats/ObjReader.h"
#include "testing/bench_support/AllocationCount.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::PlykitIntegration::PKMesh;
using VornEngine::SceneObject;

std::string TinyTriangles(int count) {
  std::string text = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
  text.reserve(text.size() + 8 * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) text += "f 1 2 3\n";
  return text;
}

// A square grid of side * side quads, each cut into two triangles, every corner with its UV and normal when
// `attributes`, else positions only.
std::string TriangleGrid(int side, bool attributes) {
  std::string text;
  const std::size_t points = static_cast<std::size_t>(side + 1) * static_cast<std::size_t>(side + 1);
  text.reserve(points * 40 + static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 2 * 50);
  char line[128];
  auto add = [&](int length) { text.append(line, static_cast<std::size_t>(length)); };
  for (int z = 0; z <= side; ++z)
    for (int x = 0; x <= side; ++x) add(std::snprintf(line, sizeof line, "v %.4f 0 %.4f\n", x * 0.01, z * 0.01));
  if (attributes) {
    for (int z = 0; z <= side; ++z)
      for (int x = 0; x <= side; ++x)
        add(std::snprintf(line, sizeof line, "vt %.5f %.5f\n", x / double(side), z / double(side)));
    text += "vn 0 1 0\n";
  }
  const char* triangle = attributes ? "f %d/%d/1 %d/%d/1 %d/%d/1\n" : "f %d %d %d\n";
  auto face = [&](int p, int q, int r) {
    add(attributes ? std::snprintf(line, sizeof line, triangle, p, p, q, q, r, r)
                   : std::snprintf(line, sizeof line, triangle, p, q, r));
  };
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) {
      const int a = z * (side + 1) + x + 1;
      const int c = a + side + 1;
      face(a, c, a + 1);
      face(a + 1, c, c + 1);
    }
  return text;
}

// The resident set now, from the system's count of pages.
std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0;
  std::size_t resident = 0;
  statm >> total >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

// The objects the import made, each its own editable mesh as the tool's conversion leaves them.
std::vector<VornEngine::Ref<SceneObject>> Import(const std::string& text) {
  SceneObject* root = nullptr;
  {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const Formats::ObjModel model = Formats::ObjReader::Read(bytes, Formats::MtlSource::None());
    root = Tavrin::ObjModelLoader::Load(model, "Tiny.obj");
  }
  Plykit::ImportSettings& settings = PKMesh::m_defaultImportSettings;
  const VornEngine::ScopedFlag quads(settings.quads, false);
  const VornEngine::ScopedFlag smoothing(settings.smoothing, false);
  const VornEngine::ScopedFlag release(PKMesh::m_releaseImportSources, true);
  const std::vector<Tavrin::ObjModelLoader::LoadedMesh> loaded = Tavrin::ObjModelLoader::MeshesOf(*root);
  std::vector<VornEngine::Ref<SceneObject>> made;
  while (root->Transform()->ChildCount() > 0) {
    SceneObject* child = root->Transform()->GetChild(0)->SceneObject();
    child->Transform()->SetParent(nullptr, true);
    child->AddComponent<PKMesh>();
    made.emplace_back(child);
  }
  VornEngine::Object::DestroyImmediate(root);
  Tavrin::ObjModelLoader::DestroyReplaced(loaded);
  return made;
}

// The import of the text, which makes `triangles` faces.
void MeasureImport(benchmark::State& state, const std::string& text, std::size_t triangles) {
  Tavrin::Testing::BenchEngine engine(Tavrin::RegisterEditingScreenTypes);
  std::size_t peak = 0;
  std::size_t kept = 0;
  std::size_t resident = 0;
  for (auto _ : state) {
    const std::size_t held = Tavrin::Testing::HeldBytes();
    const std::size_t residentBefore = ResidentBytes();
    Tavrin::Testing::ResetPeakBytes();
    std::vector<VornEngine::Ref<SceneObject>> made = Import(text);
    peak = std::max(peak, Tavrin::Testing::PeakBytes() - held);
    if (resident == 0) resident = PeakResidentBytes() - std::min(PeakResidentBytes(), residentBefore);
    state.PauseTiming();
    // What the import destroyed goes at the end of its frame.
    engine.Engine().Tick(1.0f / 30);
    kept = std::max(kept, Tavrin::Testing::HeldBytes() - held);
    if (made.empty() || made.front()->GetComponent<PKMesh>()->PlykitMesh()->Mesh().Faces().size() != triangles) {
      state.SkipWithError("the import did not make one face per triangle");
    }
    for (const auto& object : made) {
      if (!object) continue;
      for (const auto& drawn : Tavrin::ObjModelLoader::MeshesOf(*object))
        VornEngine::Object::DestroyImmediate(drawn.mesh.Get());
      VornEngine::Object::DestroyImmediate(object.Get());
    }
    // Components destroyed with their objects go at the end of the frame.
    engine.Engine().Tick(1.0f / 30);
    state.ResumeTiming();
  }
  const double size = static_cast<double>(text.size());
  state.counters["input_MB"] = size / (1 << 20);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["peak_x_input"] = static_cast<double>(peak) / size;
  state.counters["kept_x_input"] = static_cast<double>(kept) / size;
  state.counters["rss_MB"] = static_cast<double>(resident) / (1 << 20);
  state.counters["rss_x_input"] = static_cast<double>(resident) / size;
}

void ImportTinyTriangles(benchmark::State& state) {
  MeasureImport(state, TinyTriangles(static_cast<int>(state.range(0))), static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(ImportTinyTriangles)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);

// range(0) is the grid's side in quads: 317 makes 200,978 triangles, 708 makes 1,002,528 and 2236 makes 9,999,392
// (2237 would be past the reader's most); range(1) is 1 for UVs and normals. The largest grid is written with
// positions only: with UVs and normals its text (737 MB) is past what the reader takes.
void ImportTriangleGrid(benchmark::State& state) {
  const auto side = static_cast<std::size_t>(state.range(0));
  MeasureImport(state, TriangleGrid(static_cast<int>(side), state.range(1) == 1), side * side * 2);
}
BENCHMARK(ImportTriangleGrid)->Args({317, 1})->Unit(benchmark::kMillisecond)->Iterations(2);

const bool LARGE = [] {
  if (std::getenv("TAVRIN_BENCH_LARGE") != nullptr) {
    benchmark::RegisterBenchmark("ImportTinyTriangles", ImportTinyTriangles)
        ->Arg(2000000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("ImportTriangleGrid", ImportTriangleGrid)
        ->Args({708, 1})
        ->Args({2236, 0})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
