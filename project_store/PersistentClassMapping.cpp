/*
 * Builds the full names of saved types and record types and converts namespaces between the two.
 * The member functions join the stored fields, while the static ones derive names by rule without
 * looking at a mapping.
 */
#include "project_store/PersistentClassMapping.h"

#include <cstddef>

namespace Arbelt::QvSL {
namespace {

constexpr std::string_view kRecordNamespace = "Arbelt.SL2";

}  // namespace

std::string PersistentClassMapping::FullName(std::string_view ns, std::string_view name) {
  if (ns.empty()) return std::string(name);
  return std::string(ns) + "." + std::string(name);
}

std::string PersistentClassMapping::MappedFullTypeName() const { return FullName(MappedNamespace, MappedTypeName); }

std::string PersistentClassMapping::PersistentFullTypeName() const {
  return FullName(PersistentNamespace, PersistentTypeName);
}

std::string PersistentClassMapping::MappedAssemblyQualifiedName() const {
  return MappedFullTypeName() + "," + MappedAssemblyName;
}

// The result is never empty, so ToPersistentFullName can always put a dot after it: Game and Hero
// give Game.Arbelt.SL2.PersistentHero.
std::string PersistentClassMapping::ToPersistentNamespace(std::string_view mappedNamespace) {
  if (mappedNamespace.empty()) return std::string(kRecordNamespace);
  return std::string(mappedNamespace) + "." + std::string(kRecordNamespace);
}

std::string PersistentClassMapping::ToMappedNamespace(std::string_view persistentNamespace) {
  // The bare record namespace has no leading dot, so the marker below would not match it.
  if (persistentNamespace == kRecordNamespace) return {};
  const std::string marker = "." + std::string(kRecordNamespace);
  std::string mapped(persistentNamespace);
  // The search resumes where the text was cut, which also catches a marker that follows directly:
  // A.Arbelt.SL2.Arbelt.SL2 becomes A. A namespace without the marker comes back unchanged.
  for (std::size_t at = mapped.find(marker); at != std::string::npos; at = mapped.find(marker, at))
    mapped.erase(at, marker.size());
  return mapped;
}

std::string PersistentClassMapping::ToPersistentName(std::string_view typeName) {
  return "Persistent" + std::string(typeName);
}

std::string PersistentClassMapping::ToPersistentFullName(std::string_view mappedNamespace, std::string_view typeName) {
  return ToPersistentNamespace(mappedNamespace) + "." + ToPersistentName(typeName);
}

}  // namespace Arbelt::QvSL
