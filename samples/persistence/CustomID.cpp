/*
 * Implements the untyped comparisons of the identifier and its wire form, in which reading mirrors
 * writing field by field.
 */
#include "samples/persistence/CustomID.h"

#include "platform/engine/Exceptions.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "project_store/base/QvSLSettings.h"

namespace Arbelt::QvSL::Demo {

namespace {
constexpr int kGuidField = 1;
}  // namespace

int CustomID::CompareTo(const Reflection::Value& other) const {
  const CustomID* id = other.As<CustomID>();
  if (id == nullptr) throw VornEngine::ArgumentException("Object is not a CustomID", "obj");
  const std::strong_ordering order = *this <=> *id;
  // Narrows the ordering to exactly -1, 0 or 1 for callers that expect a number.
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool CustomID::Equals(const Reflection::Value& other) const {
  const CustomID* id = other.As<CustomID>();
  return id != nullptr && *id == *this;
}

void CustomID::WriteTo(Formats::WireWriter& writer) const {
  writer.WriteFieldHeader(kGuidField, Formats::WireType::LengthDelimited);
  writer.WriteGuid(Guid);
}

CustomID CustomID::ReadFrom(Formats::WireReader& reader) {
  CustomID id;
  // A field number of 0 ends the loop. Unknown fields are skipped, so a message with extra ones
  // still reads; a missing field 1 leaves the default Guid, and a repeated one keeps the last
  // value.
  while (const int field = reader.ReadFieldHeader()) {
    if (field == kGuidField)
      id.Guid = reader.ReadGuid();
    else
      reader.SkipField();
  }
  return id;
}

void CustomID::Register() { QvSLSettings::RegisterID<CustomID>(); }

}  // namespace Arbelt::QvSL::Demo
