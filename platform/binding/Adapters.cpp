/*
 * Turns a stored adapter type name into a shared instance by looking it up in the reflection
 * registry, checking the type and making it on first use.
 */
#include "platform/binding/Adapters.h"

#include <fmt/format.h>

#include <unordered_map>

#include "platform/binding/BindingException.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"

namespace Binding {

std::shared_ptr<const IAdapter> Adapters::Create(std::string_view typeName) {
  // Holds for an empty name too. Other names are not trimmed, so one with a leading space is
  // looked up with that space.
  if (typeName.find_first_not_of(" \t\r\n") == std::string_view::npos) return nullptr;
  const Reflection::TypeInfo* type = Reflection::Registry::FindType(typeName);
  if (!type) {
    throw BindingException(BindingFailure::AdapterNotFound,
                           fmt::format("Adapter type \"{0}\" was not found", typeName));
  }
  if (!Reflection::TypeOf<IAdapter>().IsAssignableFrom(*type) || type->IsAbstract() ||
      !type->HasParameterlessConstructor()) {
    throw BindingException(BindingFailure::AdapterNotFound,
                           fmt::format("{0} is not an adapter that can be made", type->FullName()));
  }
  // Adapters are stateless, so the registry's type is a sound key for the rest of the process.
  static std::unordered_map<const Reflection::TypeInfo*, std::shared_ptr<const IAdapter>> made;
  // The lookup adds an empty slot for a new type; if making the adapter throws, the slot stays
  // empty and the next call tries again.
  std::shared_ptr<const IAdapter>& adapter = made[type];
  if (!adapter) adapter = type->Create().SharedAs<IAdapter>();
  return adapter;
}

}  // namespace Binding
