#include "scene_view/RegisterSceneViewTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/BoxSelectionInput.h"
#include "scene_view/CustomOutlinePrepass.h"
#include "scene_view/OutlineEffect.h"
#include "scene_view/OutlineManager.h"
#include "scene_view/QvEGraphics.h"
#include "scene_view/QvEGraphicsLayer.h"
#include "scene_view/RegisterSceneCameraTypes.h"
#include "scene_view/ResourcePreviewUtility.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/RuntimeSelectionInput.h"
#include "scene_view/RuntimeSelectionInputBase.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/SceneGizmoInput.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/SpriteGizmo.h"
#include "scene_view/SpriteGizmoManager.h"

namespace Arbelt::QvCommon {

namespace {

VornEngine::EngineTypeOptions Named(const char* fullName) { return {.fullName = fullName}; }

}  // namespace

void RegisterSceneViewTypes() {
  using VornEngine::RegisterComponentType;
  using VornEngine::ScriptBehaviour;
  RegisterComponentType<QvEGraphics, ScriptBehaviour>(Named("Arbelt.QvCommon.QvEGraphics"));
  RegisterComponentType<QvEGraphicsLayer, ScriptBehaviour>(Named("Arbelt.QvCommon.QvEGraphicsLayer"));
  RegisterComponentType<SpriteGizmoManager, ScriptBehaviour>(Named("Arbelt.QvCommon.SpriteGizmoManager"));
  RegisterComponentType<SpriteGizmo, ScriptBehaviour>(Named("Arbelt.QvCommon.SpriteGizmo"));
  RegisterComponentType<OutlineEffect, ScriptBehaviour>(Named("Arbelt.QvCommon.OutlineEffect"));
  RegisterComponentType<OutlineManager, ScriptBehaviour>(Named("Arbelt.QvCommon.OutlineManager"));
  RegisterComponentType<ResourcePreviewUtility, ScriptBehaviour>(Named("Arbelt.QvCommon.ResourcePreviewUtility"));
  RegisterComponentType<CustomOutlinePrepass, ScriptBehaviour>(Named("Arbelt.QvCommon.CustomOutlinePrepass"));
  RegisterComponentType<SceneGrid, QvEComponent>(Named("Arbelt.QvCommon.SceneGrid"));
  RegisterComponentType<RuntimeSelectionComponent, QvEComponent>(Named("Arbelt.QvCommon.RuntimeSelectionComponent"));
  RegisterComponentType<RuntimeSelectionInputBase, ScriptBehaviour>(Named("Arbelt.QvCommon.RuntimeSelectionInputBase"));
  RegisterComponentType<RuntimeSelectionInput, RuntimeSelectionInputBase>(
      Named("Arbelt.QvCommon.RuntimeSelectionInput"));
  RegisterComponentType<BoxSelection, QvEComponent>(Named("Arbelt.QvCommon.BoxSelection"));
  RegisterComponentType<BoxSelectionInput, ScriptBehaviour>(Named("Arbelt.QvCommon.BoxSelectionInput"));
  BoxSelection::RegisterSprite();
  RegisterComponentType<QvHandles::SceneGizmo, QvEComponent>(Named("Arbelt.QvHandles.SceneGizmo"));
  RegisterComponentType<QvHandles::SceneGizmoInput, ScriptBehaviour>(Named("Arbelt.QvHandles.SceneGizmoInput"));
  Arbelt::QvHandles::RegisterSceneCameraTypes();
}

}  // namespace Arbelt::QvCommon
