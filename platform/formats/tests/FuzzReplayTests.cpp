// Replays every fuzz seed and every input fuzzing saved through the fuzz entry points: an input that once
// crashed a reader stays here as a failing case until it is mended.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/formats/fuzz/FuzzEntries.h"
#include "testing/FuzzReplay.h"

namespace {

struct Target {
  std::string name;
  std::function<void(std::span<const std::uint8_t>)> entry;
};

TEST(FuzzReplay, EverySeedAndSavedInputReadsWithoutCrashing) {
  const std::vector<Target> targets = {
      {"json", Formats::FuzzEntries::Json}, {"zip", Formats::FuzzEntries::Zip}, {"obj", Formats::FuzzEntries::Obj},
      {"png", Formats::FuzzEntries::Png},   {"jpeg", Formats::FuzzEntries::Jpeg}};
  for (const Target& target : targets) Tavrin::Testing::ReplayFuzzInputs(TAVRIN_FUZZ_DIR, target.name, target.entry);
}

}  // namespace
