/*
 * Walks the target's two input folders in turn, hands each regular file's raw bytes to the entry
 * point and counts the calls for the final check.
 */
#include "testing/FuzzReplay.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace Tavrin::Testing {

void ReplayFuzzInputs(const std::filesystem::path& fuzzDir, const std::string& target,
                      const std::function<void(std::span<const std::uint8_t>)>& entry) {
  int inputs = 0;
  for (const char* folder : {"seeds", "found"}) {
    const std::filesystem::path dir = fuzzDir / folder / target;
    // Either folder may be absent; directory_iterator would throw on a missing one.
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
      if (!file.is_regular_file()) continue;
      std::ifstream stream(file.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
      // Names the input file in any gtest failure raised while entry runs.
      SCOPED_TRACE(file.path().string());
      entry(bytes);
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0) << "no inputs for " << target;
}

}  // namespace Tavrin::Testing
