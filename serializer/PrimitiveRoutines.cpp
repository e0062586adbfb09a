// The routines of the primitive contracts and of the lists, one template pattern over the kinds of
// PrimitiveContractKinds.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"
#include "platform/formats/WireDataException.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/RecordFields.h"
#include "serializer/RecordTypeName.h"

namespace Arbelt::QvSL {

namespace {

using Formats::WireReader;
using Formats::WireType;
using Formats::WireWriter;

// The field kind of a held value or element.
template <class E>
struct KindOf;
template <>
struct KindOf<bool> : std::type_identity<RecordFields::BoolKind> {};
template <>
struct KindOf<char16_t> : std::type_identity<RecordFields::CharKind> {};
// Serves a single byte and the entries of a byte list, one varint each; the byte array form goes
// through BytesKind instead.
template <>
struct KindOf<std::uint8_t> : std::type_identity<RecordFields::UInt8Kind> {};
template <>
struct KindOf<std::int16_t> : std::type_identity<RecordFields::Int16Kind> {};
template <>
struct KindOf<std::int32_t> : std::type_identity<RecordFields::Int32Kind> {};
template <>
struct KindOf<std::int64_t> : std::type_identity<RecordFields::Int64Kind> {};
template <>
struct KindOf<std::uint16_t> : std::type_identity<RecordFields::UInt16Kind> {};
template <>
struct KindOf<std::uint32_t> : std::type_identity<RecordFields::UInt32Kind> {};
template <>
struct KindOf<std::uint64_t> : std::type_identity<RecordFields::UInt64Kind> {};
// Text is held as an optional, so a null string stays distinct from an empty one: null is left out
// and the empty one is written.
template <>
struct KindOf<std::optional<std::string>> : std::type_identity<RecordFields::StringKind> {};
template <>
struct KindOf<float> : std::type_identity<RecordFields::FloatKind> {};
template <>
struct KindOf<double> : std::type_identity<RecordFields::DoubleKind> {};
template <>
struct KindOf<Formats::Decimal> : std::type_identity<RecordFields::DecimalKind> {};
template <>
struct KindOf<Formats::Guid> : std::type_identity<RecordFields::GuidKind> {};
template <>
struct KindOf<Formats::DateTime> : std::type_identity<RecordFields::DateTimeKind> {};
// Colour and vector records are nested sub-items, written and read by the QvSLRoutines overload
// for the record type.
template <class R>
struct KindOf<std::shared_ptr<R>> : std::type_identity<RecordFields::RecordKind<R, QvSLRoutines>> {};

// The one field number that typed forms and lists use; other numbers are skipped when read.
constexpr int VALUE_FIELD = 1;
const char* const CANNOT_CREATE = "Cannot create an instance of Arbelt.QvSL.PrimitiveContract";

// The 64-bit, colour and 4D-vector forms of the 64-bit-keyed family are also read under a second number.
constexpr int SecondTag(int tag) {
  // Tag 26, for example, is accepted as 26 or 1040, while WriteIfForm writes just 26. The default
  // of 0 matches no field, because a field number of 0 ends the read loop before any comparison.
  switch (tag) {
    case 26: return 1040;
    case 27: return 1041;
    case 42: return 1042;
    case 43: return 1043;
    case 44: return 1044;
    case 45: return 1045;
    default: return 0;
  }
}

template <class Form>
bool WriteIfForm(const PrimitiveContract<>& contract, WireWriter& writer) {
  // Nothing has been written at this point, so the caller can go on to try the next form.
  if (!RecordFields::IsInstance<Form>(contract)) return false;
  writer.WriteFieldHeader(Form::SUBTYPE_TAG, WireType::LengthDelimited);
  auto token = writer.StartSubItem(nullptr);
  // The cast picks the typed overload. Without it the call would go back to the base Write, which
  // would look up the form again without end.
  QvSLTypeModel::Write(static_cast<const Form&>(contract), writer);
  writer.EndSubItem(token);
  return true;
}

// Returns false with the reader untouched when the number belongs to another form. A matching
// field is read into the contract held, or into a new one if there is none.
template <class Form>
bool ReadIfForm(int number, std::shared_ptr<PrimitiveContract<>>& contract, WireReader& reader) {
  if (number != Form::SUBTYPE_TAG && number != SecondTag(Form::SUBTYPE_TAG)) return false;
  if (contract != nullptr && !RecordFields::IsInstance<Form>(*contract)) {
    // Typed forms are siblings: one never becomes another.
    const PrimitiveContract<>& held = *contract;
    throw Formats::WireDataException(fmt::format("A record of {0} cannot become {1}", RecordTypeName(typeid(held)),
                                                 RecordTypeName(typeid(Form))),
                                     reader.FieldNumber(), reader.CurrentWireType(), reader.Position());
  }
  auto token = reader.StartSubItem();
  // A null contract stays null through the cast, and the typed Read creates the form. When the
  // same subtype field comes twice, the second is read into the first's contract: array elements
  // append, and a single number is replaced.
  contract = QvSLTypeModel::Read(std::static_pointer_cast<Form>(std::move(contract)), reader);
  reader.EndSubItem(token);
  return true;
}

// Every form in the order of the subtype numbers: for each kind the array form, then the single one.
template <class... Kinds>
struct FormsOf {
  // Calls visit with a type tag for each form, so no contract is built to ask. The fold stops at
  // the first true, so at most one form handles a field or a contract.
  template <class Visit>
  static bool Any(Visit&& visit) {
    return ((visit(std::type_identity<PrimitiveContract<Kinds[]>>()) ||
             visit(std::type_identity<PrimitiveContract<Kinds>>())) ||
            ...);
  }
};
// Unpacks the tuple of kinds into the parameter pack that FormsOf needs.
template <class Tuple>
struct FormsOfTuple;
template <class... Kinds>
struct FormsOfTuple<std::tuple<Kinds...>> : FormsOf<Kinds...> {};
using AllForms = FormsOfTuple<PrimitiveContractKinds>;

}  // namespace

// Tries the forms until one recognises the contract's runtime type, which then writes its subtype
// field and content. A contract that fits none is refused before any output.
void QvSLTypeModel::Write(const PrimitiveContract<>& contract, WireWriter& writer) {
  const bool written = AllForms::Any([&](auto form) {
    return WriteIfForm<typename decltype(form)::type>(contract, writer);
  });
  if (!written) throw VornEngine::InvalidOperationException("Unexpected sub-type: " + RecordTypeName(typeid(contract)));
}

std::shared_ptr<PrimitiveContract<>> QvSLTypeModel::Read(std::shared_ptr<PrimitiveContract<>> contract,
                                                         WireReader& reader) {
  // A field number of 0 marks the end of the data or of the enclosing sub-item.
  while (int number = reader.ReadFieldHeader()) {
    const bool read = AllForms::Any([&](auto form) {
      return ReadIfForm<typename decltype(form)::type>(number, contract, reader);
    });
    if (read) continue;
    // An unknown field can be skipped only once a contract exists. Ahead of the first subtype
    // field, with no contract given, it fails at once.
    if (contract == nullptr) throw VornEngine::InvalidOperationException(CANNOT_CREATE);
    reader.SkipField();
  }
  // Empty data returns a given contract unchanged, but cannot tell which form to create when none
  // was given.
  if (contract == nullptr) throw VornEngine::InvalidOperationException(CANNOT_CREATE);
  return contract;
}

template <class T>
void QvSLTypeModel::Write(const PrimitiveContract<T>& contract, WireWriter& writer) {
  using Form = PrimitiveContract<T>;
  // A subclass of the form is refused, since its extra members would be lost without notice.
  RecordFields::RequireExact<Form>(contract);
  if constexpr (std::is_same_v<T, std::uint8_t[]>) {
    // A byte array is one field, written even when empty.
    RecordFields::WriteSingle<RecordFields::BytesKind>(writer, VALUE_FIELD, contract.Value);
  } else if constexpr (Form::IS_ARRAY) {
    using Kind = typename KindOf<typename Form::ValueType::value_type::value_type>::type;
    // The two value_type steps above go through the optional to the vector, then to its element
    // type, which selects the kind.
    RecordFields::WriteArray<Kind>(writer, VALUE_FIELD, contract.Value);
  } else {
    // A default value is left out: an int32 contract of 0 becomes a subtype field with an empty
    // sub-item, and the typed Read turns that back into a contract holding the default.
    RecordFields::WriteSingle<typename KindOf<typename Form::ValueType>::type>(writer, VALUE_FIELD, contract.Value);
  }
}

template <class T>
std::shared_ptr<PrimitiveContract<T>> QvSLTypeModel::Read(std::shared_ptr<PrimitiveContract<T>> contract,
                                                          WireReader& reader) {
  using Form = PrimitiveContract<T>;
  while (int number = reader.ReadFieldHeader()) {
    // Comes before the field is handled because the branches below write through contract; once
    // the contract exists, the call does nothing.
    RecordFields::Create(contract, reader);
    if (number != VALUE_FIELD) {
      reader.SkipField();
    } else if constexpr (std::is_same_v<T, std::uint8_t[]>) {
      // Appends to the bytes already held, so a repeated field extends the array.
      RecordFields::ReadSingle<RecordFields::BytesKind>(reader, contract->Value);
    } else if constexpr (Form::IS_ARRAY) {
      using Kind = typename KindOf<typename Form::ValueType::value_type::value_type>::type;
      RecordFields::ReadRepeated<Kind>(reader, VALUE_FIELD, contract->Value);
    } else {
      RecordFields::ReadSingle<typename KindOf<typename Form::ValueType>::type>(reader, contract->Value);
    }
  }
  // Covers data with no fields at all, such as the empty sub-item of a default value, so the
  // result is never null.
  RecordFields::Create(contract, reader);
  return contract;
}

template <class E>
void QvSLTypeModel::Write(const std::vector<E>& list, WireWriter& writer) {
  // Unlike a single value, a default entry is written: the int32 list 5, 0 gives two fields, which
  // keeps its length. A null entry throws after its header is out.
  RecordFields::WriteEntries<typename KindOf<E>::type>(writer, VALUE_FIELD, list);
}

template <class E>
std::shared_ptr<std::vector<E>> QvSLTypeModel::Read(std::shared_ptr<std::vector<E>> list, WireReader& reader) {
  using Kind = typename KindOf<E>::type;
  while (int number = reader.ReadFieldHeader()) {
    RecordFields::Create(list, reader);
    if (number == VALUE_FIELD) {
      // Also takes a packed block for the numeric and bool kinds, though Write never makes one.
      // The run consumes every directly following field 1, so the outer loop resumes at a
      // different field or the end.
      RecordFields::AppendRun<Kind>(reader, VALUE_FIELD, *list);
    } else {
      reader.SkipField();
    }
  }
  // No data gives an empty list rather than none.
  RecordFields::Create(list, reader);
  return list;
}

// The 38 typed forms and the 19 lists, one line per kind.
#define TAVRIN_PRIMITIVE_ROUTINES(T)                                                                           \
  template void QvSLTypeModel::Write<T>(const PrimitiveContract<T>&, WireWriter&);                           \
  template std::shared_ptr<PrimitiveContract<T>> QvSLTypeModel::Read<T>(std::shared_ptr<PrimitiveContract<T>>, \
                                                                        WireReader&);                         \
  template void QvSLTypeModel::Write<T[]>(const PrimitiveContract<T[]>&, WireWriter&);                       \
  template std::shared_ptr<PrimitiveContract<T[]>> QvSLTypeModel::Read<T[]>(                                  \
      std::shared_ptr<PrimitiveContract<T[]>>, WireReader&);                                                  \
  template void QvSLTypeModel::Write<ContractDetail::Element<T>::Type>(const List<T>&, WireWriter&);        \
  template std::shared_ptr<List<T>> QvSLTypeModel::Read<ContractDetail::Element<T>::Type>(                    \
      std::shared_ptr<List<T>>, WireReader&);

// Each line instantiates the write and read of the single form, the array form and the list. The
// kind also needs a KindOf specialisation above, or the line does not compile.
TAVRIN_PRIMITIVE_ROUTINES(bool)
TAVRIN_PRIMITIVE_ROUTINES(char16_t)
TAVRIN_PRIMITIVE_ROUTINES(std::uint8_t)
TAVRIN_PRIMITIVE_ROUTINES(std::int16_t)
TAVRIN_PRIMITIVE_ROUTINES(std::int32_t)
TAVRIN_PRIMITIVE_ROUTINES(std::int64_t)
TAVRIN_PRIMITIVE_ROUTINES(std::uint16_t)
TAVRIN_PRIMITIVE_ROUTINES(std::uint32_t)
TAVRIN_PRIMITIVE_ROUTINES(std::uint64_t)
TAVRIN_PRIMITIVE_ROUTINES(std::string)
TAVRIN_PRIMITIVE_ROUTINES(float)
TAVRIN_PRIMITIVE_ROUTINES(double)
TAVRIN_PRIMITIVE_ROUTINES(Formats::Decimal)
TAVRIN_PRIMITIVE_ROUTINES(PersistentColor<std::int64_t>)
TAVRIN_PRIMITIVE_ROUTINES(PersistentVector4<std::int64_t>)
TAVRIN_PRIMITIVE_ROUTINES(Formats::Guid)
TAVRIN_PRIMITIVE_ROUTINES(PersistentColor<Formats::Guid>)
TAVRIN_PRIMITIVE_ROUTINES(PersistentVector4<Formats::Guid>)
TAVRIN_PRIMITIVE_ROUTINES(Formats::DateTime)
#undef TAVRIN_PRIMITIVE_ROUTINES

}  // namespace Arbelt::QvSL
