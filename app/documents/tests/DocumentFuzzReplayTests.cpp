/*
 * Replays the seed and saved fuzz inputs through the document entry as an ordinary test.
 */
#include <gtest/gtest.h>

#include "app/documents/fuzz/DocumentFuzzEntry.h"
#include "testing/FuzzReplay.h"

namespace {

TEST(DocumentFuzzReplay, EverySeedAndSavedInputReadsWithoutCrashing) {
  Tavrin::Testing::ReplayFuzzInputs(TAVRIN_DOCUMENT_FUZZ_DIR, "document", Tavrin::FuzzEntries::Document);
}

}  // namespace
