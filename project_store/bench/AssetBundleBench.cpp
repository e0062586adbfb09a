// Opening an asset bundle as a library's source: reading and unpacking its archive on the thread pool and making
// every asset on the main thread.
// Bar: a bundle of 100 entries (90 text assets, 5 pictures of 64 x 64, 5 models of 2 groups) opened and all its
// assets made < 200 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/formats/ZipWriter.h"
#include "platform/graphics/AssetBundle.h"
#include "platform/graphics/Texture2D.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

namespace fs = std::filesystem;
using Tavrin::Testing::BenchEngine;

// Packs a "source" subfolder and puts the archive beside it, not inside it, so the archive can't
// end up among the files being packed.
fs::path WriteBundleOf100(const fs::path& folder) {
  const fs::path source = folder / "source";
  fs::create_directories(source);
  std::vector<std::byte> png = VornEngine::Texture2D::Create(64, 64)->EncodeToPNG();
  for (int i = 0; i < 100; ++i) {
    const std::string name = "Entry" + std::to_string(i);
    // The index picks the kind: 0 to 89 give .txt, 90 to 94 .png, 95 to 99 .obj, so Entry92 is a
    // picture and Entry97 a model. The writes below repeat the same bounds and must change with
    // them.
    std::ofstream out(source / (name + (i < 90 ? ".txt" : i < 95 ? ".png" : ".obj")), std::ios::binary);
    if (i < 90) {
      out << "text of " << name;
    } else if (i < 95) {
      out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    } else {
      // Group a is one quad over the four vertices, group b a triangle reusing three of them.
      out << "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\ng a\nf 1 2 3 4\ng b\nf 1 2 3\n";
    }
  }
  const fs::path archive = folder / "hundred.bundle";
  Formats::ZipWriter::CreateFromFolder(source, archive);
  return archive;
}

void OpenBundleOf100Entries(benchmark::State& state) {
  BenchEngine engine(Arbelt::QvSL::RegisterProjectStoreTypes);
  std::string pattern = (fs::temp_directory_path() / "bundle-bench-XXXXXX").string();
  // mkdtemp writes the folder's final name over the X's, so the pattern has to be a writable
  // string.
  if (!::mkdtemp(pattern.data())) {
    state.SkipWithError("no scratch folder");
    return;
  }
  const fs::path folder = pattern;
  const fs::path archive = WriteBundleOf100(folder);
  for (auto _ : state) {
    // Each pass needs its own completion source, since a task completes once. The callback holds a
    // copy that completes the same task waited for below.
    VornEngine::TaskCompletionSource<std::shared_ptr<VornEngine::AssetBundle>> opened;
    VornEngine::AssetBundle::LoadFromFileAsync(
        archive, [opened](std::shared_ptr<VornEngine::AssetBundle> bundle) mutable {
          opened.TrySetResult(std::move(bundle));
        });
    auto task = opened.GetTask();
    if (!task.Wait(std::chrono::seconds(20)) || !task.Result()) {
      // Breaking, not returning, still reaches the removal of the scratch folder.
      state.SkipWithError("the bundle did not open");
      break;
    }
    std::shared_ptr<VornEngine::AssetBundle> bundle = task.Result();
    benchmark::DoNotOptimize(bundle->LoadAllAssets());
    // Unloading stays off the clock, and the next pass opens the archive afresh.
    state.PauseTiming();
    bundle->Unload(true);
    bundle.reset();
    state.ResumeTiming();
  }
  fs::remove_all(folder);
}
BENCHMARK(OpenBundleOf100Entries)->Unit(benchmark::kMillisecond);

}  // namespace
