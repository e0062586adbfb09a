#pragma once
// Smooth normals below a crease angle: corners at the same position (to 1e-5) share the normals of those of their
// triangles that face within the angle of their own, even when the mesh keeps them as separate vertices.

#include <cstddef>
#include <cstdint>

#include "platform/engine/Vector3.h"

namespace VornEngine {
class Mesh;
}  // namespace VornEngine

namespace MeshTools {

class NormalSolver {
 public:
  // A position rounded to the tolerance grid, usable as a hash key.
  struct VertexKey {
    static constexpr std::int64_t Tolerance = 100000;
    static constexpr std::int64_t FNV32Init = 0x811C9DC5;
    static constexpr std::int64_t FNV32Prime = 0x01000193;

    // Each coordinate times Tolerance, rounded half to even.
    explicit VertexKey(const VornEngine::Vector3& position);
    bool operator==(const VertexKey& other) const = default;
    // FNV over the three integers in 64 bits, folded to 32 (low half xor high half).
    std::uint32_t Hash() const;

    std::int64_t _x;
    std::int64_t _y;
    std::int64_t _z;
  };

  struct VertexKeyHash {
    std::size_t operator()(const VertexKey& key) const { return key.Hash(); }
  };

  // One corner of a triangle: its submesh, the triangle within it and the vertex it uses.
  struct VertexEntry {
    int MeshIndex;
    int TriangleIndex;
    int VertexIndex;
  };

  // Writes the mesh's normals; angle in degrees (0 keeps every triangle flat).
  static void RecalculateNormals(VornEngine::Mesh& mesh, float angle);
};

}  // namespace MeshTools
