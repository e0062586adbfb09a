#pragma once
// One draw as the render loop hands it to a device: everything the device needs to draw it, taken at draw time, so
// the recording back end keeps exactly what the GL back end draws. Culling, sorting and value resolution happened
// before; a device draws every command it gets in order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/DrawSource.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/MaterialSnapshot.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"

namespace VornEngine {

struct DrawCommand {
  // ---- Source ----
  DrawSource source = DrawSource::Renderer;
  Ref<Renderer> renderer;              // the renderer drawn (loop draws and a buffer's DrawRenderer)
  std::string bufferName;              // a buffer's name
  std::optional<CameraEvent> event;    // the event a buffer ran at; none for a buffer run outside a camera
  // The canvas a Canvas draw comes from. Drawing code does not know the UI's types, so it is held as an object.
  Ref<Object> canvas;

  // ---- Geometry ----
  Ref<Mesh> mesh;                      // null for a blit or the sky: the device covers the target
  std::uint64_t meshVersion = 0;       // the mesh's version when drawn
  int submesh = 0;
  MeshTopology topology = MeshTopology::Triangles;
  Matrix4x4 matrix = Matrix4x4::identity;   // object to world
  std::vector<Matrix4x4> instanceMatrices;  // one instanced call when not empty; matrix is then unused

  // ---- Shading ----
  Ref<Material> material;
  // The shader whose passes draw: the material's, or a replacement's, with the sub-shader chosen for the draw.
  Ref<Shader> shader;
  int subShader = 0;
  int pass = -1;                       // -1 draws every pass of the sub-shader in order
  MaterialSnapshot values;             // the material's values with the block applied, as they were at draw time
  MaterialPropertyBlock block;         // the block applied (empty when none)

  // ---- State ----
  int layer = 0;
  // Front faces are flipped: a mirrored matrix, or the global invertCulling, but not both.
  bool flipCulling = false;
  // A renderer's draw that reads the camera render's shadow map, when it has one.
  bool receiveShadows = false;
};

// ---- Building ----
// A draw of the material's own shader (first sub-shader) with its values resolved now against the block (null for
// none). The mesh may be null (a blit). Culling is flipped for a mirrored matrix, and again by
// ImmediateDraw::InvertCulling().
DrawCommand MakeDrawCommand(DrawSource source, Mesh* mesh, int submesh, const Matrix4x4& matrix, Material& material,
                            const MaterialPropertyBlock* block, int pass);

}  // namespace VornEngine
