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
  Vector3Serializer vector;
  float* components[] = {&vector.x, &vector.y, &vector.z};
  value.ForEachField(NAMES, [&](std::size_t field, Formats::JsonStreamValue& component) {
    *components[field] = DocumentJson::FloatOr(component, 0);
  });
  return vector;
}

}  // namespace Tavrin
