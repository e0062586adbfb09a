/*
 * Joins a record subtype's namespace and name through the helper the property mappings use.
 */
#include "project_store/PersistentSubclass.h"

#include "project_store/PersistentClassMapping.h"

namespace Arbelt::QvSL {

std::string PersistentSubclass::FullTypeName() const { return PersistentClassMapping::FullName(Namespace, TypeName); }

}  // namespace Arbelt::QvSL
