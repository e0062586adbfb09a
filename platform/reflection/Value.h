#pragma once
// Value: one boxed value of a registered type, as the registry hands values in and out.
//
// A Value holds one of:
// - nothing;
// - a value type (primitive, enum, string, struct, array or list) by value: copying the Value copies it;
// - a registered class through std::shared_ptr, compared by identity;
// - an engine object through VornEngine::Ref, compared by identity; it reads as empty once the object is
//   destroyed, but keeps its identity so that map keys stay where they were put.
// Type() is the exact runtime type, taken from the dynamic type of what was boxed.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/TypeOf.h"

namespace Reflection {

class ListView;

namespace ValueDetail {
template <class T>
struct IsShared : std::false_type {};
template <class U>
struct IsShared<std::shared_ptr<U>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<VornEngine::Ref<U>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
}  // namespace ValueDetail

class Value {
 public:
  // ---- Construction ----
  Value() = default;
  Value(std::nullptr_t) {}
  Value(const char* text) : Value(std::string(text)) {}
  // Boxes a registered value type by value, a std::shared_ptr to a registered class, or an engine object
  // (pointer or Ref). A null reference gives nothing; an unregistered exact type throws InvalidOperationException.
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Value> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>)
  Value(T&& value) {
    Box(std::forward<T>(value));
  }
  Value(const Value& other);
  Value& operator=(const Value& other);
  Value(Value&& other) noexcept = default;
  Value& operator=(Value&& other) noexcept = default;

  // ---- Type ----
  // Null for nothing and for a destroyed engine object.
  const TypeInfo* Type() const;
  bool IsEmpty() const { return Type() == nullptr; }
  // The type is T, derives from T or implements it.
  template <class T>
  bool Is() const {
    const TypeInfo* target = FindTypeOf(typeid(T));
    return target && IsInstanceOf(*target);
  }
  bool IsInstanceOf(const TypeInfo& type) const;

  // ---- Access ----
  // The boxed value or object seen as T (a base or an interface of a reference), or null when it is not one.
  template <class T>
  const T* As() const {
    return Pointer<T>();
  }
  template <class T>
  T* As() {
    return Pointer<T>();
  }
  // As As, but a mismatch throws InvalidCastException.
  template <class T>
  const T& Get() const {
    if (const T* p = Pointer<T>()) return *p;
    ThrowCast(typeid(T));
  }
  // Only references: the object itself (never a copy), or null. Works on a const Value because the Value does
  // not own what a reference points at.
  template <class T>
  T* ReferenceAs() const {
    return m_holding == Holding::Box ? nullptr : Pointer<T>();
  }
  // A shared reference seen as T, sharing ownership; null for anything else.
  template <class T>
  std::shared_ptr<T> SharedAs() const {
    if (m_holding != Holding::Shared) return nullptr;
    T* p = Pointer<T>();
    return p ? std::shared_ptr<T>(m_object, p) : nullptr;
  }
  // The engine object, or null (also once it is destroyed).
  VornEngine::Object* EngineObject() const { return m_engine.Get(); }

  // ---- Comparison ----
  // Nothing equals nothing; value types compare with their own ==, references by identity.
  friend bool operator==(const Value& a, const Value& b);
  // Agrees with ==.
  std::size_t Hash() const;

  // ---- Conversion ----
  // Numbers and enums as float, bool as 1 or 0; anything else throws InvalidCastException.
  float ToFloat() const;
  // Invariant text: shortest round-trip floats, decimal integers, "true"/"false", enum names, strings as they
  // are, "" for nothing; other types give their own text or their full name.
  std::string ToText() const;

 private:
  friend class ListView;
  friend class TypeInfo;
  enum class Holding : unsigned char { Nothing, Box, Shared, Engine };

  template <class T>
  void Box(T&& value);
  template <class U>
  void BoxShared(const std::shared_ptr<U>& object);
  void BoxEngine(VornEngine::Object* object);
  void BoxValue(const TypeInfo& type, std::shared_ptr<void> box);
  void BoxReference(std::type_index exactType, std::shared_ptr<void> object);

  template <class T>
  T* Pointer() const {
    using U = std::remove_const_t<T>;
    if (m_holding == Holding::Nothing) return nullptr;
    if (m_holding == Holding::Engine) {
      if constexpr (std::is_class_v<U>) {
        return dynamic_cast<U*>(m_engine.Get());
      } else {
        return nullptr;
      }
    }
    const TypeInfo* target = FindTypeOf<U>();
    return target ? static_cast<U*>(CastTo(*target)) : nullptr;
  }
  // The box or the object seen as the target type, through the registered casts; null when it is not one.
  void* CastTo(const TypeInfo& target) const;
  [[noreturn]] void ThrowCast(std::type_index wanted) const;

  const TypeInfo* m_type = nullptr;
  Holding m_holding = Holding::Nothing;
  std::shared_ptr<void> m_object;                  // Box: owned copy; Shared: the most-derived object
  VornEngine::Ref<VornEngine::Object> m_engine;    // Engine
};

// ---- Boxing ----

template <class T>
void Value::Box(T&& value) {
  using D = std::decay_t<T>;
  if constexpr (ValueDetail::IsShared<D>::value) {
    BoxShared(value);
  } else if constexpr (ValueDetail::IsOptional<D>::value) {
    if (value) Box(*value);  // "no value" boxes nothing
  } else if constexpr (ValueDetail::IsRef<D>::value) {
    BoxEngine(value.Get());
  } else if constexpr (std::is_pointer_v<D>) {
    static_assert(std::is_base_of_v<VornEngine::Object, std::remove_cv_t<std::remove_pointer_t<D>>>,
                  "only engine objects are boxed from a pointer; box other classes through std::shared_ptr");
    BoxEngine(const_cast<VornEngine::Object*>(static_cast<const VornEngine::Object*>(value)));
  } else {
    static_assert(std::is_copy_constructible_v<D>, "value types are boxed by copy");
    BoxValue(TypeOf<D>(), std::make_shared<D>(std::forward<T>(value)));
  }
}

template <class U>
void Value::BoxShared(const std::shared_ptr<U>& object) {
  if (!object) return;
  using Plain = std::remove_cv_t<U>;
  if constexpr (std::is_polymorphic_v<Plain>) {
    // The most-derived object is where the registered casts start.
    void* mostDerived = const_cast<void*>(dynamic_cast<const void*>(object.get()));
    BoxReference(typeid(*object), std::shared_ptr<void>(object, mostDerived));
  } else {
    BoxReference(typeid(Plain), std::shared_ptr<void>(object, const_cast<Plain*>(object.get())));
  }
}

}  // namespace Reflection

template <>
struct std::hash<Reflection::Value> {
  std::size_t operator()(const Reflection::Value& value) const { return value.Hash(); }
};
