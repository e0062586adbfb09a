#pragma once
// MeshX::ConvertToMesh in steps, for a command paced over frames: the engine mesh's arrays are filled beside the
// mesh a batch of vertices, then of faces, at a time, and the engine mesh is made from them only at the end, so a
// conversion stopped on the way leaves no engine mesh behind, just arrays its owner frees.

#include <cstddef>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace VornEngine {
class Mesh;
}

namespace Arbelt::DeDudaziv::Wenvik {

class MeshX;

class EngineMeshConversion {
 public:
  // Keeps a reference to the mesh, which must outlive the conversion and stay unchanged during it.
  explicit EngineMeshConversion(const MeshX& mesh);

  // Fills up to `count` more vertices, or faces once the vertices are done; true once every array is filled.
  bool Step(std::size_t count);
  // The engine mesh ConvertToMesh makes, from what Step has filled and the rest; once only.
  VornEngine::Mesh* Finish();

 private:
  const MeshX& m_mesh;
  std::size_t m_vertex = 0;   // the vertices filled so far
  std::size_t m_submesh = 0;  // the submesh whose faces are being read
  std::size_t m_face = 0;     // its faces read so far
  std::vector<VornEngine::Vector3> m_vertices;
  std::vector<VornEngine::Vector3> m_normals;
  std::vector<VornEngine::Vector4> m_tangents;
  std::vector<std::vector<int>> m_triangles;  // per submesh
};

}  // namespace Arbelt::DeDudaziv::Wenvik
