#pragma once
// A value handed to the record model's dispatch: nothing, a reference (records, items, lists) or a boxed copy of a
// value type. A reference is held under its dispatch root (the type's nested `DispatchRoot` alias where it declares
// one, else the type itself), so a reference to an unlisted subclass of a record still passes the cast to its listed
// base, and it is the routine that refuses it.

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Arbelt::QvSL {

namespace Detail {

template <class T, class = void>
struct DispatchRootOf {
  using type = T;
};

template <class T>
struct DispatchRootOf<T, std::void_t<typename T::DispatchRoot>> {
  using type = typename T::DispatchRoot;
};

}  // namespace Detail

class ModelValue {
 public:
  // Nothing.
  ModelValue() = default;

  // A reference, possibly empty (an empty record reference reaches the routine, which refuses it).
  template <class T>
  static ModelValue Of(std::shared_ptr<T> reference) {
    using Root = typename Detail::DispatchRootOf<T>::type;
    ModelValue value;
    value.m_holder = std::make_shared<const Reference<Root>>(std::move(reference));
    return value;
  }

  // A copy of a value type.
  template <class V>
  static ModelValue Box(V value) {
    ModelValue boxed;
    boxed.m_holder = std::make_shared<const Boxed<V>>(std::move(value));
    return boxed;
  }

  bool IsNothing() const { return m_holder == nullptr; }
  bool IsReference() const { return m_holder != nullptr && m_holder->IsReference(); }
  bool IsBox() const { return m_holder != nullptr && !m_holder->IsReference(); }

  // The exact, dynamic type held: the referenced object's class, the boxed value's type, or void for nothing and for
  // an empty reference.
  std::type_index Type() const { return m_holder ? m_holder->Type() : std::type_index(typeid(void)); }

  // The reference when it is a T or derived from one; empty otherwise (also for boxes and nothing).
  template <class T>
  std::shared_ptr<T> As() const {
    using Root = typename Detail::DispatchRootOf<T>::type;
    auto* reference = dynamic_cast<const Reference<Root>*>(m_holder.get());
    if (reference == nullptr) return nullptr;
    if constexpr (std::is_same_v<Root, T>) {
      return reference->object;
    } else {
      return std::dynamic_pointer_cast<T>(reference->object);
    }
  }

  // Whether the value is a reference under T's dispatch root (possibly empty): the dispatch's cast check.
  template <class T>
  bool HoldsReferenceOf() const {
    using Root = typename Detail::DispatchRootOf<T>::type;
    auto* reference = dynamic_cast<const Reference<Root>*>(m_holder.get());
    return reference != nullptr && (reference->object == nullptr || As<T>() != nullptr);
  }

  // The boxed value when it is exactly a V; nullptr otherwise.
  template <class V>
  const V* Unbox() const {
    auto* boxed = dynamic_cast<const Boxed<V>*>(m_holder.get());
    return boxed != nullptr ? &boxed->value : nullptr;
  }

 private:
  struct Holder {
    virtual ~Holder() = default;
    virtual bool IsReference() const = 0;
    virtual std::type_index Type() const = 0;
  };

  template <class Root>
  struct Reference final : Holder {
    explicit Reference(std::shared_ptr<Root> o) : object(std::move(o)) {}
    bool IsReference() const override { return true; }
    std::type_index Type() const override {
      if (object == nullptr) return typeid(void);
      if constexpr (std::is_polymorphic_v<Root>) {
        return typeid(*object);
      } else {
        return typeid(Root);
      }
    }
    std::shared_ptr<Root> object;
  };

  template <class V>
  struct Boxed final : Holder {
    explicit Boxed(V v) : value(std::move(v)) {}
    bool IsReference() const override { return false; }
    std::type_index Type() const override { return typeid(V); }
    V value;
  };

  std::shared_ptr<const Holder> m_holder;
};

}  // namespace Arbelt::QvSL
