#include "app/documents/DocumentJson.h"

namespace Tavrin::DocumentJson {

std::optional<Formats::JsonNode> Member(const Formats::JsonNode& object, std::string_view name) {
  object.ExpectKind(Formats::JsonKind::Object, "an object");
  std::optional<Formats::JsonNode> member = object.Find(name);
  if (member && member->IsNull()) return std::nullopt;
  return member;
}

Formats::JsonNode RequiredArray(const Formats::JsonNode& object, std::string_view name) {
  Formats::JsonNode member = object.Required(name);
  member.ExpectKind(Formats::JsonKind::Array, "an array");
  return member;
}

float FloatOr(const Formats::JsonNode& object, std::string_view name, float fallback) {
  std::optional<Formats::JsonNode> member = Member(object, name);
  return member ? member->AsFloat() : fallback;
}

int IntOr(const Formats::JsonNode& object, std::string_view name, int fallback) {
  std::optional<Formats::JsonNode> member = Member(object, name);
  return member ? member->AsInt32() : fallback;
}

bool BoolOr(const Formats::JsonNode& object, std::string_view name, bool fallback) {
  std::optional<Formats::JsonNode> member = Member(object, name);
  return member ? member->AsBool() : fallback;
}

}  // namespace Tavrin::DocumentJson
