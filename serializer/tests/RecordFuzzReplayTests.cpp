#include <gtest/gtest.h>

#include "serializer/fuzz/RecordFuzzEntries.h"
#include "testing/FuzzReplay.h"

namespace {

// Each input must also pick the type it was saved for: the first byte is taken modulo the entry count, so a byte at
// or above it would move to another type as entries are appended.
TEST(RecordFuzzReplay, EverySeedAndSavedInputPicksItsTypeAndReadsWithoutCrashing) {
  using namespace Arbelt::QvSL::FuzzEntries;
  Tavrin::Testing::ReplayFuzzInputs(TAVRIN_RECORD_FUZZ_DIR, "records", [](std::span<const std::uint8_t> bytes) {
    if (!bytes.empty()) {
      EXPECT_LT(bytes[0], RecordEntryCount);
    }
    Records(bytes);
  });
}

}  // namespace
