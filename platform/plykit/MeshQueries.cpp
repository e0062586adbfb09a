/*
 * Answers questions about a mesh's groups, edges, faces and handle orientation without changing
 * it. Many functions move between two numberings: a local index names one vertex, a common index
 * names the shared group it belongs to, and SharedLookup and SharedVertices lead from one to the
 * other. Normals all build on TriangleNormal, whose unnormalized length carries the triangle's
 * area. Indexes are used unchecked as a rule, so callers must pass ones that fit the mesh.
 */
#include "platform/plykit/MeshQueries.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "platform/plykit/PositionNumbers.h"
#include "platform/plykit/WorkingVertices.h"

namespace Plykit {

using VornEngine::Quaternion;
using VornEngine::Vector3;

// Numbers positions in order of first appearance: A, B, A, C gives 0, 1, 0, 2.
std::vector<int> GroupNumbersByPosition(const std::vector<Vector3>& positions) {
  PositionNumbers numbers;
  // A closed surface of quads has about one position per four corners: a table of that size rarely grows.
  numbers.Reserve(positions.size() / 4);
  std::vector<int> lookup;
  lookup.reserve(positions.size());
  for (std::size_t v = 0; v < positions.size(); ++v) {
    if (v + PositionNumbers::kPrefetchDistance < positions.size())
      numbers.Prefetch(positions[v + PositionNumbers::kPrefetchDistance]);
    lookup.push_back(numbers.Add(positions[v]));
  }
  return lookup;
}

// Tells whether lookup is what GroupNumbersByPosition would return, without building that list.
// The three loops check the numbering, then that no two groups share a position, then that each
// member matches its group's first position.
bool IsGroupedByPosition(const std::vector<int>& lookup, const std::vector<Vector3>& positions) {
  if (lookup.size() != positions.size()) return false;
  // Numbered by first position: each position either opens the next group or joins an open one.
  std::vector<std::size_t> firstOf;
  for (std::size_t v = 0; v < lookup.size(); ++v) {
    const int group = lookup[v];
    // Groups must open in order: 0, 1, 0, 2 passes, while 0, 2 fails because group 2 appears when
    // only group 1 may open.
    if (group == static_cast<int>(firstOf.size())) firstOf.push_back(v);
    else if (group < 0 || group > static_cast<int>(firstOf.size())) return false;
  }
  // No group's key is an earlier group's: one probe per group, not per position.
  PositionNumbers numbers;
  numbers.Reserve(firstOf.size());
  for (std::size_t g = 0; g < firstOf.size(); ++g) {
    if (g + PositionNumbers::kPrefetchDistance < firstOf.size())
      numbers.Prefetch(positions[firstOf[g + PositionNumbers::kPrefetchDistance]]);
    // Add returns an earlier number for a position already entered, so a mismatch means two groups
    // hold the same position.
    if (numbers.Add(positions[firstOf[g]]) != static_cast<int>(g)) return false;
  }
  // Every other position holds its group's key.
  for (std::size_t v = 0; v < lookup.size(); ++v) {
    // The first loop has already bounded the group numbers, so this lookup stays inside firstOf.
    const std::size_t first = firstOf[static_cast<std::size_t>(lookup[v])];
    if (first != v && !PositionNumbers::SameNumber(positions[v], positions[first])) return false;
  }
  return true;
}

std::vector<std::vector<int>> GroupByPosition(const std::vector<Vector3>& positions) {
  std::vector<int> lookup = GroupNumbersByPosition(positions);
  // The numbers run from 0 without gaps, so the highest plus one is the group count, and no group
  // ends up empty.
  int count = lookup.empty() ? 0 : *std::max_element(lookup.begin(), lookup.end()) + 1;
  std::vector<std::vector<int>> groups(count);
  for (int i = 0; i < static_cast<int>(lookup.size()); ++i) groups[lookup[i]].push_back(i);
  return groups;
}

// Returns all members of each group touched, groups in the order they are first met. Further
// vertices of a group already taken add nothing, which is why the overloads below can pass
// repeated vertices.
std::vector<int> Coincident(const PolyMesh& mesh, const std::vector<int>& vertices) {
  std::vector<int> result;
  std::unordered_set<int> touched;
  for (int vertex : vertices) {
    int group = mesh.SharedLookup()[vertex];
    if (!touched.insert(group).second) continue;
    const auto& members = mesh.SharedVertices()[group];
    result.insert(result.end(), members.begin(), members.end());
  }
  return result;
}

std::vector<int> Coincident(const PolyMesh& mesh, const FaceList& faces) {
  std::vector<int> vertices;
  for (const auto& face : faces) vertices.insert(vertices.end(), face->DistinctIndexes().begin(),
                                                 face->DistinctIndexes().end());
  return Coincident(mesh, vertices);
}

std::vector<int> Coincident(const PolyMesh& mesh, const std::vector<Edge>& edges) {
  std::vector<int> vertices;
  for (const Edge& edge : edges) {
    vertices.push_back(edge.a);
    vertices.push_back(edge.b);
  }
  return Coincident(mesh, vertices);
}

Edge ToCommon(const PolyMesh& mesh, const Edge& local) {
  return {mesh.SharedLookup()[local.a], mesh.SharedLookup()[local.b]};
}

EdgeLookup ToLookup(const PolyMesh& mesh, const Edge& local) { return {local, ToCommon(mesh, local)}; }

// Takes the first member of each group, so the two ends may belong to different faces and the pair
// need not be an edge of any face.
Edge SharedEdgeToLocal(const PolyMesh& mesh, const Edge& common) {
  return {mesh.SharedVertices()[common.a].front(), mesh.SharedVertices()[common.b].front()};
}

std::vector<Edge> SharedEdgeToLocal(const PolyMesh& mesh, const std::vector<Edge>& common) {
  std::vector<Edge> result;
  result.reserve(common.size());
  for (const Edge& edge : common) result.push_back(SharedEdgeToLocal(mesh, edge));
  return result;
}

std::vector<Edge> CommonEdges(const PolyMesh& mesh, const FaceList& faces) {
  std::vector<Edge> result;
  std::unordered_set<Edge, EdgeHash> seen;
  for (const auto& face : faces)
    for (const Edge& edge : face->Edges()) {
      Edge common = ToCommon(mesh, edge);
      // The set only detects repeats; the result keeps the order in which the edges are first met.
      if (seen.insert(common).second) result.push_back(common);
    }
  return result;
}

// Left unnormalized: its length is twice the triangle's area. Corners (0,0,0), (1,0,0), (0,1,0)
// give (0,0,1), length 1 for an area of 0.5.
Vector3 TriangleNormal(const Vector3& a, const Vector3& b, const Vector3& c) { return Vector3::Cross(b - a, c - a); }

namespace {

// `at(index)` gives a vertex's position.
template <typename PositionAt>
Vector3 SummedFaceNormal(std::span<const int> indexes, PositionAt at) {
  // Summing the unnormalized normals weights each triangle by its area, so a sliver hardly tilts
  // the result.
  Vector3 sum;
  for (size_t t = 0; t + 2 < indexes.size(); t += 3)
    sum += TriangleNormal(at(indexes[t]), at(indexes[t + 1]), at(indexes[t + 2]));
  return sum.Normalized();
}

}  // namespace

Vector3 FaceNormal(const std::vector<Vector3>& positions, const Face& face) {
  return FaceNormal(positions, face.Indexes());
}

Vector3 FaceNormal(const std::vector<Vector3>& positions, std::span<const int> indexes) {
  return SummedFaceNormal(indexes, [&](int i) -> const Vector3& { return positions[i]; });
}

Vector3 FaceNormal(const PolyMesh& mesh, const Face& face) { return FaceNormal(mesh.Positions(), face); }

Vector3 FaceNormal(const std::vector<Vertex>& vertices, const Face& face) {
  return SummedFaceNormal(face.Indexes(), [&](int i) -> const Vector3& { return vertices[i].position; });
}

Vector3 FaceNormal(const WorkingVertices& vertices, const Face& face) {
  return SummedFaceNormal(face.Indexes(), [&](int i) -> const Vector3& { return vertices.Position(i); });
}

float PolygonArea(const PolyMesh& mesh, const Face& face) {
  const auto& p = mesh.Positions();
  const auto& indexes = face.Indexes();
  // Adds lengths rather than vectors, so triangles facing different ways do not cancel out.
  float area = 0;
  for (size_t t = 0; t + 2 < indexes.size(); t += 3)
    area += TriangleNormal(p[indexes[t]], p[indexes[t + 1]], p[indexes[t + 2]]).Magnitude() * 0.5f;
  return area;
}

Vector3 FaceCenter(const PolyMesh& mesh, const Face& face) {
  Vector3 sum;
  // Distinct indexes count each corner once: a quad stored as 0, 1, 2, 2, 3, 0 averages four
  // corners, not six. A face with no indexes skips the division by zero.
  for (int index : face.DistinctIndexes()) sum += mesh.Positions()[index];
  return face.DistinctIndexes().empty() ? sum : sum / static_cast<float>(face.DistinctIndexes().size());
}

// Pairs each face touching the common edge with its own local edge there. It scans the whole mesh
// on every call, which adds up when called per edge.
std::vector<std::pair<std::shared_ptr<Face>, Edge>> NeighbourFaces(const PolyMesh& mesh, const Edge& common) {
  std::vector<std::pair<std::shared_ptr<Face>, Edge>> result;
  for (const auto& face : mesh.Faces())
    for (const Edge& edge : face->Edges())
      if (ToCommon(mesh, edge) == common) {
        result.emplace_back(face, edge);
        // A face is listed once, with its first matching edge.
        break;
      }
  return result;
}

// Orders edges into chains, turning them where needed so that each starts where the last ended:
// (0,1), (2,0), (2,1) becomes (0,1), (1,2), (2,0). Chains are followed forward only, so (1,2),
// (0,1) comes back unchanged as two chains.
std::vector<Edge> SortByAdjacency(const std::vector<Edge>& edges) {
  std::unordered_multimap<int, size_t> atVertex;
  for (size_t k = 0; k < edges.size(); ++k) {
    atVertex.emplace(edges[k].a, k);
    // An edge with equal ends is entered once. It also closes at once below, so it forms a chain
    // of its own.
    if (edges[k].b != edges[k].a) atVertex.emplace(edges[k].b, k);
  }
  std::vector<bool> used(edges.size(), false);
  std::vector<Edge> result;
  result.reserve(edges.size());
  for (size_t start = 0; start < edges.size(); ++start) {
    if (used[start]) continue;
    used[start] = true;
    result.push_back(edges[start]);
    int first = edges[start].a;
    int end = edges[start].b;
    while (end != first) {
      size_t next = edges.size();
      auto range = atVertex.equal_range(end);
      // The order of equal keys in the multimap is not fixed by the standard, so taking the lowest
      // unused index keeps the result the same at a branching vertex.
      for (auto it = range.first; it != range.second; ++it)
        if (!used[it->second] && it->second < next) next = it->second;
      if (next == edges.size()) break;
      used[next] = true;
      Edge edge = edges[next].a == end ? edges[next] : edges[next].Reversed();
      result.push_back(edge);
      end = edge.b;
    }
  }
  return result;
}

int FirstUnusedElementGroup(const PolyMesh& mesh) {
  std::unordered_set<int> used;
  for (const auto& face : mesh.Faces()) used.insert(face->ElementGroup());
  // The search starts at 1, so 0 is never returned; with 1, 2 and 4 in use the answer is 3.
  int candidate = 1;
  while (used.contains(candidate)) ++candidate;
  return candidate;
}

bool HandleAxes::SameBits(const HandleAxes& other) const {
  // Padding bytes would hold arbitrary values and make memcmp differ for equal axes.
  static_assert(sizeof(HandleAxes) == 6 * sizeof(float), "no padding");
  return std::memcmp(this, &other, sizeof other) == 0;
}

HandleAxes HandleAxesOf(const PolyMesh& mesh, const std::vector<int>& vertices) {
  HandleAxes axes;
  for (int vertex : vertices) {
    // A vertex beyond the channel's end adds nothing, so a mesh without normals or tangents yields
    // sums that are still as they started.
    if (vertex < static_cast<int>(mesh.Normals().size())) axes.normal += mesh.Normals()[vertex];
    if (vertex < static_cast<int>(mesh.Tangents().size()))
      axes.tangent += static_cast<Vector3>(mesh.Tangents()[vertex]);
  }
  return axes;
}

Quaternion HandleRotation(const PolyMesh& mesh, const std::vector<int>& vertices) {
  return HandleRotation(HandleAxesOf(mesh, vertices));
}

Quaternion HandleRotation(const HandleAxes& axes) {
  const Vector3& tangent = axes.tangent;
  Vector3 forward = axes.normal.Normalized();
  if (forward == Vector3::zero) return Quaternion::identity;
  // Removes the part of the tangent along forward, leaving up at a right angle to it: forward
  // (0,0,1) and tangent (1,0,1) give (1,0,0).
  Vector3 up = (tangent - forward * Vector3::Dot(tangent, forward)).Normalized();
  // Reached when the tangents cancel out or run along the normal. World up would be nearly
  // parallel to an almost vertical forward, so world forward takes its place there.
  if (up == Vector3::zero) {
    // A fixed fallback keeps equal orientations giving equal rotations.
    up = std::fabs(forward.y) > 0.999f ? Vector3::forward : Vector3::up;
    up = (up - forward * Vector3::Dot(up, forward)).Normalized();
  }
  return Quaternion::LookRotation(forward, up);
}

}  // namespace Plykit
