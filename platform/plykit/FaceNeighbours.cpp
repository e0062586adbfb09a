/*
 * Indexes which faces lie on each geometric edge, then answers growth queries from that index. The
 * constructor numbers the edges by their common form and builds two flat tables, face to edge
 * groups and edge group to faces. Grow goes from a given face through its groups to the faces
 * there, and reads normals from the mesh at each call.
 */
#include "platform/plykit/FaceNeighbours.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/Validation.h"

namespace Plykit {

using VornEngine::Vector3;

FaceNeighbours::FaceNeighbours(const PolyMesh& mesh) : m_faces(mesh.Faces()) {
  std::unordered_map<Edge, int, EdgeHash> groupOfCommon;
  m_faceStarts.reserve(m_faces.size() + 1);
  m_faceStarts.push_back(0);
  for (size_t f = 0; f < m_faces.size(); ++f) {
    // IndexOf gives one place per face, so a face listed at 2 and 5 differs from `f` at one of
    // them at least.
    m_faceListedTwice |= mesh.IndexOf(*m_faces[f]) != static_cast<int>(f);
    for (const Edge& edge : m_faces[f]->Edges()) {
      // The size is read before the insertion, so new edges are numbered 0, 1, 2 and so on.
      auto [group, added] =
          groupOfCommon.try_emplace(ToLookup(mesh, edge).common, static_cast<int>(groupOfCommon.size()));
      m_edgeGroups.push_back(group->second);
    }
    m_faceStarts.push_back(static_cast<int>(m_edgeGroups.size()));
  }
  // Counted, then filled in face order.
  m_groupStarts.assign(groupOfCommon.size() + 1, 0);
  for (int group : m_edgeGroups) ++m_groupStarts[static_cast<size_t>(group) + 1];
  for (size_t g = 1; g < m_groupStarts.size(); ++g) m_groupStarts[g] += m_groupStarts[g - 1];
  // The cursors are a copy because filling advances them, while m_groupStarts must keep the
  // starts.
  std::vector<int> fill(m_groupStarts.begin(), m_groupStarts.end() - 1);
  m_groupFaces.resize(m_edgeGroups.size());
  for (size_t f = 0; f < m_faces.size(); ++f)
    for (int k = m_faceStarts[f]; k < m_faceStarts[f + 1]; ++k)
      m_groupFaces[static_cast<size_t>(fill[static_cast<size_t>(m_edgeGroups[static_cast<size_t>(k)])]++)] =
          static_cast<int>(f);
}

FaceList FaceNeighbours::Grow(const PolyMesh& mesh, const FaceList& faces, float maxAngle) const {
  // The temporary is built from this very mesh, so its own Reads holds and the call goes one level
  // deep. This object keeps its old list.
  if (!Reads(mesh)) return FaceNeighbours(mesh).Grow(mesh, faces, maxAngle);
  CheckFaces(mesh, faces, "faces");
  std::unordered_set<const Face*> given;
  for (const auto& face : faces) given.insert(face.get());
  // A face joins when any pair of it and a given neighbour passes, so the pairs may be met in any order.
  std::unordered_set<const Face*> grown;
  std::vector<int> places;
  for (const Face* face : given) {
    // Used as an index without a test for -1, so it relies on the given faces being in the mesh.
    const auto f = static_cast<size_t>(mesh.IndexOf(*face));
    const Vector3 normal = FaceNormal(mesh, *face);
    for (int k = m_faceStarts[f]; k < m_faceStarts[f + 1]; ++k) {
      const auto group = static_cast<size_t>(m_edgeGroups[static_cast<size_t>(k)]);
      for (int m = m_groupStarts[group]; m < m_groupStarts[group + 1]; ++m) {
        const int place = m_groupFaces[static_cast<size_t>(m)];
        const Face* other = m_faces[static_cast<size_t>(place)].get();
        // Also skips the face itself, which is in its own edge groups. A neighbour rejected on
        // angle is not recorded, so another given face can still admit it.
        if (given.contains(other) || grown.contains(other)) continue;
        // The comparison is strict: at a limit of 30, a neighbour at exactly 30 degrees stays out.
        if (maxAngle < 0 || Vector3::Angle(normal, FaceNormal(mesh, *other)) < maxAngle) {
          grown.insert(other);
          places.push_back(place);
        }
      }
    }
  }
  FaceList result;
  if (m_faceListedTwice) {
    // Every place of a face listed twice counts, as a pass over the mesh finds them.
    for (const auto& face : m_faces)
      if (grown.contains(face.get())) result.push_back(face);
    return result;
  }
  // The given set is walked in no particular order, so sorting the places restores face order
  // without a pass over the mesh.
  std::sort(places.begin(), places.end());
  for (int place : places) result.push_back(m_faces[static_cast<size_t>(place)]);
  return result;
}

}  // namespace Plykit
