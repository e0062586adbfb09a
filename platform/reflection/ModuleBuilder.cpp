/*
 * Holds the parts of ModuleBuilder that need no template: generic definitions, joined names and
 * the lookup of the list definition.
 */
#include "platform/reflection/ModuleBuilder.h"

namespace Reflection {

const TypeInfo& ModuleBuilder::GenericDefinition(std::string_view ns, std::string_view name, int parameterCount,
                                                 TypeKind kind) {
  bool created = false;
  TypeInfo& type = Registry::Declare(typeid(void), ns, name, m_module, kind, Storage::None, created);
  // A definition that already exists is returned as it is, whatever parameterCount this call
  // passes.
  if (created) {
    TypeRecord::SetGenericParameterCount(type, parameterCount);
    TypeRecord::MarkDeclared(type);
  }
  return type;
}

std::string ModuleBuilder::JoinName(std::string_view ns, std::string_view name) {
  // "VornEngine" and "Ray" give "VornEngine.Ray"; an empty namespace adds no leading dot.
  return ns.empty() ? std::string(name) : std::string(ns) + "." + std::string(name);
}

const TypeInfo& ModuleBuilder::ListDefinition() {
  if (const TypeInfo* definition = Registry::FindTypeByFullName("List<T>")) return *definition;
  throw VornEngine::InvalidOperationException("The generic definition 'List<T>' is not registered yet.");
}

}  // namespace Reflection
