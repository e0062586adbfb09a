// libFuzzer target: document text.
#include <cstddef>
#include <cstdint>

#include "app/documents/fuzz/DocumentFuzzEntry.h"

// Passes each input to the shared check and returns 0, as libFuzzer expects.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Tavrin::FuzzEntries::Document({data, size});
  return 0;
}
