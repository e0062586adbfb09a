#pragma once
// A read-only sequence of boxed items: how lists travel through bindings. It is a reference type (held by
// std::shared_ptr<const Sequence>, compared by identity), because rules that ask for "the same sequence" compare
// references. An empty Value stands for "no sequence".

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/reflection/Value.h"

namespace Binding {

class Sequence {
 public:
  virtual ~Sequence() = default;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;

  // ---- Making one ----
  static std::shared_ptr<const Sequence> Of(std::vector<Reflection::Value> items);
  template <class E>
  static std::shared_ptr<const Sequence> Of(const std::vector<E>& items) {
    std::vector<Reflection::Value> boxed;
    boxed.reserve(items.size());
    for (const E& item : items) boxed.emplace_back(item);
    return Of(std::move(boxed));
  }
  // "Any sequence": nothing gives null, a Sequence gives itself, a boxed array or list gives a new sequence of its
  // items; anything else (a string included) throws InvalidCastException "… is not a sequence". Items keep their
  // run-time types: a typed read (As) fails at the first foreign one, so no list is copied to type it.
  static std::shared_ptr<const Sequence> FromValue(const Reflection::Value& value);

  // ---- Items ----
  virtual int Count() const = 0;
  // A bad index throws ArgumentOutOfRangeException.
  Reflection::Value At(int index) const;
  // Each item unboxed as E: std::shared_ptr<U>, U*, VornEngine::Ref<U> (an empty item gives null) or a value type.
  // The first item that is not one throws InvalidCastException naming its index and type.
  template <class E>
  std::vector<E> As() const;

  class Iterator {
   public:
    Iterator(const Sequence& sequence, int index) : m_sequence(&sequence), m_index(index) {}
    Reflection::Value operator*() const { return m_sequence->Item(m_index); }
    Iterator& operator++() {
      ++m_index;
      return *this;
    }
    friend bool operator==(const Iterator&, const Iterator&) = default;

   private:
    const Sequence* m_sequence;
    int m_index;
  };
  Iterator begin() const { return Iterator(*this, 0); }
  Iterator end() const { return Iterator(*this, Count()); }

 protected:
  Sequence() = default;
  // The item at an index already checked.
  virtual Reflection::Value Item(int index) const = 0;

 private:
  [[noreturn]] static void ThrowForeignItem(int index, const Reflection::Value& item, std::type_index wanted);
  template <class E>
  static E Unbox(const Reflection::Value& item, int index);
};

// ---- Typed reads ----

namespace SequenceDetail {
template <class E>
struct Handle : std::false_type {};
template <class U>
struct Handle<std::shared_ptr<U>> : std::true_type {
  using Target = std::remove_cv_t<U>;
  static std::shared_ptr<U> From(const Reflection::Value& item) { return item.SharedAs<Target>(); }
};
template <class U>
struct Handle<U*> : std::true_type {
  using Target = std::remove_cv_t<U>;
  static U* From(const Reflection::Value& item) { return item.ReferenceAs<Target>(); }
};
template <class U>
struct Handle<VornEngine::Ref<U>> : std::true_type {
  using Target = std::remove_cv_t<U>;
  static VornEngine::Ref<U> From(const Reflection::Value& item) { return VornEngine::Ref<U>(item.ReferenceAs<U>()); }
};
}  // namespace SequenceDetail

template <class E>
E Sequence::Unbox(const Reflection::Value& item, int index) {
  using H = SequenceDetail::Handle<E>;
  if constexpr (H::value) {
    if (item.IsEmpty()) return E{};
    if (E handle = H::From(item)) return handle;
    ThrowForeignItem(index, item, typeid(typename H::Target));
  } else {
    if (const E* boxed = item.As<E>()) return *boxed;
    ThrowForeignItem(index, item, typeid(E));
  }
}

template <class E>
std::vector<E> Sequence::As() const {
  const int count = Count();
  std::vector<E> items;
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) items.push_back(Unbox<E>(Item(i), i));
  return items;
}

}  // namespace Binding
