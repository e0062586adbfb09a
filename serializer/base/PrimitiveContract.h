#pragma once
// A primitive contract carries one value of a fixed kind where the store expects a record (the material records keep
// every shader property's value in one). PrimitiveContract<> is the chain's base and is never created itself;
// PrimitiveContract<T> holds a single value and PrimitiveContract<T[]> an array, for the 19 kinds of
// PrimitiveContractKinds, in that order.
//
// ValueBase is the value as a Reflection::Value: nothing for null text, a null record or a null array; an array form
// boxes its vector ("List<E>"; text arrays as strings, their null elements dropped, as the wire drops them).
// Setting nothing stores the default; a value of another type throws InvalidCastException and changes nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/formats/DateTime.h"
#include "platform/formats/Decimal.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/Value.h"
#include "serializer/base/PersistentColor.h"
#include "serializer/base/PersistentSurrogateBase.h"
#include "serializer/base/PersistentVector4.h"

namespace Arbelt::QvSL {

// The element kinds, in the order of their subtype numbers (array form 16 + 2k, single form 17 + 2k).
using PrimitiveContractKinds =
    std::tuple<bool, char16_t, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, std::uint16_t, std::uint32_t,
               std::uint64_t, std::string, float, double, Formats::Decimal, PersistentColor<std::int64_t>,
               PersistentVector4<std::int64_t>, Formats::Guid, PersistentColor<Formats::Guid>,
               PersistentVector4<Formats::Guid>, Formats::DateTime>;

namespace ContractDetail {

template <class T, class Tuple>
struct IndexOf;
template <class T, class... Ks>
struct IndexOf<T, std::tuple<T, Ks...>> : std::integral_constant<int, 0> {};
template <class T, class K, class... Ks>
struct IndexOf<T, std::tuple<K, Ks...>> : std::integral_constant<int, 1 + IndexOf<T, std::tuple<Ks...>>::value> {};

// How a kind is held: text may be absent, records are shared.
template <class E>
struct Element {
  using Type = E;
};
template <>
struct Element<std::string> {
  using Type = std::optional<std::string>;
};
template <class TID>
struct Element<PersistentColor<TID>> {
  using Type = std::shared_ptr<PersistentColor<TID>>;
};
template <class TID>
struct Element<PersistentVector4<TID>> {
  using Type = std::shared_ptr<PersistentVector4<TID>>;
};

// How an element is boxed: as itself, except text, which is boxed as a string (a null element has no box).
template <class E>
struct Boxed {
  using Type = E;
};
template <>
struct Boxed<std::optional<std::string>> {
  using Type = std::string;
};

// A box that is not empty as the type B; another type is an InvalidCastException.
template <class B>
B Unbox(const Reflection::Value& value) {
  if constexpr (requires { typename B::element_type; }) {
    if (auto shared = value.SharedAs<typename B::element_type>()) return shared;
    throw VornEngine::InvalidCastException("Specified cast is not valid.");
  } else {
    return value.Get<B>();
  }
}

template <class T>
struct Form {
  using Kind = T;
  static constexpr bool ARRAY = false;
  using Value = typename Element<T>::Type;
};
template <class E>
struct Form<E[]> {
  using Kind = E;
  static constexpr bool ARRAY = true;
  using Value = std::optional<std::vector<typename Element<E>::Type>>;
};

}  // namespace ContractDetail

template <class T = void>
class PrimitiveContract;

template <>
class PrimitiveContract<void> : public PersistentSurrogateBase {
 public:
  static constexpr int RECORD_CLASS_ID = 0;
  static constexpr int RECORD_CLASS_LAST = 2 * static_cast<int>(std::tuple_size_v<PrimitiveContractKinds>);
  // The typed form's place in the chain; abstract, so no contract of exactly this class exists.
  virtual int RecordClassId() const = 0;

  template <class T>
  static std::shared_ptr<PrimitiveContract<T>> Create(typename ContractDetail::Form<T>::Value value) {
    return std::make_shared<PrimitiveContract<T>>(std::move(value));
  }

  Reflection::Value ValueBase() const { return ValueImpl(); }
  void SetValueBase(const Reflection::Value& value) { SetValueImpl(value); }

 protected:
  virtual Reflection::Value ValueImpl() const = 0;
  virtual void SetValueImpl(const Reflection::Value& value) = 0;
};

template <class T>
class PrimitiveContract : public PrimitiveContract<> {
 public:
  using Kind = typename ContractDetail::Form<T>::Kind;
  using ValueType = typename ContractDetail::Form<T>::Value;
  static constexpr bool IS_ARRAY = ContractDetail::Form<T>::ARRAY;
  static constexpr int KIND_INDEX = ContractDetail::IndexOf<Kind, PrimitiveContractKinds>::value;
  // The subtype number the base routine writes it under.
  static constexpr int SUBTYPE_TAG = 16 + 2 * KIND_INDEX + (IS_ARRAY ? 0 : 1);
  static constexpr int RECORD_CLASS_ID = SUBTYPE_TAG - 15;
  static constexpr int RECORD_CLASS_LAST = RECORD_CLASS_ID;

  PrimitiveContract() = default;
  explicit PrimitiveContract(ValueType value) : Value(std::move(value)) {}
  int RecordClassId() const override { return RECORD_CLASS_ID; }

  ValueType Value{};

 protected:
  Reflection::Value ValueImpl() const override {
    if constexpr (IS_ARRAY) {
      if (!Value) return {};
      std::vector<Box> boxes;
      boxes.reserve(Value->size());
      for (const auto& element : *Value) {
        if constexpr (std::is_same_v<Box, Element>) {
          boxes.push_back(element);
        } else if (element) {
          boxes.push_back(*element);
        }
      }
      return Reflection::Value(std::move(boxes));
    } else {
      return Reflection::Value(Value);
    }
  }
  void SetValueImpl(const Reflection::Value& value) override {
    if (value.IsEmpty()) {
      Value = ValueType{};
    } else if constexpr (IS_ARRAY) {
      const auto& boxes = value.Get<std::vector<Box>>();
      Value.emplace(boxes.begin(), boxes.end());
    } else {
      Value = ContractDetail::Unbox<typename ContractDetail::Boxed<ValueType>::Type>(value);
    }
  }

 private:
  using Element = typename ContractDetail::Element<Kind>::Type;
  using Box = typename ContractDetail::Boxed<Element>::Type;
};

}  // namespace Arbelt::QvSL
