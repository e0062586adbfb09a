#include "app/documents/DocumentJson.h"

namespace Tavrin::DocumentJson {

float FloatOr(Formats::JsonStreamValue& value, float fallback) { return value.IsNull() ? fallback : value.AsFloat(); }

int IntOr(Formats::JsonStreamValue& value, int fallback) { return value.IsNull() ? fallback : value.AsInt32(); }

bool BoolOr(Formats::JsonStreamValue& value, bool fallback) { return value.IsNull() ? fallback : value.AsBool(); }

}  // namespace Tavrin::DocumentJson
