/*
 * Builds the full type names of a mapping's two sides from their stored parts and looks the saved
 * side up in the type registry.
 */
#include "project_store/PersistentPropertyMapping.h"

#include "platform/reflection/Registry.h"
#include "project_store/PersistentClassMapping.h"

namespace Arbelt::QvSL {

std::string PersistentPropertyMapping::PersistentFullTypeName() const {
  return PersistentClassMapping::FullName(PersistentNamespace, PersistentTypeName);
}

std::string PersistentPropertyMapping::MappedFullTypeName() const {
  return PersistentClassMapping::FullName(MappedNamespace, MappedTypeName);
}

// Namespace "A", type "B" and assembly "C" give "A.B,C", the text MappedType looks up, with no
// space after the comma.
std::string PersistentPropertyMapping::MappedAssemblyQualifiedName() const {
  return MappedFullTypeName() + "," + MappedAssemblyName;
}

const Reflection::TypeInfo* PersistentPropertyMapping::MappedType() const {
  return Reflection::Registry::FindType(MappedAssemblyQualifiedName());
}

}  // namespace Arbelt::QvSL
