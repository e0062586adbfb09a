#pragma once
// The process-wide service locator: the same operations as IOCContainer, on one default container that lives for
// the whole process and is never replaced. Window and subtree containers are separate and never consult it.

#include <memory>
#include <string>

#include "core/IOCContainer.h"

namespace VornEngine {
class Component;
}

namespace Arbelt::QvCommon {

class IOC {
 public:
  template <class T>
  using Factory = IOCContainer::Factory<T>;

  // ---- Named entries ----
  template <class T>
  static bool IsRegistered(const std::string& name) { return Default().IsRegistered<T>(name); }
  template <class T>
  static void Register(const std::string& name, Factory<T> factory) { Default().Register<T>(name, std::move(factory)); }
  template <class T>
  static void Register(const std::string& name, T* instance) { Default().Register<T>(name, instance); }
  template <class T>
  static void Register(const std::string& name, std::shared_ptr<T> instance) {
    Default().Register<T>(name, std::move(instance));
  }
  template <class T>
  static void Unregister(const std::string& name, const Factory<T>& factory) { Default().Unregister<T>(name, factory); }
  template <class T>
  static void Unregister(const std::string& name, const T* instance) { Default().Unregister<T>(name, instance); }
  template <class T>
  static void Unregister(const std::string& name, const std::shared_ptr<T>& instance) {
    Default().Unregister<T>(name, instance);
  }

  // ---- Registered entries ----
  template <class T>
  static bool IsRegistered() { return Default().IsRegistered<T>(); }
  template <class T>
  static void Register(Factory<T> factory) { Default().Register<T>(std::move(factory)); }
  template <class T>
  static void Register(T* instance) { Default().Register<T>(instance); }
  template <class T>
  static void Register(std::shared_ptr<T> instance) { Default().Register<T>(std::move(instance)); }
  template <class T>
  static void Unregister(const Factory<T>& factory) { Default().Unregister<T>(factory); }
  template <class T>
  static void Unregister(const T* instance) { Default().Unregister<T>(instance); }
  template <class T>
  static void Unregister(const std::shared_ptr<T>& instance) { Default().Unregister<T>(instance); }
  template <class T>
  static void Unregister() { Default().Unregister<T>(); }

  // ---- Fallback entries ----
  template <class T>
  static bool IsFallbackRegistered() { return Default().IsFallbackRegistered<T>(); }
  template <class T>
  static void RegisterFallback(Factory<T> factory) { Default().RegisterFallback<T>(std::move(factory)); }
  template <class T>
  static void RegisterFallback(T* instance) { Default().RegisterFallback<T>(instance); }
  template <class T>
  static void RegisterFallback(std::shared_ptr<T> instance) { Default().RegisterFallback<T>(std::move(instance)); }
  template <class T>
  static void UnregisterFallback(const Factory<T>& factory) { Default().UnregisterFallback<T>(factory); }
  template <class T>
  static void UnregisterFallback(const T* instance) { Default().UnregisterFallback<T>(instance); }
  template <class T>
  static void UnregisterFallback(const std::shared_ptr<T>& instance) { Default().UnregisterFallback<T>(instance); }
  template <class T>
  static void UnregisterFallback() { Default().UnregisterFallback<T>(); }

  // ---- Resolving ----
  template <class T>
  static T* Resolve(const std::string& name) { return Default().Resolve<T>(name); }
  template <class T>
  static T* Resolve() { return Default().Resolve<T>(); }

  // ---- Containers ----
  static void ClearAll() { Default().Clear(); }
  // The container of the nearest IOCGroup on the component's object or an ancestor (inactive ones too); the
  // default container for a null component or when there is no group.
  static IOCContainer& GetContainerFor(const VornEngine::Component* component);

 private:
  static IOCContainer& Default();
};

}  // namespace Arbelt::QvCommon
