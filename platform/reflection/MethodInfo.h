#pragma once
// A method callable through the registry: its parameter types, what it returns, and a type-checked Invoke.
// Property accessors appear as special-name methods "get_" + name and "set_" + name.

#include <functional>
#include <span>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/Value.h"

namespace Reflection {

enum class ReturnKind { Void, Bool, Other };

class MethodInfo final : public MemberInfo {
 public:
  using Call = std::function<Value(const Value& target, std::span<const Value> arguments)>;
  using Binder = std::function<VornEngine::Delegate<void()>(const Value& target)>;

  // ---- Facts ----
  std::vector<const TypeInfo*> ParameterTypes() const;
  int ParameterCount() const { return static_cast<int>(m_parameters.size()); }
  const TypeInfo* ReturnType() const { return MemberType(); }
  ReturnKind Returns() const;
  bool IsSpecialName() const { return m_specialName; }
  // Only invocable methods may be called by a name that comes from data.
  bool IsInvocable() const { return m_invocable; }
  // The method of a base type this one overrides (same name and parameter types), or null.
  const MethodInfo* BaseDefinition() const { return m_baseDefinition; }

  // ---- Calling ----
  // A static method takes an empty target. A wrong argument count or type, or a target that is not of the
  // declaring type, throws ArgumentException naming the method; the method's own exceptions pass through.
  Value Invoke(const Value& target, std::span<const Value> arguments = {}) const;
  // A comparable delegate calling this parameterless void method on the target: two bindings of the same method
  // to the same target are equal. Any other method throws ArgumentException.
  VornEngine::Delegate<void()> BindAction(const Value& target) const;
  // Returns nothing and takes exactly one argument that a value of the type can be passed as.
  bool FitsActionTaking(const TypeInfo& type) const;

  MethodInfo(std::string name, const TypeInfo& declaringType, std::type_index returnType,
             std::vector<std::type_index> parameters, bool isStatic, const MemberOptions& options, Call call,
             Binder binder, bool specialName);

 private:
  friend class TypeInfo;
  const MemberInfo* Overridden() const override { return m_baseDefinition; }
  std::string DisplayName() const;

  std::vector<std::type_index> m_parameters;
  Call m_call;
  Binder m_binder;
  bool m_invocable;
  bool m_specialName;
  const MethodInfo* m_baseDefinition = nullptr;
};

}  // namespace Reflection
