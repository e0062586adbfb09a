/*
 * Turns values into record bytes and back through one record model found by name in the reflection
 * registry. The public calls are thin fronts over two private paths: Write takes the key from the
 * value's own type and appends, Read takes it from the type asked for. Both fetch the model before
 * the key, so a missing model is reported ahead of a missing layout. DeepClone runs a write and a
 * read over one scratch buffer.
 */
#include "project_store/ProtobufSerializer.h"

#include <fmt/format.h>

#include <limits>

#include "platform/engine/Debug.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::QvSL {
namespace {

// Built on the first call, which the language makes thread-safe, and shared by every serializer
// made with the default constructor.
ProtobufSerializer::ModelLookup& ProgramModel() {
  static ProtobufSerializer::ModelLookup lookup(ProtobufSerializer::MODEL_NAME);
  return lookup;
}

// Only for error text: a type the registry does not know still gets a readable name from its C++
// type.
std::string TypeName(std::type_index type) {
  if (const Reflection::TypeInfo* info = Reflection::Registry::Find(type)) return info->FullName();
  return VornEngine::DemangledName(type);
}

// The model's key of the type; a type it has no layout for is refused here, where the model would write nothing.
int KeyOf(RecordModelBase& model, std::type_index type) {
  // Any negative key means no layout; 0 passes as a valid key.
  const int key = model.GetKeyImpl(type);
  if (key < 0) throw VornEngine::InvalidOperationException(fmt::format("{0} has no stored layout", TypeName(type)));
  return key;
}

const Reflection::TypeInfo& Required(const Reflection::TypeInfo* type) {
  if (type == nullptr) throw VornEngine::ArgumentNullException("No type to read", "type");
  return *type;
}

}  // namespace

RecordModelBase& ProtobufSerializer::ModelLookup::Model() {
  // A lookup that ends without a model still counts as done, so a model registered later is not
  // picked up. If Create throws, the flag stays unset and the next call tries again.
  std::call_once(m_once, [this] {
    if (const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(m_fullName)) {
      m_model = type->Create().SharedAs<RecordModelBase>();
    }
    if (m_model == nullptr) VornEngine::Debug::LogError(MISSING_MODEL_MESSAGE);
  });
  // Outside the once block on purpose: a throw inside it would leave the flag unset, and each call
  // would search and log again.
  if (m_model == nullptr) throw VornEngine::InvalidOperationException("No record model is registered");
  return *m_model;
}

ProtobufSerializer::ProtobufSerializer() : m_lookup(&ProgramModel()) {}

ModelValue ProtobufSerializer::DeepClone(const ModelValue& value, const Reflection::TypeInfo& type) {
  std::vector<std::uint8_t> scratch;
  // The copy is read under the key it was written with, which comes from the value's exact type
  // and not from the type argument.
  const int key = Write(value, type, scratch);
  Formats::WireReader reader(scratch);
  return m_lookup->Model().Deserialize(key, ModelValue(), reader);
}

ModelValue ProtobufSerializer::Deserialize(std::span<const std::uint8_t> stream, const Reflection::TypeInfo& type) {
  return Read(stream, ModelValue(), type);
}

ModelValue ProtobufSerializer::DeserializeBytes(std::span<const std::uint8_t> bytes,
                                                const Reflection::TypeInfo& type) {
  return Read(bytes, ModelValue(), type);
}

ModelValue ProtobufSerializer::DeserializeInto(std::span<const std::uint8_t> bytes, ModelValue existing,
                                               const Reflection::TypeInfo& type) {
  return Read(bytes, existing, type);
}

ModelValue ProtobufSerializer::Deserialize(std::span<const std::uint8_t> bytes, const Reflection::TypeInfo* type) {
  return Read(bytes, ModelValue(), Required(type));
}

ModelValue ProtobufSerializer::Deserialize(std::span<const std::uint8_t> stream, const Reflection::TypeInfo* type,
                                           std::int64_t length) {
  // Checked first, so a null type is reported even when the length is wrong too.
  const Reflection::TypeInfo& asked = Required(type);
  // For a stream of 10 bytes, length 0 or -1 reads all 10, 4 reads the first 4, and 12 throws
  // below.
  if (length <= 0) return Read(stream, ModelValue(), asked);
  if (length > std::numeric_limits<std::int32_t>::max()) {
    throw VornEngine::ArgumentOutOfRangeException(
        fmt::format("A record length is a 32-bit count; {0} is too large", length), "length");
  }
  // The cast relies on the early return above: a negative length would turn into a huge unsigned
  // number here.
  if (static_cast<std::uint64_t>(length) > stream.size()) {
    throw VornEngine::EndOfStreamException(
        fmt::format("A record of {0} bytes was asked for; the stream holds {1}", length, stream.size()));
  }
  return Read(stream.first(static_cast<std::size_t>(length)), ModelValue(), asked);
}

void ProtobufSerializer::Serialize(const ModelValue& value, const Reflection::TypeInfo& type,
                                   std::vector<std::uint8_t>& stream) {
  Write(value, type, stream);
}

std::vector<std::uint8_t> ProtobufSerializer::Serialize(const ModelValue& value, const Reflection::TypeInfo& type) {
  std::vector<std::uint8_t> bytes;
  Write(value, type, bytes);
  return bytes;
}

ModelValue ProtobufSerializer::Read(std::span<const std::uint8_t> bytes, const ModelValue& existing,
                                    const Reflection::TypeInfo& type) {
  RecordModelBase& model = m_lookup->Model();
  const int key = KeyOf(model, type.CppType());
  Formats::WireReader reader(bytes);
  return model.Deserialize(key, existing, reader);
}

int ProtobufSerializer::Write(const ModelValue& value, const Reflection::TypeInfo& type,
                              std::vector<std::uint8_t>& stream) {
  RecordModelBase& model = m_lookup->Model();
  // Nothing and an empty reference have no type of their own: the model refuses them under the type's key.
  const std::type_index exact = value.Type() == typeid(void) ? type.CppType() : value.Type();
  // Outside the try block, since a refused type has appended nothing that would need cutting back.
  const int key = KeyOf(model, exact);
  // The writer appends after the caller's bytes and positions its lengths from the vector's start, so cutting the
  // vector back to its size removes a failed record whole, without a second buffer to copy a large record through.
  const std::size_t before = stream.size();
  try {
    Formats::WireWriter writer(stream);
    model.Serialize(key, value, writer);
  } catch (...) {
    // With 100 bytes in the stream and a failure after 30 more, this returns it to 100; the bare
    // throw then passes the original exception on.
    stream.resize(before);
    throw;
  }
  return key;
}

}  // namespace Arbelt::QvSL
