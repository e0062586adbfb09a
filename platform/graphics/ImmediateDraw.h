#pragma once
// Drawing vertex by vertex from OnPostRender, with the current pass set by Material::SetPass. Each Begin … End
// becomes one draw of the camera being rendered, through the matrix stack. Used anywhere else, it logs an error
// and draws nothing. A primitive drawn again the next frame with as many vertices keeps its buffers: only the
// vertices that moved and the colours that changed are written again.
//
// InvertCulling flips which faces are front faces for every draw while it is set (mirrored renders).

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/MeshTopology.h"

namespace VornEngine {

class Mesh;

class ImmediateDraw {
 public:
  // ---- Matrices ----
  static void PushMatrix();
  static void PopMatrix();  // an empty stack logs an error
  static void MultMatrix(const Matrix4x4& matrix);

  // ---- Primitives ----
  // Lines, Triangles or Quads; other topologies log an error and draw nothing.
  static void Begin(MeshTopology mode);
  static void Color(const VornEngine::Color& color);
  static void Vertex(const Vector3& position);
  static void Vertex3(float x, float y, float z) { Vertex({x, y, z}); }
  // Drops vertices that do not complete a primitive.
  static void End();
  // One draw of a submesh of a mesh the caller keeps, with the current pass and matrix: a large layer that changes
  // little between frames, written in part by its owner instead of vertex by vertex.
  static void DrawMesh(Mesh& mesh, int submesh);

  // ---- Global state ----
  static bool InvertCulling();
  static void SetInvertCulling(bool invert);

  // ---- For the render loop ----
  // Makes Material::SetPass set the pass of immediate drawing; part of the start-up.
  static void InstallPassHandler();
  // Opens and closes the window in which drawing is allowed (a camera's OnPostRender); the matrix stack starts
  // at identity.
  static void BeginPostRender();
  static void EndPostRender();
  // Once a frame: the meshes of the last frame's primitives may be reused.
  static void NewFrame();
};

}  // namespace VornEngine
