#pragma once
// The store's serializer: every record, item, list and boxed engine value it writes, reads or copies goes through
// the record model registered as "Arbelt.QvSL.QvSLTypeModel". The store never links the model: it finds the type by
// name in the registry, makes one instance on first use (by whichever thread comes first) and keeps it for the
// program's life. No run-time model is built: without a registered model the error below is logged once and every
// call throws InvalidOperationException.
//
// Writing takes the key of the value's exact type (the type given, for nothing or an empty reference), reading the
// key of the type asked for; both are the chain root's key. A type the model does not list (an unlisted subclass
// included) throws InvalidOperationException "{type} has no stored layout" before anything is written or read.
// Failures of the model and the wire reader pass unchanged. Every call works on its own writer or reader, so worker
// threads may share one serializer.

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/reflection/TypeInfo.h"
#include "project_store/ISerializer.h"
#include "serializer/base/ModelValue.h"
#include "serializer/base/RecordModelBase.h"

namespace Arbelt::QvSL {

class ProtobufSerializer final : public ISerializer {
 public:
  // The model of one registered name, looked up and made once, on first use. The program's lives as long as the
  // program; tests give the front a lookup of their own (a name nothing registers shows the missing model).
  class ModelLookup {
   public:
    explicit ModelLookup(std::string fullName) : m_fullName(std::move(fullName)) {}
    // The model; none registered (or not a RecordModelBase) logs MISSING_MODEL_MESSAGE once and throws
    // InvalidOperationException at every call.
    RecordModelBase& Model();

   private:
    std::string m_fullName;
    std::once_flag m_once;
    std::shared_ptr<RecordModelBase> m_model;
  };

  static constexpr const char* MODEL_NAME = "Arbelt.QvSL.QvSLTypeModel";
  static constexpr const char* MISSING_MODEL_MESSAGE =
      "QvSLTypeModel.dll was not found. Please build type model using the Build All button available through the "
      "Tools->Qv SaveLoad->Config menu item in Vorn Editor.";

  ProtobufSerializer();
  // Over another lookup, which must outlive the front.
  explicit ProtobufSerializer(ModelLookup& lookup) : m_lookup(&lookup) {}

  // Written into a scratch buffer and read back into nothing: a descriptor tree comes back with its parents set.
  ModelValue DeepClone(const ModelValue& value, const Reflection::TypeInfo& type) override;
  ModelValue Deserialize(std::span<const std::uint8_t> stream, const Reflection::TypeInfo& type) override;
  ModelValue DeserializeBytes(std::span<const std::uint8_t> bytes, const Reflection::TypeInfo& type) override;
  // The model's merge into the existing record, and what the model returns. A failed read leaves the existing record
  // as far as it was filled: read into fresh records where a failure must leave nothing behind.
  ModelValue DeserializeInto(std::span<const std::uint8_t> bytes, ModelValue existing,
                             const Reflection::TypeInfo& type) override;
  // A null type is ArgumentNullException.
  ModelValue Deserialize(std::span<const std::uint8_t> bytes, const Reflection::TypeInfo* type) override;
  // A length above 0 reads exactly the first `length` bytes and leaves the rest to the caller; 0 or below reads them
  // all. Above 2147483647 is ArgumentOutOfRangeException, beyond the stream's end EndOfStreamException; either
  // before anything is read.
  ModelValue Deserialize(std::span<const std::uint8_t> stream, const Reflection::TypeInfo* type,
                         std::int64_t length) override;
  // Appends the value's bytes; a failed write leaves the stream as it was.
  void Serialize(const ModelValue& value, const Reflection::TypeInfo& type, std::vector<std::uint8_t>& stream) override;
  // An empty record gives no bytes.
  std::vector<std::uint8_t> Serialize(const ModelValue& value, const Reflection::TypeInfo& type) override;

 private:
  ModelValue Read(std::span<const std::uint8_t> bytes, const ModelValue& existing, const Reflection::TypeInfo& type);
  // Appends and returns the key written under.
  int Write(const ModelValue& value, const Reflection::TypeInfo& type, std::vector<std::uint8_t>& stream);

  ModelLookup* m_lookup;
};

}  // namespace Arbelt::QvSL
