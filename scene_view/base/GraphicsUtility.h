#pragma once
// The world-size factor that keeps editor graphics a constant size on screen, the procedural meshes of handles
// and gizmos, and one command-buffer draw. Every builder returns a new engine-owned mesh. Angles are in radians.
// Main thread only: the billboard builders share class-wide scratch lists.

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Camera;
class CommandBuffer;
class Material;
class MaterialPropertyBlock;
class Mesh;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class GraphicsUtility {
 public:
  GraphicsUtility() = delete;

  // ---- Screen scale ----
  // World units per 90 screen pixels at the position: sizes multiplied by it keep their size in pixels. Negative
  // for a point behind a perspective camera.
  static float GetScreenScale(const VornEngine::Vector3& position, const VornEngine::Camera& camera);

  // ---- Solid meshes ----
  // A box of 24 vertices (four per face) and 36 indices around the centre, in the colour; named "cube".
  static VornEngine::Mesh* CreateCube(const VornEngine::Color& color, const VornEngine::Vector3& center, float scale,
                                      float cubeLength = 1, float cubeWidth = 1, float cubeHeight = 1);
  // A textured quad in the xy plane centred on the origin; named "quad".
  static VornEngine::Mesh* CreateQuad(float quadWidth = 1, float quadHeight = 1);
  // A filled disc: CreateArc(origin, radius, pointsCount, 0, 2 pi).
  static VornEngine::Mesh* CreateCircle(float radius = 1, int pointsCount = 64);
  // A filled sector in the xy plane as a triangle fan around the offset: pointsCount + 2 vertices.
  static VornEngine::Mesh* CreateArc(const VornEngine::Vector3& offset, float radius, int pointsCount,
                                     float fromAngle, float toAngle);
  // A small cone pointing up +y with its tip near the origin; 37 vertices, normals left unset; named "Cone".
  static VornEngine::Mesh* CreateCone(const VornEngine::Color& color, float scale);

  // ---- Line meshes ----
  static VornEngine::Mesh* CreateWireQuad(float width = 1, float height = 1);
  // The 12 edges of the box with corners at -1 and 1 on every axis.
  static VornEngine::Mesh* CreateWireCubeMesh();
  // A circle outline: CreateWireArc(origin, radius, pointsCount, 0, 2 pi).
  static VornEngine::Mesh* CreateWireCircle(float radius = 1, int pointsCount = 64);
  // pointsCount + 1 points, so a full circle repeats its first point at the end.
  static VornEngine::Mesh* CreateWireArc(const VornEngine::Vector3& offset, float radius, int pointsCount,
                                         float fromAngle, float toAngle);
  // pointsCount lines along +z of the given length, on a circle of the radius in the xy plane.
  static VornEngine::Mesh* CreateWireCylinder(float radius, float length, int pointsCount, float fromAngle,
                                              float toAngle);

  // ---- Point billboards ----
  // Fills the target with one quad per index: four copies of positions[indexes[i]] with the corner offsets as
  // texture coordinates, and colours[indexes[i]] when colours are given (null: none). A shader expands each quad.
  // Every index must be a valid position (and colour) index.
  static void CreatePointBillboardMesh(const std::vector<VornEngine::Vector3>& positions,
                                       const std::vector<int>& indexes, const std::vector<VornEngine::Color>* colors,
                                       VornEngine::Mesh& target);
  // Moves the quads of a billboard mesh built from every position.
  static void UpdatePointBillboardMeshVertices(const std::vector<VornEngine::Vector3>& positions,
                                               VornEngine::Mesh& target);

  // ---- Drawing ----
  // Records a draw of submesh 0, shader pass 0.
  static void DrawMesh(VornEngine::CommandBuffer& commandBuffer, VornEngine::Mesh* mesh,
                       const VornEngine::Matrix4x4& matrix, VornEngine::Material* material,
                       const VornEngine::MaterialPropertyBlock* propertyBlock);

 private:
  static constexpr VornEngine::Vector2 k_Billboard0{-1, -1};
  static constexpr VornEngine::Vector2 k_Billboard1{-1, 1};
  static constexpr VornEngine::Vector2 k_Billboard2{1, -1};
  static constexpr VornEngine::Vector2 k_Billboard3{1, 1};

  // Reused so that rebuilding a point cloud allocates no new lists.
  static std::vector<VornEngine::Vector2> s_vector2List;
  static std::vector<VornEngine::Vector3> s_vector3List;
  static std::vector<VornEngine::Color> s_colorList;
  static std::vector<int> s_indexList;
};

}  // namespace Arbelt::QvCommon
