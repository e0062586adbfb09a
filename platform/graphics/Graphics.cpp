/*
 * Forwards drawing outside renderers to the render loop, where a blit runs at once and a mesh is
 * queued.
 */
#include "platform/graphics/Graphics.h"

#include <optional>

#include "platform/graphics/DrawCommand.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/graphics/IGraphicsDevice.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/graphics/RenderTexture.h"

namespace VornEngine {

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
  if (!source) return;
  RenderTexture& target = destination ? *destination : RenderTexture::ScreenTarget();
  RenderLoop::BlitNow(*source, target, material, pass);
  // Takes destination and not target, so a blit to the screen leaves null as the active target. A
  // null source returned earlier and changed nothing.
  RenderTexture::SetActive(destination);
}

void Graphics::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer, Camera* camera,
                        int submeshIndex, const MaterialPropertyBlock* properties) {
  RenderLoop::QueueDrawMesh(mesh, matrix, material, layer, camera, submeshIndex, properties);
}

}  // namespace VornEngine
