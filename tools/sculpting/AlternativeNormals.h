#pragma once
// Per-vertex normals smoothed across edges only up to an angle: coincident vertices (on the VertexKey grid) share
// the normals of those of their triangles that differ from each other's by at most the angle.

#include <vector>

#include "platform/engine/Vector3.h"

namespace VornEngine {
class Mesh;
}

namespace Carvix::AlternativeNormals {

struct NormalData {
  std::vector<VornEngine::Vector3> vertices;
  std::vector<int> triangles;                // three indexes per triangle
  std::vector<VornEngine::Vector3> normals;  // carried, not read
};

// One use of a vertex by a triangle.
struct VertexEntry {
  int MeshIndex = 0;
  int TriangleIndex = 0;
  int VertexIndex = 0;
};

// One normal per vertex; a vertex used by several triangles keeps the value of its last use in triangle order, and
// one that no triangle uses gets zero. Triangles naming a vertex past the array are skipped.
std::vector<VornEngine::Vector3> RecalculateNormals(const NormalData& nd, float angle);
// The mesh's normals become the above for its vertices and triangles.
void RecalculateNormals(VornEngine::Mesh& mesh, float angle);

}  // namespace Carvix::AlternativeNormals
