#pragma once
// Delegate<R(Args...)>: a callable that knows what it is bound to, so two delegates can be compared ("same target
// object and same method") and hashed. That is what unregistering a factory or removing a listener needs, and what
// std::function cannot do.
//
// It binds one of:
// - an object and a member function (Bind). For an engine object (derived from Object) the object is held by
//   Ref<T> and the delegate is dead once the object is destroyed; for a std::shared_ptr it is held weakly and dead
//   once expired; any other object is held by raw pointer and the caller keeps it alive.
// - a free function (the converting constructor): equal by function.
// - a lambda or functor (FromLambda): it gets a fresh id, so copies of that delegate are equal to each other and a
//   second FromLambda of the same lambda is not.
// Calling a dead delegate throws MissingReferenceException; calling an empty one throws std::bad_function_call.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace VornEngine {

// ---- Identity (shared by every signature) ----
namespace DelegateDetail {

// What makes two delegates the same: how they were bound, to what, and which function.
struct Identity {
  enum class Kind : unsigned char { Empty, FreeFunction, RawMember, EngineMember, SharedMember, Lambda };
  // Member pointers are two words under the Itanium ABI; the assert below guards other ABIs.
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  Kind kind = Kind::Empty;
  const std::type_info* methodType = nullptr;  // tells equal bytes of different classes' member pointers apart
  std::uintptr_t target = 0;                   // object address, instance id or lambda id, by kind
  std::weak_ptr<const void> owner;             // SharedMember: an expired object's address may be reused, its
                                               // ownership never is
  MethodBytes method{};

  template <class P>
  static MethodBytes BytesOf(P pointer) {
    static_assert(sizeof(P) <= sizeof(MethodBytes), "function pointer larger than expected");
    MethodBytes bytes{};
    std::memcpy(bytes.data(), &pointer, sizeof(P));
    return bytes;
  }

  friend bool operator==(const Identity& a, const Identity& b) {
    if (a.kind != b.kind || a.target != b.target || a.method != b.method) return false;
    if ((a.methodType == nullptr) != (b.methodType == nullptr)) return false;
    if (a.methodType && *a.methodType != *b.methodType) return false;
    return !a.owner.owner_before(b.owner) && !b.owner.owner_before(a.owner);
  }

  std::size_t Hash() const noexcept {
    std::size_t h = std::hash<std::uintptr_t>()(target) ^ (static_cast<std::size_t>(kind) << 1);
    if (methodType) h = h * 31 + methodType->hash_code();
    for (unsigned char byte : method) h = h * 131 + byte;
    return h;
  }
};

inline std::uintptr_t NextLambdaId() {
  static std::atomic<std::uintptr_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace DelegateDetail

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  // ---- Construction ----
  // Empty: false, equal to every other empty delegate.
  Delegate() = default;
  // A free function; a null one gives an empty delegate.
  Delegate(R (*function)(Args...)) {
    if (!function) return;
    m_target = std::make_shared<CallableTarget<R (*)(Args...)>>(function);
    m_identity.kind = Identity::Kind::FreeFunction;
    m_identity.methodType = &typeid(function);
    m_identity.method = Identity::BytesOf(function);
  }

  // An object and one of its member functions (or one of its bases'). A null object or method throws
  // ArgumentNullException.
  template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, T*, Args...>
  static Delegate Bind(T* object, M method) {
    CheckBindable(object != nullptr, method);
    Delegate d;
    if constexpr (std::is_base_of_v<Object, T>) {
      d.m_target = std::make_shared<EngineMemberTarget<T, M>>(Ref<T>(object), method);
      d.m_identity.kind = Identity::Kind::EngineMember;
      d.m_identity.target = static_cast<std::uintptr_t>(static_cast<std::intptr_t>(object->InstanceId()));
    } else {
      d.m_target = std::make_shared<RawMemberTarget<T, M>>(object, method);
      d.m_identity.kind = Identity::Kind::RawMember;
      d.m_identity.target = AddressOf(object);
    }
    d.SetMethod(method);
    return d;
  }
  // The object is held weakly: the delegate does not keep it alive and is dead once it expired.
  template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, T*, Args...>
  static Delegate Bind(const std::shared_ptr<T>& object, M method) {
    CheckBindable(object != nullptr, method);
    Delegate d;
    d.m_target = std::make_shared<SharedMemberTarget<T, M>>(object, method);
    d.m_identity.kind = Identity::Kind::SharedMember;
    d.m_identity.target = AddressOf(object.get());
    d.m_identity.owner = object;
    d.SetMethod(method);
    return d;
  }

  // A lambda or functor under a fresh id. An empty std::function gives an empty delegate.
  template <class F>
    requires std::is_invocable_r_v<R, F&, Args...>
  static Delegate FromLambda(F function) {
    if constexpr (std::is_same_v<F, std::function<R(Args...)>>) {
      if (!function) return {};
    }
    Delegate d;
    d.m_target = std::make_shared<CallableTarget<F>>(std::move(function));
    d.m_identity.kind = Identity::Kind::Lambda;
    d.m_identity.target = DelegateDetail::NextLambdaId();
    return d;
  }

  // ---- Calling ----
  R operator()(Args... args) const {
    if (!m_target) throw std::bad_function_call();
    return m_target->Invoke(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return m_target != nullptr; }
  // False once the bound object died (or expired); an empty delegate is not alive either.
  bool IsAlive() const { return m_target && m_target->IsAlive(); }

  // ---- Identity ----
  // Same binding kind, same target and same function; whether the target is still alive does not matter.
  friend bool operator==(const Delegate& a, const Delegate& b) { return a.m_identity == b.m_identity; }
  std::size_t Hash() const noexcept { return m_identity.Hash(); }

 private:
  using Identity = DelegateDetail::Identity;

  struct Target {
    virtual ~Target() = default;
    virtual R Invoke(Args... args) const = 0;
    virtual bool IsAlive() const { return true; }
  };

  template <class F>
  struct CallableTarget final : Target {
    explicit CallableTarget(F f) : function(std::move(f)) {}
    // Mutable so a functor with state behaves as it would when called directly.
    R Invoke(Args... args) const override { return std::invoke(function, std::forward<Args>(args)...); }
    mutable F function;
  };

  template <class T, class M>
  struct RawMemberTarget final : Target {
    RawMemberTarget(T* o, M m) : object(o), method(m) {}
    R Invoke(Args... args) const override { return std::invoke(method, object, std::forward<Args>(args)...); }
    T* object;
    M method;
  };

  template <class T, class M>
  struct EngineMemberTarget final : Target {
    EngineMemberTarget(Ref<T> o, M m) : object(std::move(o)), method(m) {}
    R Invoke(Args... args) const override {
      T* alive = object.Get();
      if (!alive) throw MissingReferenceException("The delegate's target object has been destroyed.");
      return std::invoke(method, alive, std::forward<Args>(args)...);
    }
    bool IsAlive() const override { return object.Get() != nullptr; }
    Ref<T> object;
    M method;
  };

  template <class T, class M>
  struct SharedMemberTarget final : Target {
    SharedMemberTarget(std::weak_ptr<T> o, M m) : object(std::move(o)), method(m) {}
    R Invoke(Args... args) const override {
      std::shared_ptr<T> alive = object.lock();
      if (!alive) throw MissingReferenceException("The delegate's target object no longer exists.");
      return std::invoke(method, alive.get(), std::forward<Args>(args)...);
    }
    bool IsAlive() const override { return !object.expired(); }
    std::weak_ptr<T> object;
    M method;
  };

  template <class M>
  static void CheckBindable(bool hasObject, M method) {
    if (!hasObject) throw ArgumentNullException("Cannot bind a delegate to a null object.", "object");
    if (method == nullptr) throw ArgumentNullException("Cannot bind a delegate to a null method.", "method");
  }
  template <class T>
  static std::uintptr_t AddressOf(T* object) {
    return reinterpret_cast<std::uintptr_t>(static_cast<const volatile void*>(object));
  }
  template <class M>
  void SetMethod(M method) {
    m_identity.methodType = &typeid(M);
    m_identity.method = Identity::BytesOf(method);
  }

  // Shared, never changed after construction: copies are cheap and may be called from several threads.
  std::shared_ptr<const Target> m_target;
  Identity m_identity;
};

}  // namespace VornEngine

template <class Sig>
struct std::hash<VornEngine::Delegate<Sig>> {
  std::size_t operator()(const VornEngine::Delegate<Sig>& d) const noexcept { return d.Hash(); }
};
