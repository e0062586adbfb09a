/*
 * Makes the mark for bindable methods and finds marked types by asking the reflection registry.
 */
#include "platform/binding/BindableAttribute.h"

#include <memory>

#include "platform/reflection/Registry.h"

namespace Binding {

Reflection::MemberOptions Bindable() {
  return Reflection::MemberOptions{.invocable = true, .attributes = {std::make_shared<BindableAttribute>()}};
}

bool IsMarked(const Reflection::TypeInfo& type) { return type.HasOwnAttribute<BindableAttribute>(); }

// Walks the whole registry on each call and keeps no result, so types registered since the last
// call are included.
std::vector<const Reflection::TypeInfo*> MarkedTypes() {
  std::vector<const Reflection::TypeInfo*> marked;
  for (const std::string& module : Reflection::Registry::Modules())
    for (const Reflection::TypeInfo* type : Reflection::Registry::TypesOf(module))
      if (IsMarked(*type)) marked.push_back(type);
  return marked;
}

}  // namespace Binding
