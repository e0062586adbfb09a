/*
 * Fills the reflection registry once per process: the registrations of the libraries below run
 * first, then this module adds its own interface and class, and last the record copiers.
 */
#include "serializer/RegisterSerializerTypes.h"

#include <utility>

#include "animation/RegisterAnimationTypes.h"
#include "core/RegisterCoreTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "serializer/PKMeshRecordCopier.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/RuntimeAnimationRecordCopiers.h"
#include "serializer/base/RecordModelBase.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"

namespace Arbelt::QvSL {

void RegisterSerializerTypes() {
  static bool registered = false;
  // The exchange sets the flag and yields its former value: the first call gets false and goes on,
  // later ones get true and return. It is set before the work starts, so a call made from within
  // one of the registrations below also returns at once.
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  Plykit::RegisterPlykitTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  RegisterSerializerBaseTypes();
  RegisterProjectStoreTypes();
  Arbelt::QvCommon::RegisterAnimationTypes();
  constexpr const char* kNamespace = "Arbelt.QvSL";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvSL");
  // The interface is declared before the class that names it in Implements.
  module.Interface<RecordModelBase>(kNamespace, "RecordModelBase");
  module.Class<QvSLTypeModel>(kNamespace, "QvSLTypeModel").Implements<RecordModelBase>();
  RegisterPKMeshRecordCopiers();
  RegisterRuntimeAnimationRecordCopiers();
}

}  // namespace Arbelt::QvSL
