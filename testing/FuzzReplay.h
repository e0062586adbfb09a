#pragma once
// Replays a fuzz target's seeds and every input fuzzing saved (<fuzzDir>/seeds/<target>, <fuzzDir>/found/<target>)
// through its entry point: an input that once broke a reader stays a failing case until it is mended. A target
// without a single input fails, so a moved seed folder cannot pass silently.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace Tavrin::Testing {

void ReplayFuzzInputs(const std::filesystem::path& fuzzDir, const std::string& target,
                      const std::function<void(std::span<const std::uint8_t>)>& entry);

}  // namespace Tavrin::Testing
