#pragma once
// Which type a record type saves, under which tags and with which members, and the rule records are named by:
// the saved type Ns.T has the record type Ns.Arbelt.SL2.PersistentT ("Arbelt.SL2.PersistentT" without a namespace).
// Nothing in the running program reads the mappings but these operations.

#include <string>
#include <string_view>
#include <vector>

#include "project_store/PersistentPropertyMapping.h"
#include "project_store/PersistentSubclass.h"

namespace Arbelt::QvSL {

struct PersistentClassMapping {
  std::string Version;
  bool IsSelected = false;
  bool IsLocked = false;
  int PersistentPropertyTag = 0;
  int PersistentSubclassTag = 0;
  std::string MappedAssemblyName;
  std::string MappedNamespace;
  std::string MappedTypeName;
  std::string MappedTypeGUID;
  std::string PersistentNamespace;
  std::string PersistentTypeName;
  std::string PersistentTypeGUID;
  std::string PersistentBaseNamespace;
  std::string PersistentBaseTypeName;
  bool CreateCustomImplementation = false;
  bool UseTemplate = false;
  std::vector<PersistentSubclass> Subclasses;
  std::vector<PersistentPropertyMapping> PropertyMappings;

  std::string MappedFullTypeName() const;
  std::string PersistentFullTypeName() const;
  std::string MappedAssemblyQualifiedName() const;
  bool IsOn() const { return IsSelected || IsLocked; }

  static std::string ToPersistentNamespace(std::string_view mappedNamespace);
  static std::string ToMappedNamespace(std::string_view persistentNamespace);
  static std::string ToPersistentName(std::string_view typeName);
  static std::string ToPersistentFullName(std::string_view mappedNamespace, std::string_view typeName);
  // Namespace + "." + name, or the name alone without a namespace: the full name of every mapping.
  static std::string FullName(std::string_view ns, std::string_view name);
};

}  // namespace Arbelt::QvSL
