/*
 * Fills a four-vertex mesh completely before a component receives it, because the collider copies
 * the triangles at the moment it is given the mesh.
 */
#include "platform/physics/QuadPrimitive.h"

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/MeshCollider.h"

namespace VornEngine {

SceneObject* CreateQuadPrimitive() {
  Mesh* mesh = Mesh::Create();
  mesh->SetName("Quad");
  // Corners run lower-left, lower-right, upper-left, upper-right; the texture coordinates and
  // triangle indices below depend on this order, so vertex 3 is (0.5, 0.5) with uv (1, 1).
  mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
  mesh->SetNormals(std::vector<Vector3>(4, Vector3{0, 0, -1}));
  mesh->SetUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
  // Clockwise as seen from -z, the side the quad faces.
  mesh->SetTriangles({0, 3, 1, 3, 0, 2});

  SceneObject* quad = SceneObject::Create("Quad");
  quad->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  quad->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::GetDefaultMaterial());
  quad->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
  return quad;
}

}  // namespace VornEngine
