#pragma once
// The registered type of a C++ type. Kept apart from Registry.h so that Value.h can use it without pulling in the
// whole registry.

#include <typeindex>

namespace Reflection {

class TypeInfo;

// Throws InvalidOperationException naming the C++ type when it is not registered.
const TypeInfo& TypeOf(std::type_index type);
// Null when the C++ type is not registered.
const TypeInfo* FindTypeOf(std::type_index type);

template <class T>
const TypeInfo& TypeOf() {
  return TypeOf(typeid(T));
}

}  // namespace Reflection
