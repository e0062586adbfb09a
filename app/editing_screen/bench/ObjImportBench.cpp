// An OBJ built to hurt the import: three positions and then nothing but the shortest triangle line, "f 1 2 3", so
// that each 8 bytes of file make a face. The import runs as the app's does: the reader, the scene object with its
// engine mesh, then the editable mesh (triangles, no smoothing). Reported: the peak held through operator new over
// the file's size ("peak_x_input"), and what the imported object keeps at the end of the frame ("kept_x_input").
// The 200,000 triangle case runs always; the 2,000,000 triangle case (the most the reader takes, 16 MB, a few GB
// held) runs when TAVRIN_BENCH_LARGE is set.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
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

void ImportTinyTriangles(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Tavrin::RegisterEditingScreenTypes);
  const std::string text = TinyTriangles(static_cast<int>(state.range(0)));
  std::size_t peak = 0;
  std::size_t kept = 0;
  for (auto _ : state) {
    const std::size_t held = Tavrin::Testing::HeldBytes();
    Tavrin::Testing::ResetPeakBytes();
    std::vector<VornEngine::Ref<SceneObject>> made = Import(text);
    peak = std::max(peak, Tavrin::Testing::PeakBytes() - held);
    state.PauseTiming();
    // What the import destroyed goes at the end of its frame.
    engine.Engine().Tick(1.0f / 30);
    kept = std::max(kept, Tavrin::Testing::HeldBytes() - held);
    if (made.empty() || made.front()->GetComponent<PKMesh>()->PlykitMesh()->Mesh().Faces().size() !=
                            static_cast<std::size_t>(state.range(0))) {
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
}
BENCHMARK(ImportTinyTriangles)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);

const bool LARGE = [] {
  if (std::getenv("TAVRIN_BENCH_LARGE") != nullptr)
    benchmark::RegisterBenchmark("ImportTinyTriangles", ImportTinyTriangles)
        ->Arg(2000000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

}  // namespace
