// The importer model's bars: discovery over a registry of 5,000 types (a module of filler classes with a few
// importers among them), and a 50 MiB download from the local test server, during which the main thread keeps
// ticking frames; the longest frame is reported as a counter.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/KnownAssemblies.h"
#include "platform/device/WebDownload.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "testing/LocalHttpServer.h"
#include "testing/bench_support/BenchEngine.h"
#include "view_models/ImporterModel.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Arbelt::DaRevadi::Models {
namespace {

// The fillers, the importers and the known-assemblies entry all use this name and have to stay in
// step.
constexpr const char* kModule = "Bench.Importers";

// Each N makes a distinct empty type, and so a type identity of its own for the registry.
template <int N>
struct Filler {};

// Only the type identities are made at compile time; the names and the declarations come at run time.
template <std::size_t... N>
void DeclareFillers(std::index_sequence<N...>) {
  // The pack expands to one pointer per N, in order, so kTypes[i] belongs to the name "Filler"
  // plus i.
  static const std::type_info* const kTypes[] = {&typeid(Filler<static_cast<int>(N)>)...};
  bool created = false;
  for (std::size_t i = 0; i < sizeof...(N); ++i) {
    Reflection::Registry::Declare(*kTypes[i], "Bench", "Filler" + std::to_string(i), kModule,
                                  Reflection::TypeKind::Class, Reflection::Storage::Shared, created);
  }
}

// The index keeps the extensions apart, ".b0" to ".b4" for the five registered below, so each adds
// one to the count that the benchmark checks. The import itself finishes at once.
template <int Index>
class BenchImporter : public FileImporterAsync {
 public:
  std::string FileExt() const override { return ".b" + std::to_string(Index); }
  std::string IconPath() const override { return {}; }
  VornEngine::Task<> ImportAsync(std::string, std::string, VornEngine::CancellationToken) override { co_return; }
};

void RegisterBenchTypes() {
  ViewModels::RegisterViewModelsTypes();
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  // 4,995 fillers and the five importers below make up the 5,000 types.
  DeclareFillers(std::make_index_sequence<4995>());
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kModule);
  module.Class<BenchImporter<0>>("Bench", "Importer0").Base<FileImporterAsync>();
  module.Class<BenchImporter<1>>("Bench", "Importer1").Base<FileImporterAsync>();
  module.Class<BenchImporter<2>>("Bench", "Importer2").Base<FileImporterAsync>();
  module.Class<BenchImporter<3>>("Bench", "Importer3").Base<FileImporterAsync>();
  module.Class<BenchImporter<4>>("Bench", "Importer4").Base<FileImporterAsync>();
  QvCommon::KnownAssemblies::Add(kModule);
}

// Only creating the object and adding the model are timed, so discovery counts as far as it has
// run when AddComponent returns. The check and the teardown are paused, and each pass starts with
// a new model.
void BM_DiscoverImportersAmong5000Types(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  for (auto _ : state) {
    VornEngine::SceneObject* models = VornEngine::SceneObject::Create("Models");
    auto* model = models->AddComponent<ImporterModel>();
    state.PauseTiming();
    // At least five, not exactly five, since other registered importers may add extensions of
    // their own.
    if (model->Extensions().size() < 5) state.SkipWithError("the bench importers were not found");
    VornEngine::SceneObject::DestroyImmediate(models);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DiscoverImportersAmong5000Types)->Unit(benchmark::kMillisecond);

void BM_Download50MiBOnTheLoopback(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(ViewModels::RegisterViewModelsTypes);
  Tavrin::Testing::LocalHttpServer server;
  ::Device::WebDownload::SetLocalAddressesAllowed(true);
  // 50 shifted left by 20 is 52,428,800 bytes; the server is asked for this size in the path, and
  // the body is compared with it.
  constexpr std::size_t kBytes = std::size_t{50} << 20;
  // Kept over all passes, so the counter shows the single worst tick of the run, not an average.
  double longestFrameMs = 0;
  for (auto _ : state) {
    VornEngine::Task<std::vector<std::uint8_t>> task =
        ::Device::WebDownload::GetAsync(server.Url("/bytes/" + std::to_string(kBytes)), {});
    // The task is polled between ticks instead of being waited on, so the main thread keeps
    // running frames and a long one shows up in the measurement.
    while (!task.IsCompleted()) {
      const auto start = std::chrono::steady_clock::now();
      bench.Engine().Tick(1.0f / 60);
      const std::chrono::duration<double, std::milli> frame = std::chrono::steady_clock::now() - start;
      longestFrameMs = std::max(longestFrameMs, frame.count());
    }
    if (task.Result().size() != kBytes) state.SkipWithError("the body was cut");
  }
  ::Device::WebDownload::SetLocalAddressesAllowed(false);
  state.counters["longest_frame_ms"] = longestFrameMs;
}
// Wall time is the measure, because a transfer spends time waiting that the main thread's CPU time
// would not show.
BENCHMARK(BM_Download50MiBOnTheLoopback)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Arbelt::DaRevadi::Models
