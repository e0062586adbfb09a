#pragma once
// The registered type of a C++ type. Kept apart from Registry.h so that Value.h can use it without pulling in the
// whole registry.

#include <atomic>
#include <typeindex>

namespace Reflection {

class TypeInfo;

// Throws InvalidOperationException naming the C++ type when it is not registered.
const TypeInfo& TypeOf(std::type_index type);
// Null when the C++ type is not registered.
const TypeInfo* FindTypeOf(std::type_index type);

// As FindTypeOf, remembered per C++ type: typed reads ask once per item, and the registry's lookup takes a lock.
// Registered types live as long as the process, so a found type stays valid; a miss is asked again, because the
// type may be registered later.
template <class T>
const TypeInfo* FindTypeOf() {
  static std::atomic<const TypeInfo*> found{nullptr};
  const TypeInfo* type = found.load(std::memory_order_acquire);
  if (!type && (type = FindTypeOf(typeid(T)))) found.store(type, std::memory_order_release);
  return type;
}

template <class T>
const TypeInfo& TypeOf() {
  if (const TypeInfo* type = FindTypeOf<T>()) return *type;
  return TypeOf(typeid(T));  // throws, naming the type
}

}  // namespace Reflection
