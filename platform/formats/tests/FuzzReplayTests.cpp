// Replays every fuzz seed and every input fuzzing saved through the fuzz entry points: an input that once
// crashed a reader stays here as a failing case until it is mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/formats/fuzz/FuzzEntries.h"

namespace {

namespace fs = std::filesystem;

struct Target {
  std::string name;
  std::function<void(std::span<const std::uint8_t>)> entry;
};

std::vector<fs::path> InputsOf(const std::string& target) {
  std::vector<fs::path> inputs;
  for (const char* folder : {"seeds", "found"}) {
    const fs::path dir = fs::path(TAVRIN_FUZZ_DIR) / folder / target;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
  }
  return inputs;
}

TEST(FuzzReplay, EverySeedAndSavedInputReadsWithoutCrashing) {
  const std::vector<Target> targets = {
      {"json", Formats::FuzzEntries::Json}, {"zip", Formats::FuzzEntries::Zip}, {"obj", Formats::FuzzEntries::Obj},
      {"png", Formats::FuzzEntries::Png},   {"jpeg", Formats::FuzzEntries::Jpeg}};
  for (const Target& target : targets) {
    const std::vector<fs::path> inputs = InputsOf(target.name);
    EXPECT_FALSE(inputs.empty()) << "no seeds for " << target.name;
    for (const fs::path& input : inputs) {
      std::ifstream file(input, std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      SCOPED_TRACE(input.string());
      target.entry(bytes);
    }
  }
}

}  // namespace
