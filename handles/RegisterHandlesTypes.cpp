/*
 * Registers the handle components with the engine, pairing each class with a base class and a
 * dotted full name. Control runs in one pass: a guard, then the registrars of the layers beneath,
 * then this library's own types. The only state is a static flag. The handles, their inputs and
 * their models form families, and in each one the base class is registered ahead of the classes
 * that name it as their base.
 */
#include "handles/RegisterHandlesTypes.h"

#include <utility>

#include "core/QvEComponent.h"
#include "core/RegisterCoreTypes.h"
#include "handles/BaseHandle.h"
#include "handles/BaseHandleInput.h"
#include "handles/BaseHandleModel.h"
#include "handles/BillboardFacingCamera.h"
#include "handles/HandrelComponent.h"
#include "handles/HandrelDynamicComponent.h"
#include "handles/HandrelHitTester.h"
#include "handles/PositionHandle.h"
#include "handles/PositionHandleInput.h"
#include "handles/PositionHandleModel.h"
#include "handles/RectTool.h"
#include "handles/RotationHandle.h"
#include "handles/RotationHandleModel.h"
#include "handles/ScaleHandle.h"
#include "handles/ScaleHandleModel.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/ui/RegisterUITypes.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"

namespace Arbelt::QvHandles {

void RegisterHandlesTypes() {
  static bool registered = false;
  // The flag is set by the same expression that reads it, before any registration runs, so a call
  // that comes back here from one of the registrars below also returns at once instead of
  // recursing.
  if (std::exchange(registered, true)) return;
  // The other libraries go first because types below name bases from outside this one:
  // QvCommon::QvEComponent is the base of both BaseHandle and BaseHandleModel.
  Formats::RegisterFormatsTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::UI::RegisterUITypes();
  Arbelt::QvCommon::RegisterSceneViewBaseTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  using VornEngine::RegisterComponentType;
  using VornEngine::ScriptBehaviour;
  RegisterComponentType<HandrelComponent, ScriptBehaviour>({.fullName = "Arbelt.QvHandles.HandrelComponent"});
  RegisterComponentType<HandrelHitTester, ScriptBehaviour>({.fullName = "Arbelt.QvHandles.HandrelHitTester"});
  RegisterComponentType<HandrelDynamicComponent, ScriptBehaviour>(
      {.fullName = "Arbelt.QvHandles.HandrelDynamicComponent"});
  // Stays ahead of PositionHandle, RectTool, RotationHandle and ScaleHandle, which name it as
  // their base. BaseHandleInput and BaseHandleModel precede their derived types in the same way.
  RegisterComponentType<BaseHandle, QvCommon::QvEComponent>({.fullName = "Arbelt.QvHandles.BaseHandle"});
  RegisterComponentType<BaseHandleInput, ScriptBehaviour>({.fullName = "Arbelt.QvHandles.BaseHandleInput"});
  RegisterComponentType<PositionHandle, BaseHandle>({.fullName = "Arbelt.QvHandles.PositionHandle"});
  RegisterComponentType<PositionHandleInput, BaseHandleInput>({.fullName = "Arbelt.QvHandles.PositionHandleInput"});
  RegisterComponentType<RectTool, BaseHandle>({.fullName = "Arbelt.QvHandles.RectTool"});
  RegisterComponentType<RotationHandle, BaseHandle>({.fullName = "Arbelt.QvHandles.RotationHandle"});
  RegisterComponentType<ScaleHandle, BaseHandle>({.fullName = "Arbelt.QvHandles.ScaleHandle"});
  RegisterComponentType<BaseHandleModel, QvCommon::QvEComponent>({.fullName = "Arbelt.QvHandles.BaseHandleModel"});
  RegisterComponentType<PositionHandleModel, BaseHandleModel>({.fullName = "Arbelt.QvHandles.PositionHandleModel"});
  RegisterComponentType<RotationHandleModel, BaseHandleModel>({.fullName = "Arbelt.QvHandles.RotationHandleModel"});
  RegisterComponentType<ScaleHandleModel, BaseHandleModel>({.fullName = "Arbelt.QvHandles.ScaleHandleModel"});
  RegisterComponentType<BillboardFacingCamera, ScriptBehaviour>(
      {.fullName = "Arbelt.QvHandles.BillboardFacingCamera"});
}

}  // namespace Arbelt::QvHandles
