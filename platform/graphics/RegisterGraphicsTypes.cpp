#include "platform/graphics/RegisterGraphicsTypes.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {

void RegisterGraphicsTypes() {
  RegisterMeshTypes();
  RegisterShadingTypes();
  RegisterTextureTypes();
  RegisterSceneRenderingTypes();
  RegisterRenderLoopTypes();
}

}  // namespace VornEngine
