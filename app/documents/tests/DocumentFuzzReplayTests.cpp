// Replays every document fuzz seed and every input fuzzing saved: an input that once broke the reader stays here as
// a failing case until it is mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/documents/fuzz/DocumentFuzzEntry.h"

namespace {

namespace fs = std::filesystem;

TEST(DocumentFuzzReplay, EverySeedAndSavedInputReadsWithoutCrashing) {
  int inputs = 0;
  for (const char* folder : {"seeds", "found"}) {
    const fs::path dir = fs::path(TAVRIN_DOCUMENT_FUZZ_DIR) / folder / "document";
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      SCOPED_TRACE(entry.path().string());
      Tavrin::FuzzEntries::Document(bytes);
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0) << "no document seeds";
}

}  // namespace
