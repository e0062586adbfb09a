#include "platform/reflection/DataMemberInfo.h"

#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeInfo.h"

namespace Reflection {

DataMemberInfo::DataMemberInfo(MemberKind kind, std::string name, const TypeInfo& declaringType,
                               std::type_index memberType, bool isStatic, const MemberOptions& options, Getter get,
                               Setter set, bool nullable)
    : MemberInfo(kind, std::move(name), declaringType, memberType, isStatic, options),
      m_get(std::move(get)),
      m_set(std::move(set)),
      m_nullable(nullable) {}

bool DataMemberInfo::TargetIsGone(const Value& target) const {
  if (IsStatic() || !target.IsEmpty()) return false;
  if (DeclaringType().IsEngineObject()) return true;
  throw VornEngine::ArgumentNullException("A null target for the member '" + DeclaringType().FullName() + "." +
                                              Name() + "'.",
                                          "target");
}

Value DataMemberInfo::GetValue(const Value& target) const {
  if (!m_get) throw VornEngine::InvalidOperationException("The member '" + Name() + "' cannot be read.");
  if (TargetIsGone(target)) return MemberType() ? MemberType()->GetDefault() : Value();
  return m_get(target);
}

void DataMemberInfo::SetValue(Value& target, const Value& value) const {
  if (!m_set) throw VornEngine::InvalidOperationException("The member '" + Name() + "' is read-only.");
  if (TargetIsGone(target)) return;
  const TypeInfo* type = MemberType();
  if (type && !(m_nullable && value.IsEmpty()) && !type->Accepts(value)) {
    throw VornEngine::ArgumentException("A value of type '" +
                                            (value.Type() ? value.Type()->FullName() : std::string("null")) +
                                            "' cannot be assigned to '" + DeclaringType().FullName() + "." + Name() +
                                            "' of type '" + type->FullName() + "'.",
                                        "value");
  }
  m_set(target, value);
}

}  // namespace Reflection
