// Replays every record fuzz seed and every input fuzzing saved: an input that once broke the model stays here as a
// failing case until it is mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "serializer/fuzz/RecordFuzzEntries.h"

namespace {

namespace fs = std::filesystem;

TEST(RecordFuzzReplay, EverySeedAndSavedInputReadsWithoutCrashing) {
  int inputs = 0;
  for (const char* folder : {"seeds", "found"}) {
    const fs::path dir = fs::path(TAVRIN_RECORD_FUZZ_DIR) / folder / "records";
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      SCOPED_TRACE(entry.path().string());
      Arbelt::QvSL::FuzzEntries::Records(bytes);
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
