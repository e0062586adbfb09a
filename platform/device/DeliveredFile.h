#pragma once
// A file another app handed over: its base name with its extension (never a path) and its bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace Device {

struct DeliveredFile {
  std::string Name;
  std::vector<std::uint8_t> Bytes;
};

}  // namespace Device
