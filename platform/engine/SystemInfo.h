#pragma once
// What the machine and this process have.

#include <cstdint>

namespace VornEngine {

class SystemInfo {
 public:
  // Processors the system offers; at least 1.
  static int ProcessorCount();
  // Bytes of this process's memory held in RAM now; 0 when the system does not say.
  static std::int64_t ProcessMemoryUsed();
  // Bytes of address space this process has reserved; 0 when the system does not say.
  static std::int64_t ProcessMemoryReserved();
};

}  // namespace VornEngine
