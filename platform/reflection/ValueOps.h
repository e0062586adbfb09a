#pragma once
// What the registry needs to handle a value type it only sees as bytes: make, copy, compare, hash, and the
// numeric and text views where the type has them. One set per registered value type, made by MakeValueOps<T>.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace Reflection {

class TypeInfo;

struct ValueOps {
  std::shared_ptr<void> (*makeDefault)() = nullptr;
  std::shared_ptr<void> (*copy)(const void* value) = nullptr;
  bool (*equals)(const void* a, const void* b) = nullptr;
  std::size_t (*hash)(const void* value) = nullptr;
  double (*toNumber)(const void* value) = nullptr;                     // numbers, bool and enums only
  std::shared_ptr<void> (*fromInteger)(std::int64_t value) = nullptr;  // integers and enums only
  std::string (*toText)(const TypeInfo& type, const void* value) = nullptr;  // null: the type's full name
};

namespace ValueOpsDetail {
template <class T>
concept StdHashable = requires(const T& v) {
  { std::hash<T>()(v) } -> std::convertible_to<std::size_t>;
};
template <class T>
concept HasToString = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};
}  // namespace ValueOpsDetail

// T must have ==. Types without std::hash hash by type alone: their == may be a tolerance (vectors), and only a
// constant agrees with every tolerance.
template <class T>
ValueOps MakeValueOps() {
  static_assert(std::equality_comparable<T>, "registered value types need ==");
  ValueOps ops;
  if constexpr (std::is_default_constructible_v<T>) {
    ops.makeDefault = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  }
  ops.copy = [](const void* v) -> std::shared_ptr<void> { return std::make_shared<T>(*static_cast<const T*>(v)); };
  ops.equals = [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); };
  if constexpr (ValueOpsDetail::StdHashable<T>) {
    ops.hash = [](const void* v) { return std::hash<T>()(*static_cast<const T*>(v)); };
  } else {
    ops.hash = [](const void*) { return std::size_t{0}; };
  }
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    ops.toNumber = [](const void* v) { return static_cast<double>(*static_cast<const T*>(v)); };
  }
  if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    ops.fromInteger = [](std::int64_t v) -> std::shared_ptr<void> { return std::make_shared<T>(static_cast<T>(v)); };
  }
  if constexpr (ValueOpsDetail::HasToString<T>) {
    ops.toText = [](const TypeInfo&, const void* v) { return std::string(static_cast<const T*>(v)->ToString()); };
  }
  return ops;
}

}  // namespace Reflection
