/*
 * Reads single values with a fallback for null, and throws the two refusals that bound a
 * document's size.
 */
#include "app/documents/DocumentJson.h"

#include <string>

#include "platform/engine/Exceptions.h"

namespace Tavrin::DocumentJson {

// Only null yields the fallback: a value of the wrong kind still throws from AsFloat instead of
// being replaced by the default.
float FloatOr(Formats::JsonStreamValue& value, float fallback) { return value.IsNull() ? fallback : value.AsFloat(); }

int IntOr(Formats::JsonStreamValue& value, int fallback) { return value.IsNull() ? fallback : value.AsInt32(); }

bool BoolOr(Formats::JsonStreamValue& value, bool fallback) { return value.IsNull() ? fallback : value.AsBool(); }

// ReadArray calls this on the first item past the bound: with maxItems 4, the fifth item throws
// before it is read.
void RefuseItems(const Formats::JsonStreamValue& array, std::size_t maxItems) {
  throw VornEngine::InvalidDataException(array.Path() + ": more than the " + std::to_string(maxItems) +
                                         " items a document may hold there.");
}

void RefuseTotal(std::size_t limit, const char* what) {
  throw VornEngine::InvalidDataException("The document holds more than the " + std::to_string(limit) + " " + what +
                                         " a document may hold.");
}

}  // namespace Tavrin::DocumentJson
