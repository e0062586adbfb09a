/*
 * Stores what a registration says of a member and turns the stored C++ type index into a TypeInfo
 * on request.
 */
#include "platform/reflection/MemberInfo.h"

#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"

namespace Reflection {

MemberInfo::MemberInfo(MemberKind kind, std::string name, const TypeInfo& declaringType, std::type_index memberType,
                       bool isStatic, const MemberOptions& options)
    : m_kind(kind),
      m_name(std::move(name)),
      m_declaringType(&declaringType),
      m_memberType(memberType),
      m_isStatic(isStatic),
      m_isPublic(options.isPublic) {}

// The lookup runs on each call and its result is not cached, so a query that threw can succeed
// once the type is registered.
const TypeInfo* MemberInfo::MemberType() const {
  // Tested before the lookup, so that "no type" gives null instead of the exception.
  if (m_memberType == typeid(void)) return nullptr;
  if (const TypeInfo* type = FindTypeOf(m_memberType)) return type;
  throw VornEngine::InvalidOperationException("The type '" + VornEngine::DemangledName(m_memberType) + "' of '" +
                                              m_declaringType->FullName() + "." + m_name + "' is not registered.");
}

}  // namespace Reflection
