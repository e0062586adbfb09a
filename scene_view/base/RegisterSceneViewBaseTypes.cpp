/*
 * Registers this layer's script components with the engine once per process, after the engine,
 * reflection, graphics, physics and UI libraries have registered theirs.
 */
#include "scene_view/base/RegisterSceneViewBaseTypes.h"

#include <utility>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "platform/ui/RegisterUITypes.h"
#include "scene_view/base/MeshesCache.h"
#include "scene_view/base/QvECamera.h"
#include "scene_view/base/RenderPipelineSetActive.h"
#include "scene_view/base/RenderTextureCamera.h"
#include "scene_view/base/RenderersCache.h"

namespace Arbelt::QvCommon {

namespace {

// Fills in only the full name; the other options keep their defaults.
VornEngine::EngineTypeOptions Named(const char* fullName) { return {.fullName = fullName}; }

}  // namespace

void RegisterSceneViewBaseTypes() {
  static bool registered = false;
  // The flag becomes true before any registration starts, so a nested call made during the work
  // returns at once too.
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::UI::RegisterUITypes();
  using VornEngine::RegisterComponentType;
  using VornEngine::ScriptBehaviour;
  // The registered names use dots where C++ has "::", and the second type argument names the base
  // class.
  RegisterComponentType<MeshesCache, ScriptBehaviour>(Named("Arbelt.QvCommon.MeshesCache"));
  RegisterComponentType<RenderersCache, ScriptBehaviour>(Named("Arbelt.QvCommon.RenderersCache"));
  RegisterComponentType<QvECamera, ScriptBehaviour>(Named("Arbelt.QvCommon.QvECamera"));
  RegisterComponentType<RenderTextureCamera, ScriptBehaviour>(Named("Arbelt.QvCommon.RenderTextureCamera"));
  RegisterComponentType<RenderPipelineSetActive, ScriptBehaviour>(Named("Arbelt.QvCommon.RenderPipelineSetActive"));
}

}  // namespace Arbelt::QvCommon
