/*
 * A run-once function calls the engine, graphics and physics registrations, then adds the mesh
 * component type and installs a stateless log sink that passes Info, Warning and Error to their
 * engine counterparts.
 */
#include "platform/plykit/RegisterPlykitTypes.h"

#include <string>
#include <utility>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Debug.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/plykit/Log.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Plykit {

void RegisterPlykitTypes() {
  static bool registered = false;
  // The exchange sets the flag before the work starts, so a call made from within the
  // registrations below returns at once.
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterEngineTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::RegisterComponentType<PolyMeshComponent, VornEngine::Component>(
      {.fullName = "Plykit.PolyMeshComponent",
       .moduleName = "Plykit",
       .singleInstance = true,
       .requiredComponents = {typeid(VornEngine::MeshFilter), typeid(VornEngine::MeshRenderer)}});
  RouteLogToEngine();
}

void RouteLogToEngine() {
  Log::SetSink([](Log::Level level, std::string_view message) {
    // A string_view need not end in a null character; the copy gives the engine calls an owned
    // string.
    std::string text(message);
    switch (level) {
      case Log::Level::Info: VornEngine::Debug::Log(text); break;
      case Log::Level::Warning: VornEngine::Debug::LogWarning(text); break;
      case Log::Level::Error: VornEngine::Debug::LogError(text); break;
    }
  });
}

}  // namespace Plykit
