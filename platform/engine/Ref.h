#pragma once
// Ref<T>: a weak handle to an engine object. It tests false and equals nullptr once the object is destroyed,
// compares by identity and hashes by instance id, so sets keyed by Ref survive their entries dying.
// A Ref copied while an Instantiate is copying fields points to the copy when its target was copied too.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"

namespace VornEngine {

// Set by Instantiate while it copies field values; maps originals to their copies.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  virtual Object* CopyOf(const Object* original) const = 0;
  static const CloneMap* Active();

 protected:
  static void SetActive(const CloneMap* map);
};

template <class T>
class Ref {
  template <class U>
  friend class Ref;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_handle(object ? object->Handle() : nullptr), m_ptr(object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : m_handle(other.m_handle), m_ptr(other.m_ptr) {}

  Ref(const Ref& other) { CopyFrom(other); }
  Ref& operator=(const Ref& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }
  Ref(Ref&&) noexcept = default;
  Ref& operator=(Ref&&) noexcept = default;

  // The object, or null once destroyed.
  T* Get() const { return m_handle && m_handle->object ? m_ptr : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    if (!p) throw MissingReferenceException("The object has been destroyed but is still being accessed.");
    return p;
  }
  T& operator*() const { return *operator->(); }

  // The id of the object, also after it died; 0 for a Ref that never pointed at anything.
  int InstanceId() const { return m_handle ? m_handle->instanceId : 0; }

  // Identity: two Refs are equal when they name the same object, alive or dead. An empty Ref equals any Ref
  // whose object is gone, as nullptr does.
  friend bool operator==(const Ref& a, const Ref& b) {
    if (!a.m_handle || !b.m_handle) return a.Get() == nullptr && b.Get() == nullptr;
    return a.m_handle == b.m_handle;
  }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  void CopyFrom(const Ref& other) {
    m_handle = other.m_handle;
    m_ptr = other.m_ptr;
    if (const CloneMap* map = CloneMap::Active(); map && m_ptr && m_handle->object) {
      if (Object* copy = map->CopyOf(m_ptr)) {
        if (T* typed = dynamic_cast<T*>(copy)) {
          m_ptr = typed;
          m_handle = copy->Handle();
        }
      }
    }
  }

  std::shared_ptr<ObjectHandle> m_handle;
  T* m_ptr = nullptr;
};

// The same object seen as another type, or a null Ref when it is not one.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace VornEngine

template <class T>
struct std::hash<VornEngine::Ref<T>> {
  std::size_t operator()(const VornEngine::Ref<T>& ref) const noexcept { return std::hash<int>()(ref.InstanceId()); }
};
