#pragma once
// The store's object factory: the empty engine objects that loaded records are written into. It knows the asset
// kinds a parameterless constructor cannot make (a material starts as a copy of the pipeline's default material, a
// 2D texture as 1 x 1, a shader is never made) and leaves every other type to its record or its constructor. It
// logs and answers null for a type it cannot make, and gives what it makes no identifier (the caller's step).
//
// The type map is the store's from IOC (ITypeMap<>, else the one of either identifier type), resolved on first use rather than when the factory is made, so
// the set-up may register it afterwards. Main thread only: it creates engine objects.

#include <memory>

#include "platform/engine/Object.h"
#include "platform/reflection/TypeInfo.h"
#include "project_store/base/IPersistentSurrogate.h"
#include "project_store/base/ITypeMap.h"
#include "project_store/base/IVornObjectFactory.h"

namespace Arbelt::QvSL {

class VornObjectFactory : public IVornObjectFactory {
 public:
  // The one-argument forms make a record of the type's record type (none when the map has none) and ask with it; a
  // record type that is no record is an InvalidCastException, the one failure that passes.
  bool CanCreateInstance(const Reflection::TypeInfo* type) override;
  // True for the kinds made here without a record and for data assets but shaders; else the record's answer (false
  // without one).
  bool CanCreateInstance(const Reflection::TypeInfo* type,
                         const std::shared_ptr<IPersistentSurrogate<>>& record) override;
  VornEngine::Object* CreateInstance(const Reflection::TypeInfo* type) override;
  VornEngine::Object* CreateInstance(const Reflection::TypeInfo* type,
                                     const std::shared_ptr<IPersistentSurrogate<>>& record) override;

 private:
  // A new record of the type's record type, or null when the map has none.
  std::shared_ptr<IPersistentSurrogate<>> RecordFor(const Reflection::TypeInfo* type);
  // InvalidOperationException when the set-up registered no type map.
  ITypeMap<>& TypeMap();

  ITypeMap<>* m_typeMap = nullptr;
};

}  // namespace Arbelt::QvSL
