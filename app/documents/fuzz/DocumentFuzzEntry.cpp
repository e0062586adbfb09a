/*
 * Compares records rather than text, because an accepted input need not be spelled the way the
 * writer spells it.
 */
#include "app/documents/fuzz/DocumentFuzzEntry.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/documents/DocumentText.h"
#include "platform/engine/Exceptions.h"

namespace Tavrin::FuzzEntries {

void Document(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::optional<MeshEditorStateSerializer> document;
  try {
    document = ReadDocument(text);
  } catch (const VornEngine::InvalidDataException&) {
    return;
  }
  if (!document) return;
  // This stands outside the try, so a refusal of the writer's own output escapes and fails the
  // run.
  const std::optional<MeshEditorStateSerializer> again = ReadDocument(WriteDocument(*document));
  if (!again || !(*again == *document)) {
    std::fprintf(stderr, "A document read, written and read again came back different.\n");
    // Aborting makes libFuzzer keep the input.
    std::abort();
  }
}

}  // namespace Tavrin::FuzzEntries
