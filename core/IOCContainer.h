#pragma once
// A service container: per service type one registered entry, one fallback entry and any number of named entries.
// An entry is a ready instance or a factory that runs on every resolve. A resolve takes the registered entry, else
// the fallback, else gives null; named entries have no fallback and never answer unnamed resolves, nor the reverse.
//
// Instances come as std::shared_ptr (the container shares ownership until the entry goes) or as a pointer to an
// engine object (held by Ref: the engine owns it, and a destroyed one resolves as null). Any other raw pointer is
// kept as given; its owner keeps it alive and unregisters it. Factories are VornEngine::Delegate so that one can be
// unregistered by equality (same target, same method).

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/Delegate.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {

class IOCContainer {
 public:
  template <class T>
  using Factory = VornEngine::Delegate<T*()>;

  // ---- Named entries ----
  template <class T>
  bool IsRegistered(const std::string& name) const {
    auto names = m_named.find(typeid(T));
    return names != m_named.end() && names->second.contains(name);
  }
  template <class T>
  void Register(const std::string& name, Factory<T> factory) {
    RegisterNamedItem(typeid(T), name, FactoryItem<T>(std::move(factory)));
  }
  template <class T>
  void Register(const std::string& name, T* instance) {
    RegisterNamedItem(typeid(T), name, InstanceItem<T>(instance, nullptr));
  }
  template <class T>
  void Register(const std::string& name, std::shared_ptr<T> instance) {
    RegisterNamedItem(typeid(T), name, InstanceItem<T>(instance.get(), instance));
  }
  template <class T>
  void Unregister(const std::string& name, const Factory<T>& factory) {
    UnregisterNamed(typeid(T), name, [&](const Item& item) { return HoldsFactory<T>(item, factory); });
  }
  template <class T>
  void Unregister(const std::string& name, const T* instance) {
    UnregisterNamed(typeid(T), name, [&](const Item& item) { return HoldsInstance<T>(item, instance); });
  }
  template <class T>
  void Unregister(const std::string& name, const std::shared_ptr<T>& instance) {
    Unregister<T>(name, instance.get());
  }

  // ---- Registered entries ----
  // Fallbacks do not count.
  template <class T>
  bool IsRegistered() const {
    return m_registered.contains(typeid(T));
  }
  template <class T>
  void Register(Factory<T> factory) {
    RegisterItem(typeid(T), FactoryItem<T>(std::move(factory)));
  }
  template <class T>
  void Register(T* instance) {
    RegisterItem(typeid(T), InstanceItem<T>(instance, nullptr));
  }
  template <class T>
  void Register(std::shared_ptr<T> instance) {
    RegisterItem(typeid(T), InstanceItem<T>(instance.get(), instance));
  }
  // Only when the entry holds that very factory (by equality) or that very instance (by identity).
  template <class T>
  void Unregister(const Factory<T>& factory) {
    EraseIf(m_registered, typeid(T), [&](const Item& item) { return HoldsFactory<T>(item, factory); });
  }
  template <class T>
  void Unregister(const T* instance) {
    EraseIf(m_registered, typeid(T), [&](const Item& item) { return HoldsInstance<T>(item, instance); });
  }
  template <class T>
  void Unregister(const std::shared_ptr<T>& instance) {
    Unregister<T>(instance.get());
  }
  // Whatever the entry holds.
  template <class T>
  void Unregister() {
    m_registered.erase(typeid(T));
  }

  // ---- Fallback entries ----
  template <class T>
  bool IsFallbackRegistered() const {
    return m_fallbacks.contains(typeid(T));
  }
  template <class T>
  void RegisterFallback(Factory<T> factory) {
    RegisterFallbackItem(typeid(T), FactoryItem<T>(std::move(factory)));
  }
  template <class T>
  void RegisterFallback(T* instance) {
    RegisterFallbackItem(typeid(T), InstanceItem<T>(instance, nullptr));
  }
  template <class T>
  void RegisterFallback(std::shared_ptr<T> instance) {
    RegisterFallbackItem(typeid(T), InstanceItem<T>(instance.get(), instance));
  }
  template <class T>
  void UnregisterFallback(const Factory<T>& factory) {
    EraseIf(m_fallbacks, typeid(T), [&](const Item& item) { return HoldsFactory<T>(item, factory); });
  }
  template <class T>
  void UnregisterFallback(const T* instance) {
    EraseIf(m_fallbacks, typeid(T), [&](const Item& item) { return HoldsInstance<T>(item, instance); });
  }
  template <class T>
  void UnregisterFallback(const std::shared_ptr<T>& instance) {
    UnregisterFallback<T>(instance.get());
  }
  template <class T>
  void UnregisterFallback() {
    m_fallbacks.erase(typeid(T));
  }

  // ---- Resolving ----
  // Null when nothing answers. A factory's result is handed out, never kept.
  template <class T>
  T* Resolve(const std::string& name) const {
    auto names = m_named.find(typeid(T));
    if (names == m_named.end()) return nullptr;
    auto item = names->second.find(name);
    return item == names->second.end() ? nullptr : ValueOf<T>(item->second);
  }
  template <class T>
  T* Resolve() const {
    auto item = m_registered.find(typeid(T));
    if (item == m_registered.end()) {
      item = m_fallbacks.find(typeid(T));
      if (item == m_fallbacks.end()) return nullptr;
    }
    return ValueOf<T>(item->second);
  }

  // Registered, then fallbacks, then named.
  void Clear();

 private:
  struct Item {
    void* instance = nullptr;                          // a T* of the entry's type
    VornEngine::Ref<VornEngine::Object> engineObject;  // set when the instance is an engine object
    bool isEngineObject = false;
    std::shared_ptr<void> owner;  // shared ownership of a std::shared_ptr instance
    std::any factory;             // a Factory<T> of the entry's type
  };
  using ItemMap = std::unordered_map<std::type_index, Item>;
  using NameMap = std::unordered_map<std::string, Item>;

  template <class T>
  static Item InstanceItem(T* instance, std::shared_ptr<void> owner) {
    if (!instance) throw VornEngine::ArgumentNullException("Value cannot be null.", "instance");
    Item item;
    item.instance = const_cast<std::remove_const_t<T>*>(instance);
    item.owner = std::move(owner);
    if constexpr (std::is_polymorphic_v<T>) {
      if (auto* object = dynamic_cast<const VornEngine::Object*>(instance)) {
        item.engineObject = VornEngine::Ref<VornEngine::Object>(const_cast<VornEngine::Object*>(object));
        item.isEngineObject = true;
      }
    }
    return item;
  }
  template <class T>
  static Item FactoryItem(Factory<T> factory) {
    if (!factory) throw VornEngine::ArgumentNullException("Value cannot be null.", "function");
    Item item;
    item.factory = std::move(factory);
    return item;
  }
  template <class T>
  static bool HoldsFactory(const Item& item, const Factory<T>& factory) {
    const auto* held = std::any_cast<Factory<T>>(&item.factory);
    return held && *held == factory;
  }
  template <class T>
  static bool HoldsInstance(const Item& item, const T* instance) {
    return instance && !item.factory.has_value() && item.instance == instance;
  }
  template <class T>
  static T* ValueOf(const Item& item) {
    if (const auto* factory = std::any_cast<Factory<T>>(&item.factory)) return (*factory)();
    if (item.isEngineObject && !item.engineObject) return nullptr;
    return static_cast<T*>(item.instance);
  }
  template <class Pred>
  static void EraseIf(ItemMap& map, std::type_index type, Pred matches) {
    auto item = map.find(type);
    if (item != map.end() && matches(item->second)) map.erase(item);
  }
  template <class Pred>
  void UnregisterNamed(std::type_index type, const std::string& name, Pred matches) {
    auto names = m_named.find(type);
    if (names == m_named.end()) return;
    auto item = names->second.find(name);
    if (item == names->second.end() || !matches(item->second)) return;
    names->second.erase(item);
    if (names->second.empty()) m_named.erase(names);
  }

  void RegisterItem(std::type_index type, Item item);
  void RegisterNamedItem(std::type_index type, const std::string& name, Item item);
  void RegisterFallbackItem(std::type_index type, Item item);

  std::unordered_map<std::type_index, NameMap> m_named;
  ItemMap m_registered;
  ItemMap m_fallbacks;
};

}  // namespace Arbelt::QvCommon
