#pragma once
// The faces across each geometric edge of every face of a mesh (non-manifold edges included), read once, so that
// growing a selection step after step costs in proportion to the selection rather than the mesh.

#include <vector>

#include "platform/plykit/PolyMesh.h"

namespace Plykit {

class FaceNeighbours {
 public:
  explicit FaceNeighbours(const PolyMesh& mesh);

  // Whether the mesh still lists the faces read, in the same order.
  bool Reads(const PolyMesh& mesh) const { return mesh.Faces() == m_faces; }
  // GrowFaces: the outside faces sharing a geometric edge with a given face whose normal differs from that face's
  // by less than `maxAngle` degrees (-1: any), in face order. A mesh whose face list changed since is read again.
  FaceList Grow(const PolyMesh& mesh, const FaceList& faces, float maxAngle) const;

 private:
  FaceList m_faces;
  // Face f's edges are m_edgeGroups[m_faceStarts[f]] up to m_edgeGroups[m_faceStarts[f + 1]], each the number of
  // its geometric edge; edge group g holds the faces m_groupFaces[m_groupStarts[g]] up to [m_groupStarts[g + 1]],
  // once per edge of theirs on it.
  std::vector<int> m_faceStarts;
  std::vector<int> m_edgeGroups;
  std::vector<int> m_groupStarts;
  std::vector<int> m_groupFaces;
  bool m_faceListedTwice = false;
};

}  // namespace Plykit
