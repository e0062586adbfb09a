#pragma once
// One record subtype of a class mapping, with its subtype tag.

#include <string>

namespace Arbelt::QvSL {

struct PersistentSubclass {
  std::string MappedAssemblyQualifiedName;
  int PersistentTag = 0;
  std::string Namespace;
  std::string TypeName;
  bool IsEnabled = false;

  // Namespace + "." + TypeName, or TypeName alone without a namespace.
  std::string FullTypeName() const;
};

}  // namespace Arbelt::QvSL
