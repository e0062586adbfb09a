// A settings read among 10,000 keys must stay well under a microsecond: editor panels read settings every frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"

namespace {

using namespace VornEngine;
namespace fs = std::filesystem;

constexpr int KEY_COUNT = 10000;

void BM_SettingsStoreGetAmongTenThousandKeys(benchmark::State& state) {
  // mkdtemp overwrites the six X in place, hence a mutable string and data().
  std::string folder = (fs::temp_directory_path() / "tavrin-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a temporary data folder");
    return;
  }
  // Set before the engine is made, so the variable is in place for its whole life.
  setenv("TAVRIN_DATA_DIR", folder.c_str(), 1);
  {
    // The inner block ends the engine before the variable is cleared and its folder deleted.
    Engine engine;
    for (int i = 0; i < KEY_COUNT; ++i) SettingsStore::SetInt("Arbelt.DaRevadi.Settings.Key" + std::to_string(i), i);
    // Key 5000 of 0 to 9999, composed outside the timed loop.
    const std::string key = "Arbelt.DaRevadi.Settings.Key" + std::to_string(KEY_COUNT / 2);
    for (auto _ : state) benchmark::DoNotOptimize(SettingsStore::GetInt(key));
    SettingsStore::DeleteAll();
  }
  unsetenv("TAVRIN_DATA_DIR");
  fs::remove_all(folder);
}
BENCHMARK(BM_SettingsStoreGetAmongTenThousandKeys);

}  // namespace
