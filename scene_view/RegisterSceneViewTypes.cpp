#include "scene_view/RegisterSceneViewTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "scene_view/CustomOutlinePrepass.h"
#include "scene_view/OutlineEffect.h"
#include "scene_view/OutlineManager.h"
#include "scene_view/QvEGraphics.h"
#include "scene_view/RegisterSceneCameraTypes.h"
#include "scene_view/ResourcePreviewUtility.h"

namespace Arbelt::QvCommon {

namespace {

VornEngine::EngineTypeOptions Named(const char* fullName) { return {.fullName = fullName}; }

}  // namespace

void RegisterSceneViewTypes() {
  using VornEngine::RegisterComponentType;
  using VornEngine::ScriptBehaviour;
  RegisterComponentType<QvEGraphics, ScriptBehaviour>(Named("Arbelt.QvCommon.QvEGraphics"));
  RegisterComponentType<OutlineEffect, ScriptBehaviour>(Named("Arbelt.QvCommon.OutlineEffect"));
  RegisterComponentType<OutlineManager, ScriptBehaviour>(Named("Arbelt.QvCommon.OutlineManager"));
  RegisterComponentType<ResourcePreviewUtility, ScriptBehaviour>(Named("Arbelt.QvCommon.ResourcePreviewUtility"));
  RegisterComponentType<CustomOutlinePrepass, ScriptBehaviour>(Named("Arbelt.QvCommon.CustomOutlinePrepass"));
  Arbelt::QvHandles::RegisterSceneCameraTypes();
}

}  // namespace Arbelt::QvCommon
