#pragma once
// The steps the generated routines are made of: one kind trait per member kind (its wire type, when a single value
// is left out, how a value is put after its header and read after one) and the field, array, list and subtype steps
// over them. Everything is inline so a routine compiles to straight-line code with constant field numbers. Model is
// the class whose static Write and Read overloads the nested records and values go through.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/RecordTypeName.h"
#include "serializer/base/PrimitiveContract.h"

namespace Arbelt::QvSL {
class QvSLTypeModel;
}  // namespace Arbelt::QvSL

namespace Arbelt::QvSL::RecordFields {

using Formats::WireReader;
using Formats::WireType;
using Formats::WireWriter;

// ---- Kinds ----
// Type: the member's (or element's) C++ type. WIRE: its wire type. PACKED: whether a length-delimited field of it is
// read as a packed block. NULLABLE: whether an element may be null (skipped in arrays, refused in lists).

template <class T, WireType W, auto PUT, auto GET, bool P = true>
struct ScalarKind {
  using Type = T;
  static constexpr WireType WIRE = W;
  static constexpr bool PACKED = P;
  static constexpr bool NULLABLE = false;
  static bool Omit(const T& value) { return value == T{}; }
  static void Put(WireWriter& w, const T& value) { (w.*PUT)(value); }
  static T Get(WireReader& d, const T&) { return (d.*GET)(); }
};

using BoolKind = ScalarKind<bool, WireType::Varint, &WireWriter::WriteBool, &WireReader::ReadBool>;
// The narrow integers are written in the width above them and range-checked when read.
using Int16Kind = ScalarKind<std::int16_t, WireType::Varint, &WireWriter::WriteInt32, &WireReader::ReadInt16>;
using UInt8Kind = ScalarKind<std::uint8_t, WireType::Varint, &WireWriter::WriteUInt32, &WireReader::ReadByte>;
using UInt16Kind = ScalarKind<std::uint16_t, WireType::Varint, &WireWriter::WriteUInt32, &WireReader::ReadUInt16>;
using CharKind = ScalarKind<char16_t, WireType::Varint, &WireWriter::WriteUInt32, &WireReader::ReadChar>;
using Int32Kind = ScalarKind<std::int32_t, WireType::Varint, &WireWriter::WriteInt32, &WireReader::ReadInt32>;
using UInt32Kind = ScalarKind<std::uint32_t, WireType::Varint, &WireWriter::WriteUInt32, &WireReader::ReadUInt32>;
using Int64Kind = ScalarKind<std::int64_t, WireType::Varint, &WireWriter::WriteInt64, &WireReader::ReadInt64>;
using UInt64Kind = ScalarKind<std::uint64_t, WireType::Varint, &WireWriter::WriteUInt64, &WireReader::ReadUInt64>;
// Both zeros compare equal to 0 and are left out; a NaN compares unequal and is written.
using FloatKind = ScalarKind<float, WireType::Fixed32, &WireWriter::WriteFloat, &WireReader::ReadFloat>;
using DoubleKind = ScalarKind<double, WireType::Fixed64, &WireWriter::WriteDouble, &WireReader::ReadDouble>;
struct GuidKind : ScalarKind<Formats::Guid, WireType::LengthDelimited, &WireWriter::WriteGuid, &WireReader::ReadGuid,
                             false> {
  static bool Omit(const Formats::Guid& v) { return v.IsEmpty(); }
};
struct DecimalKind : ScalarKind<Formats::Decimal, WireType::LengthDelimited, &WireWriter::WriteDecimal,
                                &WireReader::ReadDecimal, false> {
  static bool Omit(const Formats::Decimal& v) { return v.IsZero(); }
};
// A date-time is always written.
struct DateTimeKind : ScalarKind<Formats::DateTime, WireType::LengthDelimited, &WireWriter::WriteDateTime,
                                 &WireReader::ReadDateTime, false> {
  static bool Omit(const Formats::DateTime&) { return false; }
};
// An identifier takes the encoding of its family's type.
template <class TID>
using IdKind = std::conditional_t<std::is_same_v<TID, Formats::Guid>, GuidKind, Int64Kind>;

struct StringKind {
  using Type = std::optional<std::string>;
  static constexpr WireType WIRE = WireType::LengthDelimited;
  static constexpr bool PACKED = false;
  static constexpr bool NULLABLE = true;
  static bool Omit(const Type& v) { return !v; }
  static void Put(WireWriter& w, const Type& v) { w.WriteString(*v); }
  static Type Get(WireReader& d, const Type&) { return d.ReadString(); }
};

// A byte array is one field; its bytes append to those the member holds.
struct BytesKind {
  using Type = std::optional<std::vector<std::uint8_t>>;
  static constexpr WireType WIRE = WireType::LengthDelimited;
  static constexpr bool PACKED = false;
  static constexpr bool NULLABLE = true;
  static bool Omit(const Type& v) { return !v; }
  static void Put(WireWriter& w, const Type& v) { w.WriteBytes(*v); }
  static Type Get(WireReader& d, Type v) {
    d.AppendBytes(v);
    return v;
  }
};

// An engine value: always written, a sub-item with no owner, read onto the value held (elements from zero).
template <class V, class Model>
struct ValueKind {
  using Type = V;
  static constexpr WireType WIRE = WireType::LengthDelimited;
  static constexpr bool PACKED = false;
  static constexpr bool NULLABLE = false;
  static bool Omit(const V&) { return false; }
  static void Put(WireWriter& w, const V& v) {
    auto token = w.StartSubItem(nullptr);
    Model::Write(v, w);
    w.EndSubItem(token);
  }
  static V Get(WireReader& d, V v) {
    auto token = d.StartSubItem();
    v = Model::Read(std::move(v), d);
    d.EndSubItem(token);
    return v;
  }
};

// A nested record through its declared type's routine, in a sub-item it owns; read into the record it holds.
template <class R, class Model>
struct RecordKind {
  using Type = std::shared_ptr<R>;
  static constexpr WireType WIRE = WireType::LengthDelimited;
  static constexpr bool PACKED = false;
  static constexpr bool NULLABLE = true;
  static bool Omit(const Type& v) { return v == nullptr; }
  static void Put(WireWriter& w, const Type& v) {
    auto token = w.StartSubItem(v.get());
    Model::Write(*v, w);
    w.EndSubItem(token);
  }
  static Type Get(WireReader& d, Type v) {
    auto token = d.StartSubItem();
    v = Model::Read(std::move(v), d);
    d.EndSubItem(token);
    return v;
  }
};

// A primitive contract of any typed form, through the model's routine of the contracts' base: its subtype field
// names the form, and reading one without it fails. A schema file with such a field includes the model's header.
template <class Contracts = QvSLTypeModel>
struct ContractKind : RecordKind<PrimitiveContract<>, Contracts> {};

// A record field typed below its chain's root (an object or event field): written and read through the root, so
// the subtype fields travel with it; a result that is not an R is refused.
template <class R, class Root, class Model>
struct RootRecordKind : RecordKind<R, Model> {
  using Type = std::shared_ptr<R>;
  static void Put(WireWriter& w, const Type& v) {
    auto token = w.StartSubItem(v.get());
    Model::Write(static_cast<const Root&>(*v), w);
    w.EndSubItem(token);
  }
  static Type Get(WireReader& d, Type v) {
    auto token = d.StartSubItem();
    std::shared_ptr<Root> read = Model::Read(std::shared_ptr<Root>(std::move(v)), d);
    d.EndSubItem(token);
    auto typed = std::dynamic_pointer_cast<R>(read);
    if (typed == nullptr) {
      const Root& held = *read;
      throw VornEngine::InvalidCastException(fmt::format("A record of {0} was read where {1} was expected",
                                                         RecordTypeName(typeid(held)), RecordTypeName(typeid(R))));
    }
    return typed;
  }
};

// ---- Fields ----

template <class K>
void WriteSingle(WireWriter& w, int number, const typename K::Type& value) {
  if (K::Omit(value)) return;
  w.WriteFieldHeader(number, K::WIRE);
  K::Put(w, value);
}

// Float members with consecutive field numbers, each left out when zero as WriteSingle would, in one append.
template <std::size_t N>
void WriteFloatRun(WireWriter& w, int firstNumber, const float (&values)[N]) {
  w.WriteFloatFields(firstNumber, values);
}

template <class K>
void WriteAlways(WireWriter& w, int number, const typename K::Type& value) {
  w.WriteFieldHeader(number, K::WIRE);
  K::Put(w, value);
}

// An array writes every element but null text and record elements, which leave no trace.
template <class K>
void WriteArray(WireWriter& w, int number, const std::optional<std::vector<typename K::Type>>& values) {
  if (!values) return;
  using E = typename K::Type;
  if constexpr (K::WIRE == WireType::Varint && std::is_integral_v<E> && !std::is_same_v<E, bool>) {
    // An integer array's fields share one number and go out as one run; a bool array has no contiguous storage.
    w.WriteVarintFields<E>(number, std::span<const E>(*values));
    return;
  } else if constexpr (std::is_same_v<K, FloatKind>) {
    w.WriteFixed32Fields(number, std::span<const float>(*values));
    return;
  }
  for (const auto& value : *values) {
    if constexpr (K::NULLABLE) {
      if (!value) continue;
    }
    w.WriteFieldHeader(number, K::WIRE);
    K::Put(w, value);
  }
}

// A list writes every entry; a null one fails after its header.
template <class K>
void WriteEntries(WireWriter& w, int number, const std::vector<typename K::Type>& values) {
  for (const auto& value : values) {
    w.WriteFieldHeader(number, K::WIRE);
    if constexpr (K::NULLABLE) {
      if (!value) {
        throw VornEngine::NullReferenceException(fmt::format("A list holds a null entry (field {0})", number));
      }
    }
    K::Put(w, value);
  }
}

template <class K>
void WriteList(WireWriter& w, int number, const std::optional<std::vector<typename K::Type>>& values) {
  if (values) WriteEntries<K>(w, number, *values);
}

template <class K>
void ReadSingle(WireReader& d, typename K::Type& value) {
  value = K::Get(d, std::move(value));
}

// A packed block where the kind allows one, else a run of fields of this number; either appends in place. A packed
// block right after unpacked elements is read as the run's next element, and its wire type refused.
template <class K, class Vector>
void AppendRun(WireReader& d, int number, Vector& values) {
  using E = typename K::Type;
  if constexpr (K::PACKED) {
    if (d.CurrentWireType() == WireType::LengthDelimited) {
      auto token = d.StartSubItem();
      while (d.PackedHasMore(K::WIRE)) {
        d.Charge(sizeof(E));
        values.push_back(K::Get(d, E{}));
      }
      d.EndSubItem(token);
      return;
    }
  }
  if constexpr (std::is_same_v<K, FloatKind> && std::is_same_v<Vector, std::vector<float>>) {
    // A float array's fields come back as a block (a heightmap holds a million).
    d.Charge(sizeof(E));
    values.push_back(K::Get(d, E{}));
    d.AppendFloatRun(number, values);
    return;
  }
  do {
    d.Charge(sizeof(E));
    values.push_back(K::Get(d, E{}));
  } while (d.ReadHeaderIf(number));
}

template <class K>
void ReadRepeated(WireReader& d, int number, std::optional<std::vector<typename K::Type>>& values) {
  if (!values) values.emplace();
  AppendRun<K>(d, number, *values);
}

// ---- Records and chains ----

// Creates the record the data is read into, once, and notes it with the reader.
template <class T>
void Create(std::shared_ptr<T>& record, WireReader& d) {
  if (record != nullptr) return;
  record = std::make_shared<T>();
  d.NoteRecord(sizeof(T));
}

// Generated chains test their class-id intervals; a chain of classes written by hand has no ids and casts.
template <class S>
concept HasClassId = requires { S::RECORD_CLASS_ID; };

template <class S, class R>
bool IsInstance(const R& record) {
  if constexpr (HasClassId<S>) {
    const int id = record.RecordClassId();
    return id >= S::RECORD_CLASS_ID && id <= S::RECORD_CLASS_LAST;
  } else {
    return dynamic_cast<const S*>(&record) != nullptr;
  }
}

// Whether the record is of level T itself (an unlisted subclass of a generated level counts as one).
template <class T>
bool IsLevel(const T& record) {
  if constexpr (HasClassId<T>) {
    return record.RecordClassId() == T::RECORD_CLASS_ID;
  } else {
    return typeid(record) == typeid(T);
  }
}

[[noreturn, gnu::noinline, gnu::cold]] inline void RefuseSubtype(const std::type_info& type) {
  throw VornEngine::InvalidOperationException("Unexpected sub-type: " + RecordTypeName(type));
}

// Every element of an array of records passes this check: a compare, with the refusal out of line.
template <class T, class R>
void RequireExact(const R& record) {
  if (typeid(record) != typeid(T)) [[unlikely]] RefuseSubtype(typeid(record));
}

template <class Model, class S>
void WriteSubtype(WireWriter& w, int tag, const S& record) {
  w.WriteFieldHeader(tag, WireType::LengthDelimited);
  auto token = w.StartSubItem(nullptr);
  Model::Write(record, w);
  w.EndSubItem(token);
}

// The subtype field S of level T: the record read so far becomes an S (a T itself is merged into a new S: written
// through its chain's root and read back into the S, within this reader's depth and budget), then S's fields are
// read into it. A record of another branch cannot become an S and is refused.
template <class S, class Root, class Model, class T>
std::shared_ptr<S> ReadSubtype(std::shared_ptr<T> record, WireReader& d) {
  std::shared_ptr<S> sub;
  if (record != nullptr) {
    if (IsInstance<S>(*record)) {
      sub = std::static_pointer_cast<S>(std::move(record));
    } else if (IsLevel(*record)) {
      sub = std::make_shared<S>();
      d.NoteRecord(sizeof(S));
      std::vector<std::uint8_t> scratch;
      WireWriter writer(scratch);
      Model::Write(static_cast<const Root&>(*record), writer);
      WireReader inner(scratch, d.Nested());
      Model::Read(std::shared_ptr<Root>(sub), inner);
      d.Charge(inner.Spent());
    } else {
      const T& held = *record;
      throw Formats::WireDataException(
          fmt::format("A record of {0} cannot become {1}", RecordTypeName(typeid(held)), RecordTypeName(typeid(S))),
          d.FieldNumber(), d.CurrentWireType(), d.Position());
    }
  }
  auto token = d.StartSubItem();
  sub = Model::Read(std::move(sub), d);
  d.EndSubItem(token);
  return sub;
}

}  // namespace Arbelt::QvSL::RecordFields
