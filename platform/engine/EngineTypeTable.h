#pragma once
// The engine's table of component and data-asset types. Every type is registered explicitly by a library's
// registration function; nothing registers itself from a static initializer.

#include <concepts>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/EngineTypeInfo.h"
#include "platform/engine/Exceptions.h"

namespace VornEngine {

class Component;
class DataAsset;

struct EngineTypeOptions {
  std::string fullName;                           // namespaces joined by ".", then the type name
  std::string moduleName = "Tavrin";              // the module the type belongs to
  int executionPriority = 0;
  bool singleInstance = false;
  std::vector<std::type_index> requiredComponents;
  std::map<std::string, std::function<void(Object&)>> messages;
  // Copies field values from an original to its clone; empty means copy assignment.
  std::function<void(const Object& from, Object& to)> copyFields;
};

class EngineTypeTable {
 public:
  // Registering the same facts again does nothing; different facts under a registered type or name throw
  // InvalidOperationException. The base must be registered first.
  static const EngineTypeInfo& Register(EngineTypeInfo info);
  static const EngineTypeInfo* Find(std::type_index type);
  static const EngineTypeInfo* FindByFullName(std::string_view fullName);
  // Throws InvalidOperationException naming the type when it is not registered.
  static const EngineTypeInfo& Get(std::type_index type);
  static std::vector<const EngineTypeInfo*> All();  // in registration order
};

// A readable name of a C++ type for messages.
std::string DemangledName(std::type_index type);

// Wraps a member function as a message handler.
template <class T>
std::function<void(Object&)> MessageHandler(void (T::*method)()) {
  return [method](Object& target) { (static_cast<T&>(target).*method)(); };
}

namespace Detail {
template <class T, class Base>
EngineTypeInfo MakeTypeInfo(EngineTypeOptions options, bool isComponent, bool isDataAsset, bool isScript) {
  static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "Base must be a base class of T");
  EngineTypeInfo info;
  info.type = typeid(T);
  info.fullName = std::move(options.fullName);
  info.moduleName = std::move(options.moduleName);
  info.base = &EngineTypeTable::Get(typeid(Base));
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info.factory = [] { return std::unique_ptr<Object>(new T()); };
  }
  if (options.copyFields) {
    info.copyFields = std::move(options.copyFields);
  } else if constexpr (std::is_copy_assignable_v<T>) {
    info.copyFields = [](const Object& from, Object& to) { static_cast<T&>(to) = static_cast<const T&>(from); };
  }
  info.executionPriority = options.executionPriority;
  info.singleInstance = options.singleInstance;
  info.requiredComponents = std::move(options.requiredComponents);
  info.isComponent = isComponent;
  info.isDataAsset = isDataAsset;
  info.isScript = isScript;
  info.messages = std::move(options.messages);
  return info;
}
}  // namespace Detail

}  // namespace VornEngine
