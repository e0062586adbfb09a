#include <gtest/gtest.h>

#include "serializer/fuzz/RecordFuzzEntries.h"
#include "testing/FuzzReplay.h"

namespace {

TEST(RecordFuzzReplay, EverySeedAndSavedInputReadsWithoutCrashing) {
  Tavrin::Testing::ReplayFuzzInputs(TAVRIN_RECORD_FUZZ_DIR, "records", Arbelt::QvSL::FuzzEntries::Records);
}

}  // namespace
