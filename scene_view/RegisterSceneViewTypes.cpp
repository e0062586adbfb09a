#include "scene_view/RegisterSceneViewTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "scene_view/CustomOutlinePrepass.h"
#include "scene_view/OutlineEffect.h"
#include "scene_view/OutlineManager.h"
#include "scene_view/QvEGraphics.h"
#include "scene_view/RegisterSceneCameraTypes.h"
#include "scene_view/ResourcePreviewUtility.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/RuntimeSelectionInput.h"
#include "scene_view/RuntimeSelectionInputBase.h"
#include "scene_view/SceneGrid.h"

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
  RegisterComponentType<SceneGrid, QvEComponent>(Named("Arbelt.QvCommon.SceneGrid"));
  RegisterComponentType<RuntimeSelectionComponent, QvEComponent>(Named("Arbelt.QvCommon.RuntimeSelectionComponent"));
  RegisterComponentType<RuntimeSelectionInputBase, ScriptBehaviour>(Named("Arbelt.QvCommon.RuntimeSelectionInputBase"));
  RegisterComponentType<RuntimeSelectionInput, RuntimeSelectionInputBase>(
      Named("Arbelt.QvCommon.RuntimeSelectionInput"));
  Arbelt::QvHandles::RegisterSceneCameraTypes();
}

}  // namespace Arbelt::QvCommon
