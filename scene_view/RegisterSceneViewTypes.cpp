/*
 * Runs the start-up registration of everything the scene view uses: first the platform, base,
 * core, control and handle groups, then the scene view's own components, and at the end the scene
 * camera types. Within its own list a base class stands ahead of the classes derived from it, and
 * new entries should keep that order. A static flag lets the sequence run once, however often it
 * is called.
 */
#include "scene_view/RegisterSceneViewTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "handles/RegisterHandlesTypes.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "platform/ui/RegisterUITypes.h"
#include "scene_view/AudioReverbZoneGizmo.h"
#include "scene_view/AudioSourceGizmo.h"
#include "scene_view/BaseGizmo.h"
#include "scene_view/BaseGizmoInput.h"
#include "scene_view/BoxColliderGizmo.h"
#include "scene_view/BoxGizmo.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/BoxSelectionInput.h"
#include "scene_view/CapsuleColliderGizmo.h"
#include "scene_view/CapsuleGizmo.h"
#include "scene_view/ConeGizmo.h"
#include "scene_view/CustomOutlinePrepass.h"
#include "scene_view/DirectionalLightGizmo.h"
#include "scene_view/LightGizmo.h"
#include "scene_view/OutlineEffect.h"
#include "scene_view/OutlineManager.h"
#include "scene_view/PointLightGizmo.h"
#include "scene_view/PrefabSpawnPoint.h"
#include "scene_view/QvEGraphics.h"
#include "scene_view/QvEGraphicsLayer.h"
#include "scene_view/RegisterSceneCameraTypes.h"
#include "scene_view/ResourcePreviewUtility.h"
#include "scene_view/RuntimeHighlightComponent.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/RuntimeSelectionComponentUI.h"
#include "scene_view/RuntimeSelectionInput.h"
#include "scene_view/RuntimeSelectionInputBase.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/SceneGizmoInput.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/SkinnedMeshGizmo.h"
#include "scene_view/SphereColliderGizmo.h"
#include "scene_view/SphereGizmo.h"
#include "scene_view/SpotlightGizmo.h"
#include "scene_view/SpriteGizmo.h"
#include "scene_view/SpriteGizmoManager.h"
#include "scene_view/UIRectGizmo.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "ui_controls/RegisterUIControlsTypes.h"

namespace Arbelt::QvCommon {

namespace {

// Sets only the full name; the other options keep their defaults.
VornEngine::EngineTypeOptions Named(const char* fullName) { return {.fullName = fullName}; }

}  // namespace

void RegisterSceneViewTypes() {
  static bool registered = false;
  // exchange sets the flag and returns its old value: the first call gets false and goes on, the
  // second gets true and returns. Because the flag is set before the work starts, a call made from
  // within one of the registrations below returns at once too.
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::RegisterTerrainTypes();
  // Entries further down name UI::Selectable and UI::UIBehaviour as their bases, so the UI types
  // go in ahead of them.
  VornEngine::UI::RegisterUITypes();
  RegisterSceneViewBaseTypes();
  // The core types likewise precede the list below, where many components derive from
  // QvEComponent.
  RegisterCoreTypes();
  Arbelt::UIControls::RegisterUIControlsTypes();
  Arbelt::QvHandles::RegisterHandlesTypes();
  using VornEngine::RegisterComponentType;
  using VornEngine::ScriptBehaviour;
  // The template arguments are the component and its base; the string is the full name it is
  // entered under. That name is written out by hand, so renaming or moving the C++ class does not
  // change it.
  RegisterComponentType<QvEGraphics, ScriptBehaviour>(Named("Arbelt.QvCommon.QvEGraphics"));
  RegisterComponentType<QvEGraphicsLayer, ScriptBehaviour>(Named("Arbelt.QvCommon.QvEGraphicsLayer"));
  RegisterComponentType<SpriteGizmoManager, ScriptBehaviour>(Named("Arbelt.QvCommon.SpriteGizmoManager"));
  RegisterComponentType<SpriteGizmo, ScriptBehaviour>(Named("Arbelt.QvCommon.SpriteGizmo"));
  RegisterComponentType<OutlineEffect, ScriptBehaviour>(Named("Arbelt.QvCommon.OutlineEffect"));
  RegisterComponentType<OutlineManager, ScriptBehaviour>(Named("Arbelt.QvCommon.OutlineManager"));
  RegisterComponentType<ResourcePreviewUtility, ScriptBehaviour>(Named("Arbelt.QvCommon.ResourcePreviewUtility"));
  RegisterComponentType<RuntimeHighlightComponent, ScriptBehaviour>(
      Named("Arbelt.QvCommon.RuntimeHighlightComponent"));
  RegisterComponentType<PrefabSpawnPoint, ScriptBehaviour>(Named("Arbelt.QvCommon.PrefabSpawnPoint"));
  RegisterComponentType<CustomOutlinePrepass, ScriptBehaviour>(Named("Arbelt.QvCommon.CustomOutlinePrepass"));
  RegisterComponentType<SceneGrid, QvEComponent>(Named("Arbelt.QvCommon.SceneGrid"));
  RegisterComponentType<RuntimeSelectionComponent, QvEComponent>(Named("Arbelt.QvCommon.RuntimeSelectionComponent"));
  RegisterComponentType<RuntimeSelectionComponentUI, VornEngine::UI::Selectable>(
      Named("Arbelt.QvCommon.RuntimeSelectionComponentUI"));
  // The input base is an entry of its own, ahead of RuntimeSelectionInput just below and of the
  // mobile inputs that RegisterSceneCameraTypes derives from it.
  RegisterComponentType<RuntimeSelectionInputBase, ScriptBehaviour>(Named("Arbelt.QvCommon.RuntimeSelectionInputBase"));
  RegisterComponentType<RuntimeSelectionInput, RuntimeSelectionInputBase>(
      Named("Arbelt.QvCommon.RuntimeSelectionInput"));
  RegisterComponentType<BoxSelection, QvEComponent>(Named("Arbelt.QvCommon.BoxSelection"));
  RegisterComponentType<BoxSelectionInput, ScriptBehaviour>(Named("Arbelt.QvCommon.BoxSelectionInput"));
  BoxSelection::RegisterSprite();
  // The two scene gizmo types belong to the QvHandles namespace, and their full names say so,
  // although they are registered among the QvCommon types.
  RegisterComponentType<QvHandles::SceneGizmo, QvEComponent>(Named("Arbelt.QvHandles.SceneGizmo"));
  RegisterComponentType<QvHandles::SceneGizmoInput, ScriptBehaviour>(Named("Arbelt.QvHandles.SceneGizmoInput"));
  RegisterComponentType<UIRectGizmo, VornEngine::UI::UIBehaviour>(Named("Arbelt.QvCommon.UIRectGizmo"));
  // Root of the shape gizmos. The chains below build on it step by step, for example
  // SpotlightGizmo on ConeGizmo on BaseGizmo on QvEComponent.
  RegisterComponentType<BaseGizmo, QvEComponent>(Named("Arbelt.QvCommon.BaseGizmo"));
  RegisterComponentType<BaseGizmoInput, ScriptBehaviour>(Named("Arbelt.QvCommon.BaseGizmoInput"));
  RegisterComponentType<BoxGizmo, BaseGizmo>(Named("Arbelt.QvCommon.BoxGizmo"));
  RegisterComponentType<BoxColliderGizmo, BoxGizmo>(Named("Arbelt.QvCommon.BoxColliderGizmo"));
  RegisterComponentType<SkinnedMeshGizmo, BoxGizmo>(Named("Arbelt.QvCommon.SkinnedMeshGizmo"));
  // Four later entries derive from SphereGizmo: the sphere collider, point light, audio source and
  // reverb zone gizmos. It has to stay above them all.
  RegisterComponentType<SphereGizmo, BaseGizmo>(Named("Arbelt.QvCommon.SphereGizmo"));
  RegisterComponentType<SphereColliderGizmo, SphereGizmo>(Named("Arbelt.QvCommon.SphereColliderGizmo"));
  RegisterComponentType<CapsuleGizmo, BaseGizmo>(Named("Arbelt.QvCommon.CapsuleGizmo"));
  RegisterComponentType<CapsuleColliderGizmo, CapsuleGizmo>(Named("Arbelt.QvCommon.CapsuleColliderGizmo"));
  RegisterComponentType<ConeGizmo, BaseGizmo>(Named("Arbelt.QvCommon.ConeGizmo"));
  // Unlike the directional, point and spot light gizmos, this one derives straight from
  // QvEComponent and so is not a BaseGizmo.
  RegisterComponentType<LightGizmo, QvEComponent>(Named("Arbelt.QvCommon.LightGizmo"));
  RegisterComponentType<DirectionalLightGizmo, BaseGizmo>(Named("Arbelt.QvCommon.DirectionalLightGizmo"));
  RegisterComponentType<PointLightGizmo, SphereGizmo>(Named("Arbelt.QvCommon.PointLightGizmo"));
  RegisterComponentType<SpotlightGizmo, ConeGizmo>(Named("Arbelt.QvCommon.SpotlightGizmo"));
  RegisterComponentType<AudioSourceGizmo, SphereGizmo>(Named("Arbelt.QvCommon.AudioSourceGizmo"));
  RegisterComponentType<AudioReverbZoneGizmo, SphereGizmo>(Named("Arbelt.QvCommon.AudioReverbZoneGizmo"));
  // Comes last because the scene camera types name RuntimeSelectionComponent,
  // RuntimeSelectionInput and RuntimeSelectionInputBase as bases, and all three are entered above.
  Arbelt::QvHandles::RegisterSceneCameraTypes();
}

}  // namespace Arbelt::QvCommon
