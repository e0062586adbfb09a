#pragma once
// Mesh objects to bend: an open square tube with flat sides and an open cylinder whose seam column is doubled (as
// a UV seam leaves it), both running along z from -1 to 1 through rings of vertices, faces outward; and straight
// curves that lay copies end to end.

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/MeshCollider.h"
#include "tools/deformer/Deformer.h"

namespace Arbelt::MeshDeformer3::Tests {

using VornEngine::Vector3;

// rings rings of vertices from z = -1 to 1. Flat: 4 sides of their own vertices and face normals (a box);
// otherwise columns + 1 columns, the last on the first, with radial normals.
inline VornEngine::Mesh* Tube(bool flat, int rings, int columns = 16) {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<int> triangles;
  const int sides = flat ? 4 : 1;
  const int perSide = flat ? 2 : columns + 1;
  const float pi = 3.14159265f;
  for (int side = 0; side < sides; ++side) {
    const int base = static_cast<int>(vertices.size());
    for (int r = 0; r < rings; ++r) {
      const float z = -1 + 2 * static_cast<float>(r) / static_cast<float>(rings - 1);
      for (int c = 0; c < perSide; ++c) {
        const float angle = flat ? pi / 4 + pi / 2 * static_cast<float>(side + c)
                                 : 2 * pi * static_cast<float>(c) / static_cast<float>(columns);
        const float mid = pi / 2 * static_cast<float>(side) + pi / 2;
        vertices.push_back({std::cos(angle) * 0.5f, std::sin(angle) * 0.5f, z});
        normals.push_back(flat ? Vector3{std::cos(mid), std::sin(mid), 0}
                               : Vector3{std::cos(angle), std::sin(angle), 0});
      }
    }
    for (int r = 0; r + 1 < rings; ++r) {
      for (int c = 0; c + 1 < perSide; ++c) {
        const int i = base + r * perSide + c;
        triangles.insert(triangles.end(), {i, i + 1, i + perSide, i + 1, i + perSide + 1, i + perSide});
      }
    }
  }
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName(flat ? "Box" : "Cylinder");
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetTriangles(triangles);
  return mesh;
}

// An object with a holder, renderer and (unless left out) collider of the mesh.
inline VornEngine::SceneObject* MeshObject(VornEngine::Mesh* mesh, const std::string& name = "Model",
                                           bool withCollider = true) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  object->AddComponent<VornEngine::MeshRenderer>();
  if (withCollider) object->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh);
  return object;
}

// Points 0, 2, 4 ... along z: the copies sit end to end where the mesh would be repeated.
inline std::vector<Vector3> StraightPoints(int count) {
  std::vector<Vector3> points;
  for (int i = 0; i < count; ++i) points.push_back({0, 0, -3 + 2 * static_cast<float>(i)});
  return points;
}

inline void SetPoints(Deformer& deformer, const std::vector<Vector3>& points) {
  deformer.SetLocalControlPoints(points);
  deformer.SetSettings(std::vector<Spline3::ControlPointSettings>(points.size()));
  deformer.Refresh(true, -1);
}

}  // namespace Arbelt::MeshDeformer3::Tests
