/*
 * Settles a contested key by testing the built-in mark, on the holder first and then on the
 * candidate.
 */
#include "inspector/DescriptorRegistry.h"

#include "inspector/BuiltInDescriptorAttribute.h"
#include "platform/engine/Debug.h"

namespace Arbelt::DaRevadi::DescriptorRegistry {

bool IsBuiltIn(const Reflection::TypeInfo& descriptorType) {
  return descriptorType.HasOwnAttribute<BuiltInDescriptorAttribute>();
}

Choice Choose(const Reflection::TypeInfo* registered, const Reflection::TypeInfo& candidate) {
  // Because the holder is tested first, of two built-in descriptors the one scanned later takes
  // the key.
  if (!registered || IsBuiltIn(*registered)) return Choice::Replace;
  if (IsBuiltIn(candidate)) return Choice::Drop;
  return Choice::KeepAndWarn;
}

void WarnUnableToInstantiate(const Reflection::TypeInfo& type) {
  VornEngine::Debug::LogWarning("Unable to instantiate descriptor of type " + type.FullName());
}

}  // namespace Arbelt::DaRevadi::DescriptorRegistry
