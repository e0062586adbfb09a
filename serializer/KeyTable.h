#pragma once
// The record model's key table: the root key of every known type, and per key how a value given to the dispatch is
// checked and handed to its routine. The table itself is generated from serializer/schema/keys.schema.

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/RecordTypeName.h"
#include "serializer/base/ModelValue.h"

namespace Arbelt::QvSL::KeyTable {

inline constexpr int KEY_COUNT = 471;

struct Entry {
  void (*write)(const ModelValue& value, Formats::WireWriter& writer);
  ModelValue (*read)(const ModelValue& value, Formats::WireReader& reader);
  // What a reserved key stands for, while its value type does not exist; null for a bound key.
  const char* reserved;
};

// Every known type, exactly, with its chain root's key.
const std::unordered_map<std::type_index, int>& KnownTypes();
// The entry of a key in 0-470.
const Entry& EntryOf(int key);

[[noreturn]] inline void ThrowCast(const ModelValue& value, std::type_index expected) {
  throw VornEngine::InvalidCastException(
      fmt::format("A {0} cannot be handled as {1}", RecordTypeName(value.Type()), RecordTypeName(expected)));
}

// The reference a value holds when it is a T (or nothing, or an empty reference: the routine decides).
template <class T>
std::shared_ptr<T> CheckedReference(const ModelValue& value) {
  if (!value.IsNothing() && !value.HoldsReferenceOf<T>()) ThrowCast(value, typeid(T));
  return value.As<T>();
}

template <class V>
const V& Unboxed(const ModelValue& value) {
  const V* boxed = value.Unbox<V>();
  if (boxed == nullptr) ThrowCast(value, typeid(V));
  return *boxed;
}

template <class T>
constexpr Entry ForReference() {
  return {[](const ModelValue& value, Formats::WireWriter& writer) {
            const std::shared_ptr<T> record = CheckedReference<T>(value);
            if (record == nullptr) {
              throw VornEngine::NullReferenceException("No " + RecordTypeName(typeid(T)) + " to write");
            }
            QvSLTypeModel::Write(*record, writer);
          },
          [](const ModelValue& value, Formats::WireReader& reader) {
            // The reader is named by its exact type: resolving a call among every record's reader would test the
            // pointer's conversion to each other record type, for every key (gigabytes for the compiler).
            constexpr std::shared_ptr<T> (*read)(std::shared_ptr<T>, Formats::WireReader&) = &QvSLTypeModel::Read;
            return ModelValue::Of(read(CheckedReference<T>(value), reader));
          },
          nullptr};
}

// A value of a reference type passes like a record, except that none reaches its routine, which stores it as an empty
// record.
template <class V>
constexpr Entry ForReferenceValue() {
  return {[](const ModelValue& value, Formats::WireWriter& writer) {
            QvSLTypeModel::Write(std::shared_ptr<const V>(CheckedReference<V>(value)), writer);
          },
          [](const ModelValue& value, Formats::WireReader& reader) {
            return ModelValue::Of(QvSLTypeModel::Read(CheckedReference<V>(value), reader));
          },
          nullptr};
}

template <class V, ModelValue (*BOXING_READER)(const ModelValue&, Formats::WireReader&)>
constexpr Entry ForValue() {
  return {[](const ModelValue& value, Formats::WireWriter& writer) {
            if (value.IsNothing()) throw VornEngine::ArgumentNullException("No value to write", "value");
            QvSLTypeModel::Write(Unboxed<V>(value), writer);
          },
          BOXING_READER, nullptr};
}

constexpr Entry Reserved(const char* value) { return {nullptr, nullptr, value}; }

// A boxing reader: from a copy of the box (or zero for nothing) to a new box.
template <class V>
ModelValue ReadBoxed(const ModelValue& value, Formats::WireReader& reader) {
  V start{};
  if (!value.IsNothing()) start = Unboxed<V>(value);
  return ModelValue::Box(QvSLTypeModel::Read(start, reader));
}

}  // namespace Arbelt::QvSL::KeyTable
