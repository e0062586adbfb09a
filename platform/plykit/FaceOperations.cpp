#include "platform/plykit/FaceOperations.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/FlatTable.h"
#include "platform/plykit/KeyedRuns.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/Triangulation.h"
#include "platform/plykit/UvProjection.h"
#include "platform/plykit/Validation.h"
#include "platform/plykit/VertexOperations.h"
#include "platform/plykit/WingedEdge.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;

// ---- Adding and removing ----

std::vector<int> DeleteFaces(PolyMesh& mesh, const FaceList& faces) {
  VertexMoves moves;
  return DeleteFaces(mesh, faces, moves);
}

namespace {

// The faces' vertices, each as often as its faces list it.
std::vector<int> CornersOf(const std::vector<const Face*>& faces) {
  std::vector<int> corners;
  for (const Face* face : faces)
    corners.insert(corners.end(), face->DistinctIndexes().begin(), face->DistinctIndexes().end());
  return corners;
}

}  // namespace

std::vector<int> DeleteFaces(PolyMesh& mesh, const FaceList& faces, VertexMoves& moves) {
  std::vector<int> places = CheckFaces(mesh, faces, "faces");
  std::vector<const Face*> doomed;
  doomed.reserve(faces.size());
  for (const auto& face : faces) doomed.push_back(face.get());
  return mesh.RemoveFacesAndUnusedVertices(doomed, std::move(places), CornersOf(doomed), &moves);
}

std::vector<int> DeleteMeshFaces(PolyMesh& mesh, const std::vector<const Face*>& faces, VertexMoves& moves) {
  return mesh.RemoveFacesAndUnusedVertices(faces, CornersOf(faces), &moves);
}

std::vector<int> DeleteFaces(PolyMesh& mesh, const std::vector<int>& faceIndexes) {
  FaceList faces;
  for (size_t k = 0; k < faceIndexes.size(); ++k) {
    if (faceIndexes[k] < 0 || faceIndexes[k] >= mesh.FaceCount())
      throw VornEngine::ArgumentOutOfRangeException("Face index " + std::to_string(faceIndexes[k]) + " (entry " +
                                                        std::to_string(k) + ") is out of range",
                                                    "faceIndexes");
    faces.push_back(mesh.Faces()[faceIndexes[k]]);
  }
  return DeleteFaces(mesh, faces);
}

void AppendFaces(PolyMesh& mesh, const FaceList& faces, const std::vector<std::vector<Vertex>>& vertices) {
  if (faces.size() != vertices.size())
    throw VornEngine::ArgumentException("Expected one vertex list per face", "vertices");
  for (size_t f = 0; f < faces.size(); ++f) {
    if (!faces[f]) throw VornEngine::ArgumentNullException("Face " + std::to_string(f) + " is null", "faces");
    for (int index : faces[f]->Indexes())
      if (index < 0 || index >= static_cast<int>(vertices[f].size()))
        throw VornEngine::ArgumentException("Face " + std::to_string(f) + " uses vertex " + std::to_string(index) +
                                                " outside its own records",
                                            "faces");
  }
  for (size_t f = 0; f < faces.size(); ++f) {
    int offset = mesh.AppendVertices(vertices[f], {});
    std::vector<int> indexes = faces[f]->Indexes();
    for (int& index : indexes) index += offset;
    faces[f]->SetIndexes(std::move(indexes));
    mesh.AppendFace(faces[f]);
  }
}

std::shared_ptr<Face> CreatePolygon(PolyMesh& mesh, const std::vector<int>& vertices, bool unordered) {
  CheckVertices(mesh, vertices, "vertices");
  std::vector<int> distinct;
  std::unordered_set<int> groups;
  for (int v : vertices)
    if (groups.insert(mesh.SharedLookup()[v]).second) distinct.push_back(v);
  std::vector<Vector3> points;
  for (int v : distinct) points.push_back(mesh.Positions()[v]);
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size();)
      if (points[i] == points[j]) {
        points.erase(points.begin() + j);
        distinct.erase(distinct.begin() + j);
      } else {
        ++j;
      }
  if (distinct.size() < 3) return nullptr;
  Vector3 center;
  for (const Vector3& p : points) center += p;
  center /= static_cast<float>(points.size());
  Vector3 normal = LoopNormal(points);
  if (unordered) {
    // The best-fit plane of an unsorted set: the largest cross product of two spokes from the centre.
    Vector3 best;
    for (size_t i = 0; i < points.size(); ++i)
      for (size_t j = i + 1; j < points.size(); ++j) {
        Vector3 c = Vector3::Cross(points[i] - center, points[j] - center);
        if (c.SqrMagnitude() > best.SqrMagnitude()) best = c;
      }
    normal = best.Normalized();
    if (normal == Vector3::zero) return nullptr;
    std::vector<int> order(points.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    std::vector<Vector2> flat = PlanarProject(points, order, normal);
    Vector2 mid;
    for (const Vector2& p : flat) mid += p;
    mid /= static_cast<float>(flat.size());
    // Descending angle walks clockwise in the projection plane, the front winding.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      return std::atan2(flat[a].y - mid.y, flat[a].x - mid.x) > std::atan2(flat[b].y - mid.y, flat[b].x - mid.x);
    });
    std::vector<int> sortedVertices;
    std::vector<Vector3> sortedPoints;
    for (int k : order) {
      sortedVertices.push_back(distinct[k]);
      sortedPoints.push_back(points[k]);
    }
    distinct = std::move(sortedVertices);
    points = std::move(sortedPoints);
  }
  if (normal == Vector3::zero) return nullptr;
  std::optional<std::vector<int>> triangles = TriangulateLoop(points, normal);
  if (!triangles) return nullptr;
  std::vector<Vertex> records;
  std::vector<int> joinGroups;
  for (int v : distinct) {
    records.push_back(mesh.GetVertex(v));
    joinGroups.push_back(mesh.SharedLookup()[v]);
  }
  int offset = mesh.AppendVertices(records, joinGroups);
  for (int& index : *triangles) index += offset;
  auto face = Face::CreateDefault(std::move(*triangles));
  mesh.AppendFace(face);
  return face;
}

// ---- Reshaping ----

namespace {

// For each edge of the list, how many edges of the list join the same two numbers (either way round), the numbers
// being below `count`: the edges gathered by their lower end, and sorted there by the other, put each pair in a run.
std::vector<int> SameEdgeCounts(const std::vector<Edge>& edges, size_t count) {
  std::vector<int> counts(edges.size());
  auto upper = [&](int e) { return std::max(edges[e].a, edges[e].b); };
  KeyedRuns byLower(edges.size(), count, [&](size_t e) { return std::min(edges[e].a, edges[e].b); });
  for (size_t low = 0; low < count; ++low) {
    std::span<int> run = byLower.Of(low);
    std::sort(run.begin(), run.end(), [&](int x, int y) { return upper(x) < upper(y); });
    for (auto at = run.begin(); at != run.end();) {
      auto next = std::find_if(at, run.end(), [&](int e) { return upper(e) != upper(*at); });
      for (auto e = at; e != next; ++e) counts[*e] = static_cast<int>(next - at);
      at = next;
    }
  }
  return counts;
}

}  // namespace

FaceList ExtrudeFaces(PolyMesh& mesh, const FaceList& faces, ExtrudeMethod, float distance) {
  CheckFaces(mesh, faces, "faces");
  // Read only until the side records are appended below.
  const std::vector<int>& lookup = mesh.SharedLookup();
  const int groupCount = static_cast<int>(mesh.SharedVertices().size());
  // The cap's groups are numbered 0.. in order of first touch (slots) and everything after the first walk over the
  // faces works on vectors by slot and by corner: node maps, or tables keyed by vertices or edges spread over a large
  // mesh, cost more than the rest of the extrusion. A block of quads has about one group per face.
  FlatTable<int, int> slotOf;
  slotOf.Reserve(faces.size());
  std::vector<int> slotGroup;
  std::vector<Vector3> direction;   // per slot: the normalised sum of its cap faces' normals, each face once
  std::vector<int> cornerVertices;  // each face's distinct indexes in turn
  std::vector<int> cornerSlots;     // and their slots
  std::vector<Edge> outline;        // each face's outline in turn
  std::vector<Edge> outlineSlots;   // and its edges as slots
  std::vector<int> outlineFace;     // the face of each outline edge
  // Room for a block of quads, so the vectors do not grow on the way: a large vector's every growth is a fresh
  // allocation whose pages are new to the process.
  slotGroup.reserve(faces.size());
  direction.reserve(faces.size());
  for (auto* corners : {&cornerVertices, &cornerSlots, &outlineFace}) corners->reserve(4 * faces.size());
  outline.reserve(4 * faces.size());
  outlineSlots.reserve(4 * faces.size());
  for (size_t k = 0; k < faces.size(); ++k) {
    // In a large mesh the faces are cold here: each face's record is loaded eight faces ahead and its lists four
    // ahead, so their cache misses overlap the work on the faces before.
    if (k + 8 < faces.size()) __builtin_prefetch(faces[k + 8].get());
    if (k + 4 < faces.size()) {
      const Face& ahead = *faces[k + 4];
      __builtin_prefetch(ahead.Indexes().data());
      __builtin_prefetch(ahead.DistinctIndexes().data());
      __builtin_prefetch(ahead.Edges().data());
    }
    const Face& face = *faces[k];
    const Vector3 normal = FaceNormal(mesh, face);
    const auto first = static_cast<std::ptrdiff_t>(cornerSlots.size());
    for (int index : face.DistinctIndexes()) {
      auto [slot, added] = slotOf.TryEmplace(lookup[index], static_cast<int>(slotGroup.size()));
      if (added) {
        slotGroup.push_back(lookup[index]);
        direction.emplace_back();
      }
      if (std::find(cornerSlots.begin() + first, cornerSlots.end(), *slot) == cornerSlots.end())
        direction[*slot] += normal;
      cornerVertices.push_back(index);
      cornerSlots.push_back(*slot);
    }
    auto slotOfCorner = [&](int index) {
      return cornerSlots[std::find(cornerVertices.begin() + first, cornerVertices.end(), index) -
                         cornerVertices.begin()];
    };
    for (const Edge& edge : face.Edges()) {
      outline.push_back(edge);
      outlineSlots.push_back({slotOfCorner(edge.a), slotOfCorner(edge.b)});
      outlineFace.push_back(static_cast<int>(k));
    }
  }
  for (Vector3& d : direction) d = d.Normalized() * distance;
  const size_t slots = slotGroup.size();
  // An outline edge no other cap face shares is a border edge, which gets a side.
  const std::vector<int> uses = SameEdgeCounts(outlineSlots, slots);

  std::vector<Vertex> records;
  std::vector<int> recordGroups;
  std::vector<std::pair<int, int>> tops;  // record, the slot it stands above
  FaceList result;
  for (size_t e = 0; e < outline.size(); ++e) {
    if (uses[e] != 1) continue;
    const Edge& edge = outline[e];
    const int first = static_cast<int>(records.size());
    Vertex a = mesh.GetVertex(edge.a);
    Vertex b = mesh.GetVertex(edge.b);
    Vertex topA = a;
    Vertex topB = b;
    topA.position += direction[outlineSlots[e].a];
    topB.position += direction[outlineSlots[e].b];
    records.insert(records.end(), {a, b, topB, topA});
    // Bottom corners stay with the neighbours' groups; top corners get one new group per old group, which the cap's
    // corners join below.
    recordGroups.insert(recordGroups.end(),
                        {lookup[edge.a], lookup[edge.b], groupCount + lookup[edge.b], groupCount + lookup[edge.a]});
    tops.emplace_back(first + 2, outlineSlots[e].b);
    tops.emplace_back(first + 3, outlineSlots[e].a);
    auto side = Face::CreateDefault(QuadIndexes(first, first + 1, first + 2, first + 3));
    side->SetSubmeshIndex(faces[static_cast<size_t>(outlineFace[e])]->SubmeshIndex());
    result.push_back(side);
  }

  // Each cap vertex moves once: its corners are gathered by slot, and a vertex lies in one slot.
  std::vector<std::pair<int, int>> cap;  // vertex, its slot
  // A group wholly in the cap with no side above it would only be renumbered: its vertices stay together, apart from
  // every other vertex, so they keep the group they have. Over a large block that is nearly every cap vertex.
  std::vector<char> keeps(slots);
  KeyedRuns bySlot(cornerSlots.size(), slots, [&](size_t c) { return cornerSlots[c]; });
  for (size_t slot = 0; slot < slots; ++slot) {
    std::span<int> run = bySlot.Of(slot);
    std::sort(run.begin(), run.end(), [&](int x, int y) { return cornerVertices[x] < cornerVertices[y]; });
    size_t members = 0;
    for (auto at = run.begin(); at != run.end(); ++at) {
      const int index = cornerVertices[*at];
      if (at != run.begin() && cornerVertices[*(at - 1)] == index) continue;
      mesh.SetPosition(index, mesh.Positions()[index] + direction[slot]);
      cap.emplace_back(index, static_cast<int>(slot));
      ++members;
    }
    keeps[slot] = members == mesh.SharedVertices()[slotGroup[slot]].size();
  }
  const int offset = mesh.AppendVertices(records, recordGroups);
  std::vector<int> topGroup(slots, -1);  // per slot: the new group of the side tops above it
  for (auto [record, slot] : tops) topGroup[slot] = mesh.SharedLookup()[offset + record];
  const int newGroups = static_cast<int>(mesh.SharedVertices().size());
  std::vector<std::pair<int, int>> moves;  // vertex, its new group
  for (auto [vertex, slot] : cap)
    if (topGroup[slot] >= 0)
      moves.emplace_back(vertex, topGroup[slot]);
    else if (!keeps[slot])
      moves.emplace_back(vertex, newGroups + slotGroup[slot]);
  mesh.RegroupVertices(moves);
  for (const auto& side : result) {
    std::vector<int> indexes = side->Indexes();
    for (int& index : indexes) index += offset;
    side->SetIndexes(std::move(indexes));
    mesh.AppendFace(side);
  }
  return result;
}

FaceList Subdivide(PolyMesh& mesh, const FaceList& faces) {
  CheckFaces(mesh, faces, "faces");
  std::unordered_set<const Face*> chosen;
  for (const auto& face : faces) chosen.insert(face.get());
  int nextGroup = static_cast<int>(mesh.SharedVertices().size());
  std::unordered_map<Edge, int, EdgeHash> midpointGroup;  // common edge -> group of its midpoint
  std::unordered_map<Edge, Vertex, EdgeHash> midpointRecord;
  std::vector<Vertex> records;
  std::vector<int> recordGroups;
  auto addRecord = [&](const Vertex& v, int group) {
    records.push_back(v);
    recordGroups.push_back(group);
    return mesh.VertexCount() + static_cast<int>(records.size()) - 1;
  };
  auto midpoint = [&](const Edge& local) {
    Edge common = ToCommon(mesh, local);
    auto [it, added] = midpointGroup.try_emplace(common, nextGroup);
    if (added) {
      ++nextGroup;
      midpointRecord[common] = Vertex::Mix(mesh.GetVertex(local.a), mesh.GetVertex(local.b), 0.5f);
    }
    return std::pair<int, Vertex>(it->second, midpointRecord[common]);
  };

  FaceList result;
  std::vector<std::pair<std::shared_ptr<Face>, std::vector<int>>> made;  // quads with their final indexes
  for (const auto& face : faces) {
    std::vector<int> corners = face->OutlineCorners();
    if (corners.size() < 3) continue;
    size_t n = corners.size();
    Vertex centre;
    centre = centre * 0.0f;
    for (int c : corners) centre = centre + mesh.GetVertex(c);
    centre = centre / static_cast<float>(n);
    int centreGroup = nextGroup++;
    std::vector<std::pair<int, Vertex>> mids;
    for (size_t k = 0; k < n; ++k) mids.push_back(midpoint({corners[k], corners[(k + 1) % n]}));
    for (size_t k = 0; k < n; ++k) {
      const auto& before = mids[(k + n - 1) % n];
      const auto& after = mids[k];
      int m0 = addRecord(before.second, before.first);
      int m1 = addRecord(after.second, after.first);
      int c = addRecord(centre, centreGroup);
      std::vector<int> indexes = QuadIndexes(m0, corners[k], m1, c);
      if (k == 0) {
        made.emplace_back(face, indexes);
      } else {
        auto quad = Face::Clone(*face);
        made.emplace_back(quad, indexes);
      }
    }
  }
  // Outside neighbours on a split edge take its midpoint into their outline.
  std::vector<std::pair<std::shared_ptr<Face>, std::vector<int>>> neighbours;
  if (!midpointGroup.empty())
    for (const auto& face : mesh.Faces()) {
      if (chosen.contains(face.get())) continue;
      std::vector<int> corners = face->OutlineCorners();
      if (corners.empty()) continue;
      std::vector<int> outline;
      std::vector<Vector3> points;
      bool split = false;
      size_t n = corners.size();
      size_t firstNew = records.size();
      for (size_t k = 0; k < n; ++k) {
        outline.push_back(corners[k]);
        points.push_back(mesh.Positions()[corners[k]]);
        Edge common = ToCommon(mesh, {corners[k], corners[(k + 1) % n]});
        auto it = midpointGroup.find(common);
        if (it == midpointGroup.end()) continue;
        split = true;
        outline.push_back(addRecord(midpointRecord[common], it->second));
        points.push_back(midpointRecord[common].position);
      }
      if (!split) continue;
      std::optional<std::vector<int>> triangles = TriangulateLoop(points, FaceNormal(mesh, *face));
      if (!triangles) {
        records.resize(firstNew);
        recordGroups.resize(firstNew);
        continue;
      }
      for (int& index : *triangles) index = outline[index];
      neighbours.emplace_back(face, std::move(*triangles));
    }

  mesh.AppendVertices(records, recordGroups);
  for (auto& [quad, indexes] : made) {
    quad->SetIndexes(indexes);
    if (mesh.IndexOf(*quad) < 0) mesh.AppendFace(quad);
    result.push_back(quad);
  }
  for (auto& [face, indexes] : neighbours) face->SetIndexes(std::move(indexes));
  return result;
}

std::shared_ptr<Face> MergeFaces(PolyMesh& mesh, const FaceList& faces) {
  CheckFaces(mesh, faces, "faces");
  if (faces.empty()) return nullptr;
  const auto& first = faces.front();
  std::vector<int> indexes = first->Indexes();
  std::vector<const Face*> others;
  std::unordered_set<const Face*> seen{first.get()};
  for (size_t k = 1; k < faces.size(); ++k) {
    if (!seen.insert(faces[k].get()).second) continue;
    indexes.insert(indexes.end(), faces[k]->Indexes().begin(), faces[k]->Indexes().end());
    others.push_back(faces[k].get());
  }
  mesh.RemoveFaces(others);
  first->SetIndexes(std::move(indexes));
  CollapseCoincidentVertices(mesh, {first});
  return first;
}

FaceList Triangulate(PolyMesh& mesh, const FaceList& faces) {
  CheckFaces(mesh, faces, "faces");
  size_t pieceCount = 0;
  for (const auto& face : faces) pieceCount += std::max<size_t>(face->Indexes().size() / 3, 1);  // short ones stay
  FaceList result;
  result.reserve(pieceCount);
  // `source` is null for the triangle that stays in its face; other triangles become new faces with its fields.
  struct Piece {
    std::shared_ptr<Face> face;
    const Face* source;
    std::vector<int> indexes;
  };
  std::vector<Piece> pieces;
  pieces.reserve(pieceCount);
  // Copies are appended a batch at a time, so their records stay in cache however large the mesh. Appending early
  // changes nothing this loop reads: it copies only vertices below `base` and their groups.
  constexpr size_t kBatch = 1024;
  std::vector<Vertex> records;
  std::vector<int> recordGroups;
  records.reserve(kBatch);
  recordGroups.reserve(kBatch);
  auto appendBatch = [&] {
    mesh.AppendVertices(records, recordGroups);
    records.clear();
    recordGroups.clear();
  };
  int base = mesh.VertexCount();
  int next = base;
  // Marks of the vertices claimed by the current face, cleared after it: no set per face.
  std::vector<char> claimed(base, 0);
  for (const auto& face : faces) {
    const std::vector<int>& indexes = face->Indexes();  // faces change only after this loop
    if (indexes.size() < 3) {
      result.push_back(face);
      continue;
    }
    // A corner keeps its vertex in the first triangle that uses it; later triangles take copies.
    for (size_t t = 0; t + 2 < indexes.size(); t += 3) {
      std::vector<int> triangle(indexes.begin() + t, indexes.begin() + t + 3);
      for (int& index : triangle) {
        if (!claimed[index]) {
          claimed[index] = 1;
          continue;
        }
        if (records.size() == kBatch) appendBatch();
        records.push_back(mesh.GetVertex(index));
        recordGroups.push_back(mesh.SharedLookup()[index]);
        index = next++;
      }
      pieces.push_back({t == 0 ? face : nullptr, t == 0 ? nullptr : face.get(), std::move(triangle)});
    }
    for (int index : indexes) claimed[index] = 0;
  }
  appendBatch();
  for (Piece& piece : pieces) {
    if (piece.source) {
      piece.face = std::make_shared<Face>(std::move(piece.indexes));
      piece.face->CopyFields(*piece.source);
      mesh.AppendFace(piece.face);
    } else {
      piece.face->SetIndexes(std::move(piece.indexes));
    }
    result.push_back(std::move(piece.face));
  }
  return result;
}

bool FlipDiagonal(Face& face) {
  if (!face.IsQuad()) return false;
  std::vector<int> q = face.OutlineCorners();
  if (q.size() != 4) return false;
  const auto& i = face.Indexes();
  bool diagonal02 = false;
  for (int k = 0; k < 3; ++k)
    if ((i[k] == q[0] && i[(k + 1) % 3] == q[2]) || (i[k] == q[2] && i[(k + 1) % 3] == q[0])) diagonal02 = true;
  face.SetIndexes(diagonal02 ? std::vector<int>{q[1], q[2], q[3], q[3], q[0], q[1]} : QuadIndexes(q[0], q[1], q[2], q[3]));
  return true;
}

// ---- Winding and smoothing ----

void ConformNormals(PolyMesh& mesh, const FaceList& faces) {
  CheckFaces(mesh, faces, "faces");
  WingedEdgeList wings = GetWingedEdges(mesh, faces);
  std::unordered_map<const Face*, WingedEdge*> firstWing;
  for (WingedEdge* wing : wings) firstWing.try_emplace(wing->face, wing);
  std::unordered_map<const Face*, int> flip;  // relative to the part's first face: 0 same, 1 opposite
  for (const auto& start : faces) {
    if (flip.contains(start.get()) || !firstWing.contains(start.get())) continue;
    std::vector<Face*> part{start.get()};
    flip[start.get()] = 0;
    std::deque<Face*> queue{start.get()};
    while (!queue.empty()) {
      Face* face = queue.front();
      queue.pop_front();
      for (WingedEdge* wing : FaceRing(firstWing[face])) {
        WingedEdge* other = wing->opposite;
        if (!other || flip.contains(other->face)) continue;
        // Faces agree when they run the shared edge in opposite directions.
        bool sameDirection = wing->edge.common.a == other->edge.common.a;
        flip[other->face] = flip[face] ^ (sameDirection ? 1 : 0);
        part.push_back(other->face);
        queue.push_back(other->face);
      }
    }
    size_t opposite = 0;
    for (Face* face : part) opposite += flip[face];
    int reverseWhen = opposite > part.size() - opposite ? 0 : 1;
    for (Face* face : part)
      if (flip[face] == reverseWhen) face->Reverse();
  }
}

void ApplySmoothingGroups(PolyMesh& mesh, const FaceList& faces, float angle) {
  CheckFaces(mesh, faces, "faces");
  std::unordered_map<const Face*, int> position;
  for (size_t k = 0; k < faces.size(); ++k) position.try_emplace(faces[k].get(), static_cast<int>(k));
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  std::vector<Vector3> normals;
  for (const auto& face : faces) normals.push_back(FaceNormal(mesh, *face));
  // Parts by union-find over edges whose normals differ by less than the angle.
  std::vector<int> parent(faces.size());
  for (size_t k = 0; k < parent.size(); ++k) parent[k] = static_cast<int>(k);
  auto find = [&](int k) {
    while (parent[k] != k) k = parent[k] = parent[parent[k]];
    return k;
  };
  for (WingedEdge* wing : wings) {
    if (!wing->opposite) continue;
    auto a = position.find(wing->face);
    auto b = position.find(wing->opposite->face);
    if (a == position.end() || b == position.end() || a->second == b->second) continue;
    if (Vector3::Angle(normals[a->second], normals[b->second]) < angle) {
      int ra = find(a->second), rb = find(b->second);
      if (ra != rb) parent[std::max(ra, rb)] = std::min(ra, rb);
    }
  }
  std::vector<int> partSize(faces.size(), 0);
  for (size_t k = 0; k < faces.size(); ++k) ++partSize[find(static_cast<int>(k))];
  // Numbers each part may not take: those of touching parts and of outside faces across an edge.
  std::vector<std::unordered_set<int>> touching(faces.size());
  std::vector<std::unordered_set<int>> outside(faces.size());
  for (WingedEdge* wing : wings) {
    if (!wing->opposite) continue;
    auto a = position.find(wing->face);
    if (a == position.end()) continue;
    int root = find(a->second);
    auto b = position.find(wing->opposite->face);
    if (b == position.end()) {
      outside[root].insert(wing->opposite->face->SmoothingGroup());
    } else if (find(b->second) != root) {
      touching[root].insert(find(b->second));
    }
  }
  std::vector<int> number(faces.size(), 0);
  for (size_t k = 0; k < faces.size(); ++k) {
    int root = find(static_cast<int>(k));
    if (root != static_cast<int>(k) || partSize[root] < 2) continue;
    std::unordered_set<int> taken = outside[root];
    for (int other : touching[root]) taken.insert(number[other]);
    int candidate = 1;
    while (taken.contains(candidate)) ++candidate;
    number[root] = candidate;
  }
  for (size_t k = 0; k < faces.size(); ++k) {
    int root = find(static_cast<int>(k));
    faces[k]->SetSmoothingGroup(partSize[root] < 2 ? 0 : number[root]);
  }
}

}  // namespace Plykit
