#pragma once
// What the component and material descriptor registries share: every concrete registered class of a contract made
// with its parameterless constructor, and the rule that settles two descriptors for one key (an application's
// descriptor replaces one whose own class is marked built in, whatever the scan order).

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

namespace DescriptorRegistry {

// Whether the class itself (not a base) carries BuiltInDescriptorAttribute.
bool IsBuiltIn(const Reflection::TypeInfo& descriptorType);

enum class Choice {
  Replace,          // the new descriptor takes the key
  Drop,             // the new one is built in: dropped silently
  KeepAndWarn,      // both are the application's: the first stays, with a warning
};
// For a key already taken by `registered` (null when free).
Choice Choose(const Reflection::TypeInfo* registered, const Reflection::TypeInfo& candidate);

// Logs "Unable to instantiate descriptor of type <full name>".
void WarnUnableToInstantiate(const Reflection::TypeInfo& type);

// Each concrete class assignable to I, made with its parameterless constructor; a class that cannot be made is
// warned about and passed over.
template <class I>
std::vector<std::pair<const Reflection::TypeInfo*, std::shared_ptr<I>>> InstantiateAll() {
  std::vector<std::pair<const Reflection::TypeInfo*, std::shared_ptr<I>>> made;
  const Reflection::TypeInfo* contract = Reflection::Registry::Find(typeid(I));
  if (!contract) return made;
  for (const Reflection::TypeInfo* type : Reflection::Registry::AllTypesAssignableTo(*contract)) {
    if (!type->IsClass() || type->IsAbstract()) continue;
    std::shared_ptr<I> descriptor;
    try {
      descriptor = type->Create().template SharedAs<I>();
    } catch (const std::exception&) {
      descriptor = nullptr;
    }
    if (!descriptor) {
      WarnUnableToInstantiate(*type);
      continue;
    }
    made.emplace_back(type, std::move(descriptor));
  }
  return made;
}

}  // namespace DescriptorRegistry

}  // namespace Arbelt::DaRevadi
