#include "handles/RegisterHandlesTypes.h"

#include "core/QvEComponent.h"
#include "handles/BaseHandle.h"
#include "handles/HandrelComponent.h"
#include "handles/HandrelDynamicComponent.h"
#include "handles/HandrelHitTester.h"
#include "platform/engine/ComponentRegistration.h"

namespace Arbelt::QvHandles {

void RegisterHandlesTypes() {
  using VornEngine::RegisterComponentType;
  using VornEngine::ScriptBehaviour;
  RegisterComponentType<HandrelComponent, ScriptBehaviour>({.fullName = "Arbelt.QvHandles.HandrelComponent"});
  RegisterComponentType<HandrelHitTester, ScriptBehaviour>({.fullName = "Arbelt.QvHandles.HandrelHitTester"});
  RegisterComponentType<HandrelDynamicComponent, ScriptBehaviour>(
      {.fullName = "Arbelt.QvHandles.HandrelDynamicComponent"});
  RegisterComponentType<BaseHandle, QvCommon::QvEComponent>({.fullName = "Arbelt.QvHandles.BaseHandle"});
}

}  // namespace Arbelt::QvHandles
