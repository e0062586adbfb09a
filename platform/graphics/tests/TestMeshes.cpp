/*
 * Builds meshes from vertex and index lists for drawing tests. Cube works out its corners face by
 * face, and both shapes go through Of, which fills a new mesh and computes its normals last, once
 * vertices and triangles are set.
 */
#include "platform/graphics/tests/TestMeshes.h"

#include <array>

namespace Tavrin::Testing {

using namespace VornEngine;

Mesh* TestMeshes::Of(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  return mesh;
}

Mesh* TestMeshes::Cube() {
  const std::array<Vector3, 6> normals{{{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}}};
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (const Vector3& n : normals) {
    // The top and bottom faces need another v: with (0, 1, 0) parallel to n, the cross product
    // would be zero.
    Vector3 v = n.y != 0 ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    Vector3 u = Vector3::Cross(n, v);
    Vector3 c = n * 0.5f;
    int first = static_cast<int>(vertices.size());
    for (Vector3 corner : {c - u * 0.5f - v * 0.5f, c - u * 0.5f + v * 0.5f, c + u * 0.5f + v * 0.5f,
                           c + u * 0.5f - v * 0.5f}) {
      vertices.push_back(corner);
    }
    // Faces share no vertices, so normals stay flat.
    for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + i);
  }
  return Of(vertices, triangles);
}

Mesh* TestMeshes::DownFacingSquare() {
  return Of({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}}, {0, 1, 2, 0, 2, 3});
}

}  // namespace Tavrin::Testing
