// libFuzzer target: PNG images, header and pixels.
#include <cstddef>
#include <cstdint>

#include "platform/formats/fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Formats::FuzzEntries::Png({data, size});
  return 0;
}
