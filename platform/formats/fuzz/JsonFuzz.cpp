// libFuzzer target: JSON text.
#include <cstddef>
#include <cstdint>

#include "platform/formats/fuzz/FuzzEntries.h"

// A disagreement between the readers escapes as an exception, which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Formats::FuzzEntries::Json({data, size});
  return 0;
}
