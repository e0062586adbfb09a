/*
 * Converts a vector to and from a JSON object with one number per component.
 */
#include "app/documents/Vector3Serializer.h"

#include "app/documents/DocumentJson.h"

namespace Tavrin {

void Vector3Serializer::ToJson(Formats::JsonWriter& writer) const {
  writer.BeginObject();
  DocumentJson::Write(writer, "x", x);
  DocumentJson::Write(writer, "y", y);
  DocumentJson::Write(writer, "z", z);
  writer.EndObject();
}

Vector3Serializer Vector3Serializer::FromJson(Formats::JsonStreamValue& value) {
  static constexpr std::string_view NAMES[] = {"x", "y", "z"};
  float components[] = {0, 0, 0};
  // Names and slots pair up by position, so both arrays must keep the same order: {"y":2} gives
  // (0, 2, 0).
  value.ReadFloatFields(NAMES, components, 0);
  return {components[0], components[1], components[2]};
}

}  // namespace Tavrin
