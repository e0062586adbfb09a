// The hand-written members of the record of objects saved as they are: the record keeps the type's qualified name,
// and a name read from a file names a type only when this store's type map registered that type as saved so.
#include "serializer/base/PersistentRuntimeSerializableObject.h"

#include <cstdint>

#include "core/IOC.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/base/ITypeMap.h"

namespace Arbelt::QvSL {

template <class TID>
void PersistentRuntimeSerializableObject<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentObject<TID>::ReadFromImpl(object);
  AssemblyQualifiedName = object.Type()->QualifiedName();
}

template <class TID>
const Reflection::TypeInfo* PersistentRuntimeSerializableObject<TID>::ObjectType() const {
  if (!AssemblyQualifiedName) return nullptr;
  // The map of this store, else the one the store's services registered under the plain interface.
  ITypeMap<>* typeMap = QvCommon::IOC::Resolve<ITypeMap<TID>>();
  if (typeMap == nullptr) typeMap = QvCommon::IOC::Resolve<ITypeMap<>>();
  if (typeMap == nullptr) return nullptr;
  const Reflection::TypeInfo* type = Reflection::Registry::FindType(*AssemblyQualifiedName);
  if (type == nullptr) return nullptr;
  const bool savedAsItIs =
      typeMap->ToPersistentType(type) == &Reflection::TypeOf<PersistentRuntimeSerializableObject<TID>>();
  return savedAsItIs ? type : nullptr;
}

template <class TID>
bool PersistentRuntimeSerializableObject<TID>::CanInstantiate(const Reflection::TypeInfo* type) {
  return type != nullptr && type == ObjectType();
}

template class PersistentRuntimeSerializableObject<std::int64_t>;
template class PersistentRuntimeSerializableObject<Formats::Guid>;

}  // namespace Arbelt::QvSL
