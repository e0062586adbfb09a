#pragma once
// Mesh measures along one local axis, and the seam pairs that let bent copies laid end to end look like one surface.

#include <cstddef>
#include <vector>

#include "platform/engine/Vector3.h"

namespace VornEngine {
class Mesh;
}  // namespace VornEngine

namespace Arbelt::MeshDeformer3 {

// The mesh axis a deformer's curve runs along.
enum class Axis { X = 0, Y = 1, Z = 2 };

// Vertex Index1 lies on the start face of the mesh (lowest along the axis), Index2 on the end face, where the start
// vertex moved by the mesh's length meets it.
struct Contact {
  int Index1 = 0;
  int Index2 = 0;
  friend bool operator==(const Contact&, const Contact&) = default;
};

// A position as a dictionary key: hashed on its components rounded to 4 decimals (halves to even), equal to another
// within a squared distance of 1e-10. Positions equal within the tolerance that round apart land in different
// buckets and do not meet.
class Vector3ToHash {
 public:
  explicit Vector3ToHash(const VornEngine::Vector3& v);
  std::size_t HashCode() const { return m_hashCode; }
  bool operator==(const Vector3ToHash& other) const;

  struct Hasher {
    std::size_t operator()(const Vector3ToHash& key) const { return key.HashCode(); }
  };

 private:
  VornEngine::Vector3 m_v;
  std::size_t m_hashCode;
};

class MeshExtensions {
 public:
  // The corners of the mesh's local box with the two components other than the axis zeroed, so both lie on the
  // axis line through the mesh origin; a unit box about the origin without a mesh.
  static void GetBounds(const VornEngine::Mesh* mesh, Axis axis, VornEngine::Vector3& from, VornEngine::Vector3& to);
  static float GetSize(const VornEngine::Mesh* mesh, Axis axis);
  static std::vector<Contact> FindContacts(const VornEngine::Mesh& mesh, Axis axis, float threshold);
  // Pairs (i, j) where vertex i moved by to - from meets vertex j and their normals' dot product exceeds the
  // threshold; in vertex order of i, then in vertex order of j. A mesh without normals has none.
  static std::vector<Contact> FindContacts(const VornEngine::Mesh& mesh, const VornEngine::Vector3& from,
                                           const VornEngine::Vector3& to, Axis axis, float threshold);
};

}  // namespace Arbelt::MeshDeformer3
