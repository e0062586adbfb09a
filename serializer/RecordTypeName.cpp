/*
 * Asks the reflection registry on each call, so the name returned for a type can change once that
 * type is registered.
 */
#include "serializer/RecordTypeName.h"

#include "platform/engine/EngineTypeTable.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::QvSL {

std::string RecordTypeName(std::type_index type) {
  if (const Reflection::TypeInfo* info = Reflection::Registry::Find(type)) return info->FullName();
  return VornEngine::DemangledName(type);
}

}  // namespace Arbelt::QvSL
