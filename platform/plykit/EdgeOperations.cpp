/*
 * Extrudes and bridges edges into new faces, walks edge loops and rings, and finds which edges or
 * vertices border a selection. Edges are matched by their common edges, so the copies on two faces
 * count as one. Both functions that make faces look edges up in EdgeFaces, gather the new vertex
 * records and only then append to the mesh. The two walks share WalkIndex, WalkBothWays and
 * AddPath and differ in the step they pass in. Both indexes are built per call and point into the
 * mesh's data.
 */
#include "platform/plykit/EdgeOperations.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/Validation.h"
#include "platform/plykit/WingedEdge.h"

namespace Plykit {

using VornEngine::Vector3;

namespace {

// Every face's perimeter edges by geometric edge, in face order, each as the face runs it.
struct EdgeFaces {
  // EdgeHash orders the ends before hashing, so a face running 3 -> 8 and its neighbour running 8
  // -> 3 share one entry. The front item comes from the earliest face in mesh order.
  std::unordered_map<Edge, std::vector<std::pair<const Face*, Edge>>, EdgeHash> byCommon;

  EdgeFaces(const PolyMesh& mesh) {
    for (const auto& face : mesh.Faces())
      for (const Edge& edge : face->Edges()) byCommon[ToCommon(mesh, edge)].emplace_back(face.get(), edge);
  }
  const std::vector<std::pair<const Face*, Edge>>* Find(const Edge& common) const {
    auto it = byCommon.find(common);
    return it == byCommon.end() ? nullptr : &it->second;
  }
};

// Wings by geometric edge, and the geometric edges at each group, for the walks.
struct WalkIndex {
  WingedEdgeList wings;
  std::unordered_map<Edge, std::vector<WingedEdge*>, EdgeHash> byCommon;
  std::unordered_map<int, std::vector<Edge>> spokes;

  WalkIndex(const PolyMesh& mesh) : wings(GetWingedEdges(mesh, mesh.Faces())) {
    for (WingedEdge* wing : wings) {
      auto [it, added] = byCommon.try_emplace(wing->edge.common);
      it->second.push_back(wing);
      // Only the first wing on an edge records its spokes, so a group's list counts geometric
      // edges. Counting both wings of inner edges would make a four-way corner look like eight.
      if (!added) continue;
      spokes[wing->edge.common.a].push_back(wing->edge.common);
      spokes[wing->edge.common.b].push_back(wing->edge.common);
    }
  }
  WingedEdge* First(const Edge& common) const {
    auto it = byCommon.find(common);
    return it == byCommon.end() ? nullptr : it->second.front();
  }
};

// The walk from `start` both ways, joined into one path: the second way reversed, the start, the first way.
template <typename Step>
std::vector<Edge> WalkBothWays(const Edge& start, Step step) {
  std::vector<Edge> forward = step(start, 0);
  // Ending on the start means the loop has closed, and the other way would only repeat it. The
  // closing copy moves to the front: e1, e2, s becomes s, e1, e2. An open walk with f1 ahead and
  // b1, b2 behind gives b2, b1, s, f1.
  if (!forward.empty() && forward.back() == start) {
    forward.pop_back();
    forward.insert(forward.begin(), start);
    return forward;
  }
  std::vector<Edge> backward = step(start, 1);
  std::vector<Edge> path(backward.rbegin(), backward.rend());
  path.push_back(start);
  path.insert(path.end(), forward.begin(), forward.end());
  return path;
}

// Adds each geometric edge of the path once, as the first wing on it runs it.
void AddPath(const WalkIndex& index, const std::vector<Edge>& path, std::unordered_set<Edge, EdgeHash>& seen,
             std::vector<Edge>& result) {
  // `seen` is shared by all walks of one call, so crossing loops add their common edge once. Path
  // edges come from the index, so First finds a wing for each.
  for (const Edge& common : path)
    if (seen.insert(common).second) result.push_back(index.First(common)->edge.local);
}

}  // namespace

// ---- Making faces ----

std::optional<std::vector<Edge>> ExtrudeEdges(PolyMesh& mesh, const std::vector<Edge>& edges, float distance,
                                              bool asGroup, bool manifold) {
  CheckEdges(mesh, edges, "edges");
  EdgeFaces faces(mesh);
  const std::vector<int>& lookup = mesh.SharedLookup();
  struct Job {
    Edge given;
    const Face* face;
    Edge run;  // as the face runs it
    Vector3 normal;
  };
  std::vector<Job> jobs;
  std::unordered_set<Edge, EdgeHash> seen;
  std::unordered_map<int, Vector3> endDirection;  // group -> sum of the normals of the extruded edges at it
  for (const Edge& edge : edges) {
    Edge common = ToCommon(mesh, edge);
    // Ends in one group make an invalid common edge. It is dropped here, as is a second copy of an
    // edge already taken, so each geometric edge yields at most one job.
    if (!common.IsValid() || !seen.insert(common).second) continue;
    const auto* holders = faces.Find(common);
    if (!holders || (!manifold && holders->size() > 1)) continue;
    Vector3 normal;
    for (const auto& [face, run] : *holders) normal += FaceNormal(mesh, *face);
    normal = normal.Normalized();
    jobs.push_back({edge, holders->front().first, holders->front().second, normal});
    // Unit normals are summed, so every extruded edge at a corner weighs the same. The sums must
    // be complete before any end is moved, hence the separate pass.
    endDirection[common.a] += normal;
    endDirection[common.b] += normal;
  }
  if (jobs.empty()) return std::nullopt;

  int nextGroup = static_cast<int>(mesh.SharedVertices().size());
  std::unordered_map<int, int> movedGroup;  // end group -> group of its moved copies, with asGroup
  std::vector<Vertex> records;
  std::vector<int> groups;
  std::vector<std::shared_ptr<Face>> made;
  std::vector<Edge> moved;
  // Indexes are worked out ahead and rely on the records being appended in order at the end. With
  // 100 vertices the first edge takes 100 to 103 (bottom, raised, bottom, raised) and the second
  // starts at 104.
  int base = mesh.VertexCount();
  for (const Job& job : jobs) {
    int first = base + static_cast<int>(records.size());
    int top[2];
    int ends[2] = {job.run.a, job.run.b};
    for (int k = 0; k < 2; ++k) {
      int group = lookup[ends[k]];
      // With asGroup, edges with normals (1, 0, 0) and (0, 1, 0) move their shared corner along
      // about (0.71, 0.71, 0), still by the full distance.
      Vector3 direction = asGroup ? endDirection[group].Normalized() : job.normal;
      Vertex bottom = mesh.GetVertex(ends[k]);
      Vertex raised = bottom;
      raised.position += direction * distance;
      records.push_back(bottom);
      groups.push_back(group);
      records.push_back(raised);
      groups.push_back(asGroup ? movedGroup.try_emplace(group, nextGroup).first->second : nextGroup);
      // The counter advances only when its number was just handed out. A later edge at the same
      // corner reuses the stored, smaller number, so the new groups stay consecutive.
      if (!asGroup || groups.back() == nextGroup) ++nextGroup;
      top[k] = first + 2 * k + 1;
    }
    // The face runs a -> b, so the quad runs b -> a along it and comes back along the moved copy.
    auto quad = Face::CreateDefault(QuadIndexes(first + 2, first, top[0], top[1]));
    quad->SetSubmeshIndex(job.face->SubmeshIndex());
    made.push_back(quad);
    // The given edge may be the neighbour face's copy, with other vertex indexes, so direction is
    // compared by group. When it runs against the face, the moved copy is turned round.
    bool same = lookup[job.given.a] == lookup[job.run.a];
    moved.push_back(same ? Edge{top[0], top[1]} : Edge{top[1], top[0]});
  }
  mesh.AppendVertices(records, groups);
  for (auto& quad : made) mesh.AppendFace(quad);
  return moved;
}

std::shared_ptr<Face> Bridge(PolyMesh& mesh, const Edge& a, const Edge& b, bool allowNonManifold) {
  CheckEdges(mesh, {a, b}, "edges");
  Edge ca = ToCommon(mesh, a);
  Edge cb = ToCommon(mesh, b);
  if (!ca.IsValid() || !cb.IsValid() || ca == cb) return nullptr;
  EdgeFaces faces(mesh);
  const auto* onA = faces.Find(ca);
  const auto* onB = faces.Find(cb);
  if (!onA || !onB) return nullptr;
  if (!allowNonManifold && (onA->size() > 1 || onB->size() > 1)) return nullptr;
  const std::vector<int>& lookup = mesh.SharedLookup();
  auto [s, t] = onA->front().second;
  auto [u, v] = onB->front().second;
  // Agreeing with both faces means running t -> s and v -> u; faces wound against each other meet the other way.
  if (lookup[s] == lookup[u] || lookup[t] == lookup[v]) std::swap(u, v);
  std::vector<int> outline;
  // Neighbouring corners in one group collapse. With groups s=1, t=2, v=1, u=3 the outline is t,
  // s, u, a triangle. If t and u share a group instead, the list's two ends match and the pop_back
  // below drops u.
  for (int corner : {t, s, v, u})
    if (outline.empty() || lookup[outline.back()] != lookup[corner]) outline.push_back(corner);
  if (outline.size() > 1 && lookup[outline.back()] == lookup[outline.front()]) outline.pop_back();
  if (outline.size() < 3) return nullptr;
  std::vector<Vertex> records;
  std::vector<int> groups;
  for (int corner : outline) {
    records.push_back(mesh.GetVertex(corner));
    groups.push_back(lookup[corner]);
  }
  int first = mesh.AppendVertices(records, groups);
  auto face = Face::CreateDefault(outline.size() == 4 ? QuadIndexes(first, first + 1, first + 2, first + 3)
                                                      : std::vector<int>{first, first + 1, first + 2});
  face->SetSubmeshIndex(onA->front().first->SubmeshIndex());
  mesh.AppendFace(face);
  return face;
}

// ---- Walks ----

std::optional<std::vector<Edge>> EdgeLoop(const PolyMesh& mesh, const std::vector<Edge>& edges) {
  CheckEdges(mesh, edges, "edges");
  WalkIndex index(mesh);
  auto isInner = [&](const Edge& common) { return index.byCommon.at(common).size() >= 2; };
  // From the edge through its far end (`way` 0: b, 1: a) while that corner has four inner edges.
  auto step = [&](const Edge& start, int way) {
    std::vector<Edge> path;
    Edge current = start;
    int corner = way == 0 ? start.b : start.a;
    while (true) {
      const auto& spokes = index.spokes.at(corner);
      if (spokes.size() != 4) break;
      bool border = false;
      // One border edge at the corner stops the walk, even when the edge being followed is an
      // inner one.
      for (const Edge& spoke : spokes) border |= !isInner(spoke);
      if (border) break;
      // Two turns about the corner reach the edge facing the current one: first this face's other
      // edge there, then, through its opposite wing, the next face's.
      WingedEdge* side = WingAtCorner(index.First(current), corner);
      if (!side || !side->opposite) break;
      WingedEdge* across = WingAtCorner(side->opposite, corner);
      if (!across || across->edge.common == current) break;
      current = across->edge.common;
      path.push_back(current);
      if (current == start) break;
      corner = current.a == corner ? current.b : current.a;
    }
    return path;
  };
  std::vector<Edge> result;
  std::unordered_set<Edge, EdgeHash> seen;
  bool any = false;
  for (const Edge& edge : edges) {
    Edge common = ToCommon(mesh, edge);
    if (!index.First(common)) continue;
    any = true;
    if (seen.contains(common)) continue;
    AddPath(index, WalkBothWays(common, step), seen, result);
  }
  if (!any) return std::nullopt;
  return result;
}

std::vector<Edge> EdgeRing(const PolyMesh& mesh, const std::vector<Edge>& edges) {
  CheckEdges(mesh, edges, "edges");
  WalkIndex index(mesh);
  // Into the face of the start edge's first (`way` 0) or second wing and across quads from there.
  auto step = [&](const Edge& start, int way) {
    std::vector<Edge> path;
    const auto& wings = index.byCommon.at(start);
    // An edge with a single wing has no second way, so its ring runs to one side only.
    if (static_cast<int>(wings.size()) <= way) return path;
    for (WingedEdge* wing = wings[way]; wing;) {
      // OutlineCorners is empty when the perimeter is not one closed chain, so such a face ends
      // the ring as well.
      if (FaceRing(wing).size() != 4 || wing->face->OutlineCorners().size() != 4) break;
      WingedEdge* across = wing->next->next;
      // Recorded before crossing over, so the last edge of an open ring, on a border or against a
      // triangle, still belongs to it.
      path.push_back(across->edge.common);
      if (across->edge.common == start) break;
      wing = across->opposite;
    }
    return path;
  };
  std::vector<Edge> result;
  std::unordered_set<Edge, EdgeHash> seen;
  for (const Edge& edge : edges) {
    Edge common = ToCommon(mesh, edge);
    if (!index.First(common) || seen.contains(common)) continue;
    AddPath(index, WalkBothWays(common, step), seen, result);
  }
  return result;
}

// ---- Neighbourhoods ----

std::vector<Edge> EdgesConnectedTo(const PolyMesh& mesh, const std::vector<int>& vertices) {
  CheckVertices(mesh, vertices, "vertices");
  std::unordered_set<int> groups;
  for (int v : vertices) groups.insert(mesh.SharedLookup()[v]);
  std::vector<Edge> result;
  for (const auto& face : mesh.Faces())
    for (const Edge& edge : face->Edges())
      if (groups.contains(mesh.SharedLookup()[edge.a]) || groups.contains(mesh.SharedLookup()[edge.b]))
        result.push_back(edge);
  return result;
}

std::vector<int> PerimeterVertices(const PolyMesh& mesh, const std::vector<int>& vertices,
                                   const std::vector<Edge>& commonEdges) {
  CheckVertices(mesh, vertices, "vertices");
  std::unordered_set<int> selected;
  for (int v : vertices) selected.insert(mesh.SharedLookup()[v]);
  std::unordered_set<int> onPerimeter;
  // These edges already hold group numbers and are tested directly. With groups 1 and 2 selected,
  // edge (1, 2) marks nothing, while edge (2, 5) marks 2.
  for (const Edge& edge : commonEdges) {
    bool a = selected.contains(edge.a), b = selected.contains(edge.b);
    if (a && !b) onPerimeter.insert(edge.a);
    if (b && !a) onPerimeter.insert(edge.b);
  }
  std::vector<int> result;
  std::unordered_set<int> added;
  // `added` is keyed by vertex, not group: two given copies of one corner are both returned, a
  // repeated index once.
  for (int v : vertices)
    if (onPerimeter.contains(mesh.SharedLookup()[v]) && added.insert(v).second) result.push_back(v);
  return result;
}

std::vector<int> PerimeterEdgePositions(const PolyMesh& mesh, const std::vector<Edge>& edges) {
  CheckEdges(mesh, edges, "edges");
  std::unordered_set<Edge, EdgeHash> listed;
  for (const Edge& edge : edges) listed.insert(ToCommon(mesh, edge));
  std::unordered_set<int> touchedFromOutside;
  // With (0, 1) and (1, 2) listed and (2, 3) outside, groups 2 and 3 are touched and only position
  // 1 is returned.
  for (const Edge& common : CommonEdges(mesh, mesh.Faces()))
    if (!listed.contains(common)) {
      touchedFromOutside.insert(common.a);
      touchedFromOutside.insert(common.b);
    }
  std::vector<int> positions;
  for (int k = 0; k < static_cast<int>(edges.size()); ++k) {
    Edge common = ToCommon(mesh, edges[k]);
    if (touchedFromOutside.contains(common.a) || touchedFromOutside.contains(common.b)) positions.push_back(k);
  }
  return positions;
}

}  // namespace Plykit
