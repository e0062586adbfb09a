#pragma once
// Drawing outside renderers: copies between textures and meshes queued for the next loop render.

#include "platform/engine/Matrix4x4.h"

namespace VornEngine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;

class Graphics {
 public:
  // ---- Blits ----
  // Into destination (null: the screen), which is left active. Without a material a plain copy, stretched to the
  // destination; with one a quad over the destination drawn with the pass (-1 every pass) and "_MainTex" = source.
  // A null source does nothing.
  static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr, int pass = -1);

  // ---- Queued draws ----
  // Drawn by the next loop render only: by every loop camera whose culling mask holds the layer, or by the given
  // camera alone, sorted with the renderers by the material's queue. The block is copied now.
  static void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer, Camera* camera = nullptr,
                       int submeshIndex = 0, const MaterialPropertyBlock* properties = nullptr);
};

}  // namespace VornEngine
