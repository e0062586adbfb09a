#include "platform/painting/RegisterPaintingTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/painting/PaintPointer.h"
#include "platform/painting/PaintableMesh.h"
#include "platform/painting/PaintableTexture.h"
#include "platform/painting/SphereBrush.h"

namespace Painting {
namespace {

VornEngine::EngineTypeOptions Named(const char* fullName) {
  return {.fullName = fullName, .moduleName = "Painting"};
}

}  // namespace

void RegisterPaintingTypes() {
  VornEngine::RegisterComponentType<PaintableTexture, VornEngine::Behaviour>(Named("Painting.PaintableTexture"));
  VornEngine::RegisterComponentType<PaintableMesh, VornEngine::Behaviour>(Named("Painting.PaintableMesh"));
  VornEngine::RegisterComponentType<SphereBrush, VornEngine::Behaviour>(Named("Painting.SphereBrush"));
  VornEngine::RegisterComponentType<PaintPointer, VornEngine::Behaviour>(Named("Painting.PaintPointer"));
}

}  // namespace Painting
