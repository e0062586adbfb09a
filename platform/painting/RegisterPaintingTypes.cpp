/*
 * Registers the four painting components under their Painting names, each with Behaviour as its
 * base, after the engine, graphics and physics types. Named fills in the options the four calls
 * have in common. The work is done on the first call only.
 */
#include "platform/painting/RegisterPaintingTypes.h"

#include <utility>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/painting/PaintPointer.h"
#include "platform/painting/PaintableMesh.h"
#include "platform/painting/PaintableTexture.h"
#include "platform/painting/SphereBrush.h"
#include "platform/physics/RegisterPhysicsTypes.h"

namespace Painting {
namespace {

VornEngine::EngineTypeOptions Named(const char* fullName) {
  return {.fullName = fullName, .moduleName = "Painting"};
}

}  // namespace

void RegisterPaintingTypes() {
  static bool registered = false;
  // The flag is set before any work, so a nested call would return at once too.
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterEngineTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::RegisterComponentType<PaintableTexture, VornEngine::Behaviour>(Named("Painting.PaintableTexture"));
  VornEngine::RegisterComponentType<PaintableMesh, VornEngine::Behaviour>(Named("Painting.PaintableMesh"));
  VornEngine::RegisterComponentType<SphereBrush, VornEngine::Behaviour>(Named("Painting.SphereBrush"));
  VornEngine::RegisterComponentType<PaintPointer, VornEngine::Behaviour>(Named("Painting.PaintPointer"));
}

}  // namespace Painting
