#pragma once
// Reading a file that another app or the user handed over: its size is checked before anything is allocated, and a
// file that is too large or cannot be read is logged as an error with its path and left out, so one bad file
// never stops the others.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Device {

class HandedOverFile {
 public:
  static constexpr std::uint64_t MAX_BYTES = 512ull * 1024 * 1024;

  // The file's bytes, or none (logged) when it is over MAX_BYTES, not a file, or unreadable. Any thread.
  static std::optional<std::vector<std::uint8_t>> Read(std::string_view path);
};

}  // namespace Device
