#pragma once
// Hand-built meshes for the tests and the checker of the rules every operation keeps.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/plykit/PolyMesh.h"

namespace Plykit::Testing {

// Builds a mesh of quads, each with four own vertices, grouped by position.
class QuadBuilder {
 public:
  // Corners in outline order; the quad is turned so that its normal points along `outward` when given.
  QuadBuilder& Quad(const std::vector<VornEngine::Vector3>& corners,
                    const VornEngine::Vector3& outward = VornEngine::Vector3::zero);
  PolyMesh Build() const;

 private:
  std::vector<VornEngine::Vector3> m_positions;
  FaceList m_faces;
};

// The two arrays hold the same bytes: the rules that say "bit for bit" are checked with it, not within a tolerance.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// A unit cube of six quads (24 vertices) centred on the origin, normals outward.
PolyMesh Cube();
// The cube without its top (+Y) face.
PolyMesh OpenBox();
// One quad in the XY plane facing -Z, corners (0,0) (0,1) (1,1) (1,0).
PolyMesh LoneQuad();
// Two quads in the XY plane sharing the edge x = 1, facing -Z.
PolyMesh TwoQuads();
// A 3 x 3 grid of unit quads in the XY plane facing -Z, faces row by row from (0,0).
PolyMesh Grid(int columns = 3, int rows = 3);

// The first perimeter edge (face order, as the face runs it) from p to q or from q to p; (-1, -1) when none.
Edge EdgeAt(const PolyMesh& mesh, const VornEngine::Vector3& p, const VornEngine::Vector3& q);
// True when every two faces meeting on a geometric edge run it in opposite directions.
bool ConsistentlyWound(const PolyMesh& mesh);

// Asserts the rules of the data model: groups partition the vertices, every channel is sized, indexes in range,
// corners owned by one face (unless `ownership` is false), faces found by index.
void ExpectValid(const PolyMesh& mesh, bool ownership = true);

}  // namespace Plykit::Testing
