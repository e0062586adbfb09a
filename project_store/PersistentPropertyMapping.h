#pragma once
// One saved member of a class mapping: the record member's type and name beside the saved member's.

#include <string>

#include "platform/reflection/TypeInfo.h"

namespace Arbelt::QvSL {

struct PersistentPropertyMapping {
  bool IsEnabled = false;
  bool IsProperty = false;
  int PersistentTag = 0;
  std::string PersistentNamespace;
  std::string PersistentTypeName;
  std::string PersistentName;
  std::string MappedAssemblyName;
  std::string MappedNamespace;
  std::string MappedTypeName;
  std::string MappedName;
  bool UseSurrogate = false;
  bool UseSurrogate2 = false;
  bool HasDependenciesOrIsDependencyItself = false;
  bool IsNonPublic = false;
  bool HasPropertyInTemplate = false;

  std::string PersistentFullTypeName() const;
  std::string MappedFullTypeName() const;
  std::string MappedAssemblyQualifiedName() const;
  // The registered type of that qualified name, or null: never a type found any other way.
  const Reflection::TypeInfo* MappedType() const;
};

}  // namespace Arbelt::QvSL
