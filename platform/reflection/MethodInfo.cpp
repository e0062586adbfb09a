/*
 * Describes a method by its type indices and calls it through two stored functions: m_call for an
 * argument list, and m_binder for a delegate without arguments. Invoke and BindAction check the
 * target, and Invoke the arguments too, before they hand over. Parameter types are looked up at
 * each use, not in the constructor.
 */
#include "platform/reflection/MethodInfo.h"

#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeInfo.h"

namespace Reflection {

using VornEngine::ArgumentException;

MethodInfo::MethodInfo(std::string name, const TypeInfo& declaringType, std::type_index returnType,
                       std::vector<std::type_index> parameters, bool isStatic, const MemberOptions& options, Call call,
                       Binder binder, bool specialName)
    : MemberInfo(MemberKind::Method, std::move(name), declaringType, returnType, isStatic, options),
      m_parameters(std::move(parameters)),
      m_call(std::move(call)),
      m_binder(std::move(binder)),
      m_invocable(options.invocable),
      m_specialName(specialName) {}

std::vector<const TypeInfo*> MethodInfo::ParameterTypes() const {
  std::vector<const TypeInfo*> types;
  for (std::type_index index : m_parameters) types.push_back(&TypeOf(index));
  return types;
}

ReturnKind MethodInfo::Returns() const {
  // Compares the raw type index instead of calling ReturnType, which throws for an unregistered
  // type, so the answer does not depend on what has been registered.
  if (MemberTypeIndex() == typeid(void)) return ReturnKind::Void;
  return MemberTypeIndex() == typeid(bool) ? ReturnKind::Bool : ReturnKind::Other;
}

std::string MethodInfo::DisplayName() const { return DeclaringType().FullName() + "." + Name(); }

Value MethodInfo::Invoke(const Value& target, std::span<const Value> arguments) const {
  // For a static method the target is not examined at all.
  if (!IsStatic() && !target.IsInstanceOf(DeclaringType())) {
    throw ArgumentException("The target of '" + DisplayName() + "' is not a live '" + DeclaringType().FullName() + "'.",
                            "target");
  }
  // The count must match before the loop below, which indexes arguments by parameter position.
  if (arguments.size() != m_parameters.size()) {
    throw ArgumentException("'" + DisplayName() + "' takes " + std::to_string(m_parameters.size()) +
                                " arguments, not " + std::to_string(arguments.size()) + ".",
                            "arguments");
  }
  const std::vector<const TypeInfo*> types = ParameterTypes();
  for (std::size_t i = 0; i < types.size(); ++i) {
    // The message counts from 1, so a bad arguments[0] is called argument 1; a value without a
    // type is shown as null.
    if (!types[i]->Accepts(arguments[i])) {
      const TypeInfo* given = arguments[i].Type();
      throw ArgumentException("Argument " + std::to_string(i + 1) + " of '" + DisplayName() + "' must be '" +
                                  types[i]->FullName() + "', not '" + (given ? given->FullName() : "null") + "'.",
                              "arguments");
    }
  }
  return m_call(target, arguments);
}

VornEngine::Delegate<void()> MethodInfo::BindAction(const Value& target) const {
  if (!m_binder) throw ArgumentException("'" + DisplayName() + "' is not a parameterless void method.", "method");
  if (!IsStatic() && !target.IsInstanceOf(DeclaringType())) {
    throw ArgumentException("The target of '" + DisplayName() + "' is not a live '" + DeclaringType().FullName() + "'.",
                            "target");
  }
  return m_binder(target);
}

bool MethodInfo::FitsActionTaking(const TypeInfo& type) const {
  // The size test guards m_parameters[0]. The parameter may be a base of the given type, not the
  // reverse.
  return Returns() == ReturnKind::Void && m_parameters.size() == 1 && TypeOf(m_parameters[0]).IsAssignableFrom(type);
}

}  // namespace Reflection
