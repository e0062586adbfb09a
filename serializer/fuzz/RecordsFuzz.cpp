// libFuzzer target: record bytes, the first byte picking the record type.
#include <cstddef>
#include <cstdint>

#include "serializer/fuzz/RecordFuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Arbelt::QvSL::FuzzEntries::Records({data, size});
  return 0;
}
