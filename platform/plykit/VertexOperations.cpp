/*
 * Edits vertices through their shared groups, the sets of vertex numbers that stand for one
 * geometric corner. Public operations that take vertex numbers validate them first, and many then
 * widen the list to the whole groups, so that copies of a corner stay together. Merging and
 * collapsing first make corners share a group or a vertex, then rely on the degenerate triangle
 * removal to clear what folded up. Removing vertices renumbers the rest, so indexes held from
 * before must be translated or dropped afterwards.
 */
#include "platform/plykit/VertexOperations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/plykit/Log.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/SpatialClusters.h"
#include "platform/plykit/Validation.h"

namespace Plykit {

using VornEngine::Vector3;

namespace {

// Keeps the triangles `keep` accepts; faces left without triangles are removed. True when any was dropped.
template <typename Keep>
bool FilterTriangles(PolyMesh& mesh, Keep keep) {
  bool dropped = false;
  // Collected during the loop and removed after it, because removing a face changes the list being
  // walked.
  std::vector<const Face*> emptied;
  for (const auto& face : mesh.Faces()) {
    const auto& indexes = face->Indexes();
    std::vector<int> kept;
    kept.reserve(indexes.size());
    // Only whole triples are read. Of 7 indexes at most 6 are kept, so a leftover index is cut off
    // and counts as a drop.
    for (size_t t = 0; t + 2 < indexes.size(); t += 3)
      if (keep(indexes[t], indexes[t + 1], indexes[t + 2]))
        kept.insert(kept.end(), indexes.begin() + t, indexes.begin() + t + 3);
    if (kept.size() != indexes.size()) {
      dropped = true;
      face->SetIndexes(std::move(kept));
    }
    // A face that had no triangles to begin with is caught here too, and its removal also makes
    // the result true.
    if (face->Indexes().empty()) emptied.push_back(face.get());
  }
  mesh.RemoveFaces(emptied);
  return dropped || !emptied.empty();
}

// Translates an index from before a removal by subtracting the removed entries below it, or gives
// -1 if it was removed itself. With {2, 5} removed, 1 stays 1, 5 gives -1 and 7 becomes 5.
int NewIndex(const std::vector<int>& removedAscending, int old) {
  auto it = std::lower_bound(removedAscending.begin(), removedAscending.end(), old);
  if (it != removedAscending.end() && *it == old) return -1;
  return old - static_cast<int>(it - removedAscending.begin());
}

}  // namespace

void TranslateVertices(PolyMesh& mesh, const std::vector<int>& vertices, const Vector3& offset) {
  CheckVertices(mesh, vertices, "vertices");
  for (int v : Coincident(mesh, vertices)) mesh.SetPosition(v, mesh.Positions()[v] + offset);
}

int MergeVertices(PolyMesh& mesh, const std::vector<int>& vertices, bool collapseToFirst) {
  CheckVertices(mesh, vertices, "vertices");
  if (vertices.empty()) return -1;
  std::vector<int> all = Coincident(mesh, vertices);
  // Read before the loop below starts to move vertices.
  Vector3 target = mesh.Positions()[vertices.front()];
  if (!collapseToFirst) {
    Vector3 sum;
    std::unordered_set<int> groups;
    // A group counts once however many of its vertices are given, so copies do not pull the mean.
    // Groups at x = 0 and x = 3, the first given twice, meet at 1.5 and not at 1.
    for (int v : vertices)
      if (groups.insert(mesh.SharedLookup()[v]).second) sum += mesh.Positions()[mesh.SharedVertices()[mesh.SharedLookup()[v]].front()];
    target = sum / static_cast<float>(groups.size());
  }
  int group = mesh.SharedLookup()[vertices.front()];
  std::vector<std::pair<int, int>> moves;
  for (int v : all) {
    mesh.SetPosition(v, target);
    moves.emplace_back(v, group);
  }
  // Must come before the removal, which finds degenerate triangles by their groups and not by
  // their positions.
  mesh.RegroupVertices(moves);
  std::vector<int> removed;
  RemoveDegenerateTriangles(mesh, removed);
  int lowest = -1;
  // The list still holds the old numbers, so each is translated before the lowest survivor is
  // picked.
  for (int v : all) {
    int now = NewIndex(removed, v);
    if (now >= 0 && (lowest < 0 || now < lowest)) lowest = now;
  }
  return lowest;
}

std::optional<std::vector<int>> WeldVertices(PolyMesh& mesh, const std::vector<int>& vertices, float radius) {
  CheckVertices(mesh, vertices, "vertices");
  // Groups in order of their lowest given vertex, each with that vertex's position.
  std::unordered_map<int, int> lowestOfGroup;
  lowestOfGroup.reserve(vertices.size());
  for (int v : vertices) {
    auto [it, added] = lowestOfGroup.try_emplace(mesh.SharedLookup()[v], v);
    if (!added && v < it->second) it->second = v;
  }
  std::vector<std::pair<int, int>> order;  // (lowest vertex, group)
  for (auto [group, lowest] : lowestOfGroup) order.emplace_back(lowest, group);
  // The hash map's order is unspecified; sorting makes the clusters, and so the result,
  // repeatable.
  std::sort(order.begin(), order.end());

  std::vector<Vector3> where(order.size());
  for (size_t k = 0; k < order.size(); ++k) where[k] = mesh.Positions()[order[k].first];
  std::vector<std::pair<int, int>> regrouped;
  std::vector<std::pair<int, Vector3>> moves;
  std::vector<int> welded;
  // Clusters hold positions in `order` and `where`, not vertex numbers. The group of a cluster's
  // first entry is the one that all its vertices join.
  for (const std::vector<size_t>& cluster : ClusterPoints(where, radius)) {
    Vector3 mean;
    // Each group weighs the same in the mean, whatever its number of vertices.
    for (size_t k : cluster) mean += where[k];
    mean /= static_cast<float>(cluster.size());
    int group = order[cluster.front()].second;
    for (size_t k : cluster)
      for (int v : mesh.SharedVertices()[order[k].second]) {
        regrouped.emplace_back(v, group);
        moves.emplace_back(v, mean);
        welded.push_back(v);
      }
  }
  if (welded.empty()) return std::nullopt;
  // Changes wait until every cluster has been read, since regrouping alters the groups the loop
  // above walks.
  for (const auto& [v, p] : moves) mesh.SetPosition(v, p);
  mesh.RegroupVertices(regrouped);
  std::sort(welded.begin(), welded.end());
  return welded;
}

void CollapseCoincidentVertices(PolyMesh& mesh, const FaceList& faces) {
  for (const auto& face : faces) {
    std::unordered_map<int, int> keeper;  // group -> first corner of the face in it
    std::vector<int> indexes = face->Indexes();
    // The first corner seen in a group stays and later ones are pointed at it: if 4 and then 9
    // share a group, 9 becomes 4. The map is new for each face, so faces do not come to share
    // vertices through it.
    for (int& index : indexes) index = keeper.try_emplace(mesh.SharedLookup()[index], index).first->second;
    face->SetIndexes(std::move(indexes));
  }
  std::vector<int> removed;
  RemoveDegenerateTriangles(mesh, removed);
}

bool HasDegenerateTriangles(const PolyMesh& mesh) {
  const auto& lookup = mesh.SharedLookup();
  for (const auto& face : mesh.Faces()) {
    const auto& i = face->Indexes();
    for (size_t t = 0; t + 2 < i.size(); t += 3)
      if (lookup[i[t]] == lookup[i[t + 1]] || lookup[i[t + 1]] == lookup[i[t + 2]] || lookup[i[t]] == lookup[i[t + 2]])
        return true;
  }
  return false;
}

bool RemoveDegenerateTriangles(PolyMesh& mesh, std::vector<int>& removed) {
  // A copy, so the triangle test does not depend on a mesh that is being edited.
  const std::vector<int> lookup = mesh.SharedLookup();
  bool dropped = FilterTriangles(mesh, [&](int a, int b, int c) {
    return lookup[a] != lookup[b] && lookup[b] != lookup[c] && lookup[a] != lookup[c];
  });
  // Vertices that were unused beforehand go as well, so the result can be true without any
  // degenerate triangle.
  removed = mesh.RemoveUnusedVertices();
  return dropped || !removed.empty();
}

int NearestIndexPriorToValue(const std::vector<int>& sorted, int value) {
  // The search stops at the first entry not below the value, and the one before it is the answer:
  // in {1, 4, 4, 9}, 4 gives index 0, 1 gives -1 and 20 gives 3.
  auto it = std::lower_bound(sorted.begin(), sorted.end(), value);
  return static_cast<int>(it - sorted.begin()) - 1;
}

void SplitVertices(PolyMesh& mesh, const std::vector<int>& vertices) {
  CheckVertices(mesh, vertices, "vertices");
  std::vector<std::pair<int, int>> moves;
  // A target of -1 asks for a new group for that vertex alone.
  for (int v : Coincident(mesh, vertices)) moves.emplace_back(v, -1);
  mesh.RegroupVertices(moves);
}

void DeleteVertices(PolyMesh& mesh, const std::vector<int>& vertices) {
  CheckVertices(mesh, vertices, "vertices");
  // Only the vertices given are deleted. Their copies in the same groups stay, unlike in the
  // operations that widen the list.
  std::vector<int> doomed = vertices;
  std::sort(doomed.begin(), doomed.end());
  doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
  if (doomed.empty()) return;
  std::vector<char> isDoomed(mesh.VertexCount(), 0);
  for (int v : doomed) isDoomed[v] = 1;
  // The triangles go first, while their indexes still match the marks and before the vertices they
  // use disappear.
  bool dropped = FilterTriangles(mesh, [&](int a, int b, int c) { return !isDoomed[a] && !isDoomed[b] && !isDoomed[c]; });
  if (dropped) Log::Warning("Triangles using deleted vertices were removed");
  mesh.RemoveVertices(doomed);
}

}  // namespace Plykit
