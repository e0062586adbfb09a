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

Vector3Serializer Vector3Serializer::FromJson(const Formats::JsonNode& node) {
  return Vector3Serializer(DocumentJson::FloatOr(node, "x", 0), DocumentJson::FloatOr(node, "y", 0),
                           DocumentJson::FloatOr(node, "z", 0));
}

}  // namespace Tavrin
