// libFuzzer target: OBJ files with an in-memory material library.
#include <cstddef>
#include <cstdint>

#include "platform/formats/fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Formats::FuzzEntries::Obj({data, size});
  return 0;
}
