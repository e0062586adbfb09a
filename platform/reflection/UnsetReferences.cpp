/*
 * Walks the public instance fields of the object's exact type, reads each engine reference through
 * the registry and collects the names of those that come back empty.
 */
#include "platform/reflection/UnsetReferences.h"

#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"

namespace Reflection {

std::vector<std::string> UnsetReferenceFields(const VornEngine::Object& object) {
  const TypeInfo& type = Registry::TypeOfObject(object);
  const Value target(&object);
  std::vector<std::string> unset;
  for (const DataMemberInfo* field : type.Fields(MemberFilter::Public | MemberFilter::Instance)) {
    const TypeInfo* fieldType = field->MemberType();
    if (fieldType == nullptr || !fieldType->IsEngineObject() || !field->CanRead()) continue;
    // A reference to a destroyed object reads as empty too, so it is listed like one never set.
    if (field->GetValue(target).IsEmpty()) unset.push_back(field->Name());
  }
  return unset;
}

}  // namespace Reflection
