#include "platform/plykit/ConnectOperations.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/FlatTable.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/Triangulation.h"
#include "platform/plykit/Validation.h"
#include "platform/plykit/WingedEdge.h"

namespace Plykit {

using VornEngine::Vector3;

namespace {

// Outline position k of the edge (corner k to corner k + 1), matched by vertex or else by shared group; -1 when
// the edge is not on the outline.
int EdgePosition(const PolyMesh& mesh, const std::vector<int>& corners, const Edge& edge) {
  size_t n = corners.size();
  for (size_t k = 0; k < n; ++k)
    if (Edge{corners[k], corners[(k + 1) % n]} == edge) return static_cast<int>(k);
  Edge common = ToCommon(mesh, edge);
  for (size_t k = 0; k < n; ++k)
    if (ToCommon(mesh, {corners[k], corners[(k + 1) % n]}) == common) return static_cast<int>(k);
  return -1;
}

// A record over the loop, triangulated in its order along the face's normal, with the face's fields.
std::optional<RebuildRecord> LoopRecord(std::vector<Vertex> loop, std::vector<int> newPositions, const Vector3& normal,
                                        const Face& fields) {
  std::optional<std::vector<int>> triangles = TriangulateLoop(loop, normal);
  if (!triangles) return std::nullopt;
  RebuildRecord record;
  record.vertices = std::move(loop);
  record.face = Face::CreateDefault(std::move(*triangles));
  record.face->CopyFields(fields);
  record.newVertexPositions = std::move(newPositions);
  return record;
}

// Sorted distinct outline positions of the edges; empty when any edge is not on the outline.
std::vector<int> EdgePositions(const PolyMesh& mesh, const std::vector<int>& corners, const std::vector<Edge>& edges) {
  std::vector<int> positions;
  for (const Edge& edge : edges) {
    int k = EdgePosition(mesh, corners, edge);
    if (k < 0) return {};
    positions.push_back(k);
  }
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  return positions;
}

Vertex Midpoint(const std::vector<Vertex>& vertices, const std::vector<int>& corners, int k) {
  return Vertex::Mix(vertices[corners[k]], vertices[corners[(k + 1) % corners.size()]], 0.5f);
}

// The pieces between consecutive cut positions (cyclic): from the midpoint or corner after position `from` round
// to position `to`, closed by `closing` (a centre) when given.
std::optional<std::vector<RebuildRecord>> CutBetween(const std::vector<Vertex>& vertices, const Face& face,
                                                     const std::vector<int>& corners, const std::vector<int>& cuts,
                                                     const std::optional<Vertex>& closing) {
  Vector3 normal = FaceNormal(vertices, face);
  size_t n = corners.size();
  std::vector<RebuildRecord> records;
  size_t pieces = closing || cuts.size() > 2 ? cuts.size() : 1;
  for (size_t m = 0; m < pieces; ++m) {
    int from = cuts[m];
    int to = cuts[(m + 1) % cuts.size()];
    std::vector<Vertex> loop{Midpoint(vertices, corners, from)};
    std::vector<int> made{0};
    for (size_t k = (from + 1) % n;; k = (k + 1) % n) {
      loop.push_back(vertices[corners[k]]);
      if (static_cast<int>(k) == to) break;
    }
    made.push_back(static_cast<int>(loop.size()));
    loop.push_back(Midpoint(vertices, corners, to));
    if (closing) {
      made.push_back(static_cast<int>(loop.size()));
      loop.push_back(*closing);
    }
    auto record = LoopRecord(std::move(loop), std::move(made), normal, face);
    if (!record) return std::nullopt;
    records.push_back(std::move(*record));
  }
  return records;
}

// The face over copies of only its own vertex records, numbered in order of first appearance, with its listed
// edges numbered alike: a cut reads these rather than a copy of every record in the mesh. The edges are the face's
// own, so the building blocks find them on its outline by index and never need the mesh's groups for them.
struct FaceCopy {
  std::vector<Vertex> vertices;
  std::shared_ptr<Face> face;
  std::vector<Edge> edges;
};

FaceCopy CopyFace(const PolyMesh& mesh, const Face& face, const std::vector<WingedEdge*>& listed) {
  const std::vector<int>& distinct = face.DistinctIndexes();
  std::vector<std::pair<int, int>> toLocal;  // mesh index, local index; sorted for look-ups
  FaceCopy copy;
  for (int k = 0; k < static_cast<int>(distinct.size()); ++k) {
    copy.vertices.push_back(mesh.GetVertex(distinct[k]));
    toLocal.emplace_back(distinct[k], k);
  }
  std::sort(toLocal.begin(), toLocal.end());
  auto local = [&](int index) {
    return std::lower_bound(toLocal.begin(), toLocal.end(), std::pair{index, -1})->second;
  };
  std::vector<int> indexes = face.Indexes();
  for (int& index : indexes) index = local(index);
  copy.face = Face::Clone(face);
  copy.face->SetIndexes(std::move(indexes));
  for (WingedEdge* wing : listed) copy.edges.push_back({local(wing->edge.local.a), local(wing->edge.local.b)});
  return copy;
}

// Groups for the appended records (record r rebuilds part of sources[r]): a copied corner
// joins the group of the corner it copies, so only the faces cut change and a split elsewhere stays split; the
// vertices made by the cut group among themselves by position (each midpoint with its twin across the edge).
std::vector<std::pair<int, int>> RecordGroups(const PolyMesh& mesh, const std::vector<RebuildRecord>& records,
                                              const std::vector<const Face*>& sources) {
  std::vector<std::pair<int, int>> moves;
  std::vector<int> made;
  std::vector<Vector3> madePositions;
  for (size_t r = 0; r < records.size(); ++r) {
    const RebuildRecord& record = records[r];
    const std::vector<int>& corners = sources[r]->DistinctIndexes();
    for (int k = 0; k < static_cast<int>(record.vertices.size()); ++k) {
      const Vector3& position = record.vertices[k].position;
      if (std::find(record.newVertexPositions.begin(), record.newVertexPositions.end(), k) !=
          record.newVertexPositions.end()) {
        made.push_back(record.offset + k);
        madePositions.push_back(position);
        continue;
      }
      auto source = std::find_if(corners.begin(), corners.end(),
                                 [&](int corner) { return mesh.Positions()[corner] == position; });
      if (source != corners.end()) moves.emplace_back(record.offset + k, mesh.SharedLookup()[*source]);
    }
  }
  // Numbers past the last group name new groups, one per distinct position.
  int fresh = static_cast<int>(mesh.SharedVertices().size());
  std::vector<int> numbers = GroupNumbersByPosition(madePositions);
  for (size_t m = 0; m < made.size(); ++m) moves.emplace_back(made[m], fresh + numbers[m]);
  return moves;
}

}  // namespace

// ---- Building blocks ----

std::optional<RebuildRecord> InsertVertexInFace(const PolyMesh& mesh, const std::vector<Vertex>& vertices,
                                                const Face& face, const std::vector<Edge>& edges) {
  std::vector<int> corners = face.OutlineCorners();
  std::vector<int> cuts = EdgePositions(mesh, corners, edges);
  if (cuts.empty()) return std::nullopt;
  std::vector<Vertex> loop;
  std::vector<int> made;
  size_t next = 0;
  for (int k = 0; k < static_cast<int>(corners.size()); ++k) {
    loop.push_back(vertices[corners[k]]);
    if (next < cuts.size() && cuts[next] == k) {
      made.push_back(static_cast<int>(loop.size()));
      loop.push_back(Midpoint(vertices, corners, k));
      ++next;
    }
  }
  return LoopRecord(std::move(loop), std::move(made), FaceNormal(vertices, face), face);
}

std::optional<std::vector<RebuildRecord>> ConnectTwoEdgesInFace(const PolyMesh& mesh,
                                                                const std::vector<Vertex>& vertices,
                                                                const Face& face, const Edge& a, const Edge& b) {
  std::vector<int> corners = face.OutlineCorners();
  std::vector<int> cuts = EdgePositions(mesh, corners, {a, b});
  if (cuts.size() != 2) return std::nullopt;
  auto first = CutBetween(vertices, face, corners, cuts, std::nullopt);
  auto second = CutBetween(vertices, face, corners, {cuts[1], cuts[0]}, std::nullopt);
  if (!first || !second) return std::nullopt;
  first->push_back(std::move(second->front()));
  return first;
}

std::optional<std::vector<RebuildRecord>> ConnectEdgesInFace(const PolyMesh& mesh, const std::vector<Vertex>& vertices,
                                                             const Face& face, const std::vector<Edge>& edges) {
  std::vector<int> corners = face.OutlineCorners();
  std::vector<int> cuts = EdgePositions(mesh, corners, edges);
  if (cuts.size() < 2) return std::nullopt;
  Vertex centre = vertices[corners.front()] * 0.0f;
  for (int index : face.DistinctIndexes()) centre = centre + vertices[index];
  centre = centre / static_cast<float>(face.DistinctIndexes().size());
  return CutBetween(vertices, face, corners, cuts, centre);
}

void AppendRecords(PolyMesh& mesh, std::vector<RebuildRecord>& records) {
  for (size_t r = 0; r < records.size(); ++r) {
    if (!records[r].face) throw VornEngine::ArgumentNullException("Record " + std::to_string(r) + " has no face", "records");
    for (int index : records[r].face->Indexes())
      if (index < 0 || index >= static_cast<int>(records[r].vertices.size()))
        throw VornEngine::ArgumentException("Record " + std::to_string(r) + " uses vertex " + std::to_string(index) +
                                                " outside its own records",
                                            "records");
  }
  for (RebuildRecord& record : records) {
    record.offset = mesh.AppendVertices(record.vertices, {});
    std::vector<int> indexes = record.face->Indexes();
    for (int& index : indexes) index += record.offset;
    record.face->SetIndexes(std::move(indexes));
    mesh.AppendFace(record.face);
  }
}

// ---- Connecting ----

ActionResult ConnectEdges(PolyMesh& mesh, const std::vector<Edge>& edges, bool returnFaces, bool returnEdges,
                          const std::optional<FaceList>& faceMask, std::optional<FaceList>& faces,
                          std::optional<std::vector<Edge>>& connecting) {
  CheckEdges(mesh, edges, "edges");
  // The sets of a connect are flat tables: a node allocated per entry cost most in a large mesh, whose heap makes
  // every allocation slower.
  FlatTable<Edge, char, EdgeHash> wanted;
  std::vector<Edge> wantedEdges;  // each once
  wanted.Reserve(edges.size());
  for (const Edge& edge : edges)
    if (wanted.TryEmplace(ToCommon(mesh, edge), 1).second) wantedEdges.push_back(ToCommon(mesh, edge));
  const auto isWanted = [&](const Edge& common) { return wanted.Find(common) != nullptr; };
  // Only faces holding a wanted edge take part (a wanted edge's faces pair up among them alone), taken in face
  // order. A refreshed mesh lists the faces around the wanted edges' end groups; otherwise a flat mark on those
  // groups' vertices passes over every other face with a look per corner.
  const auto holdsWanted = [&](const Face& face) {
    for (const Edge& edge : face.Edges())
      if (isWanted(ToCommon(mesh, edge))) return true;
    return false;
  };
  FaceList holding;
  if (const VertexFaces* around = mesh.VertexFacesInStep()) {
    std::vector<int> near;
    for (const Edge& common : wantedEdges)
      for (int group : {common.a, common.b})
        for (int v : mesh.SharedVertices()[static_cast<size_t>(group)])
          near.insert(near.end(), around->Of(v).begin(), around->Of(v).end());
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    for (int f : near)
      if (holdsWanted(*mesh.Faces()[static_cast<size_t>(f)])) holding.push_back(mesh.Faces()[static_cast<size_t>(f)]);
  } else {
    std::vector<char> endVertex(static_cast<size_t>(mesh.VertexCount()), 0);
    for (const Edge& common : wantedEdges)
      for (int group : {common.a, common.b})
        for (int v : mesh.SharedVertices()[static_cast<size_t>(group)]) endVertex[static_cast<size_t>(v)] = 1;
    for (const auto& face : mesh.Faces())
      for (const Edge& edge : face->Edges())
        if (endVertex[static_cast<size_t>(edge.a)] && endVertex[static_cast<size_t>(edge.b)]) {
          if (holdsWanted(*face)) holding.push_back(face);
          break;
        }
  }
  WingedEdgeList wings = GetWingedEdges(mesh, holding);
  std::vector<std::pair<Face*, std::vector<WingedEdge*>>> touched;
  FlatTable<const Face*, size_t> touchedAt;
  touchedAt.Reserve(holding.size());
  for (WingedEdge* wing : wings) {
    if (!isWanted(wing->edge.common)) continue;
    auto [at, added] = touchedAt.TryEmplace(wing->face, touched.size());
    if (added) touched.emplace_back(wing->face, std::vector<WingedEdge*>{});
    touched[*at].second.push_back(wing);
  }
  auto cutCount = [&](const Face* face) {
    const size_t* at = touchedAt.Find(face);
    return at ? touched[*at].second.size() : size_t{0};
  };
  std::unordered_set<const Face*> masked;
  if (faceMask)
    for (const auto& face : *faceMask) masked.insert(face.get());

  // A cut face without a texture group takes a new number, counting up from 1 past the numbers in use, so it never
  // passes one per number in use and one per cut face: the numbers in use are read from the refreshed layout, or
  // from every face, and only when a touched face needs one. The marks go no further (with a mark per face, a
  // large mesh's were megabytes written for a few thousand cuts).
  std::vector<char> textureGroupUsed;
  if (std::any_of(touched.begin(), touched.end(), [](const auto& entry) { return entry.first->TextureGroup() < 0; })) {
    const FaceLayout* layout = mesh.FaceLayoutInStep();
    const size_t inUse = layout ? layout->TextureGroupsInUse().size() : static_cast<size_t>(mesh.FaceCount());
    textureGroupUsed.assign(inUse + touched.size() + 2, 0);
    const auto use = [&](int group) {
      if (group >= 0 && static_cast<size_t>(group) < textureGroupUsed.size()) textureGroupUsed[static_cast<size_t>(group)] = 1;
    };
    if (layout) {
      for (int group : layout->TextureGroupsInUse()) use(group);
    } else {
      for (const auto& face : mesh.Faces()) use(face->TextureGroup());
    }
  }

  std::vector<RebuildRecord> results;
  std::vector<const Face*> sources;  // the face each result rebuilds
  FaceList cutFaces;
  std::vector<const Face*> replaced;
  int candidate = 1;
  for (auto& [face, listed] : touched) {
    bool affected = listed.size() >= 2 ||
                    (listed.front()->opposite && cutCount(listed.front()->opposite->face) >= 2);
    if (!affected) continue;
    FaceCopy copy = CopyFace(mesh, *face, listed);
    const std::vector<Vertex>& working = copy.vertices;
    const std::vector<Edge>& local = copy.edges;
    Vector3 normal = FaceNormal(working, *copy.face);
    auto facing = [&](RebuildRecord& record) {
      if (Vector3::Dot(FaceNormal(record.vertices, *record.face), normal) < 0) record.face->Reverse();
    };
    if (listed.size() == 1 || (faceMask && !masked.contains(face))) {
      std::optional<RebuildRecord> record = InsertVertexInFace(mesh, working, *copy.face, local);
      // A face whose outline cannot take the midpoints is left as it was rather than lost.
      if (!record) continue;
      facing(*record);
      results.push_back(std::move(*record));
      sources.push_back(face);
      replaced.push_back(face);
      continue;
    }
    auto pieces = listed.size() == 2 ? ConnectTwoEdgesInFace(mesh, working, *copy.face, local[0], local[1])
                                     : ConnectEdgesInFace(mesh, working, *copy.face, local);
    if (!pieces) {
      faces.reset();
      connecting.reset();
      return {ActionResult::Status::Failure, "Unable to connect faces"};
    }
    int textureGroup = face->TextureGroup();
    if (textureGroup < 0) {
      while (textureGroupUsed[static_cast<size_t>(candidate)]) ++candidate;
      textureGroupUsed[static_cast<size_t>(candidate)] = 1;
      textureGroup = candidate;
    }
    for (RebuildRecord& record : *pieces) {
      facing(record);
      record.face->SetTextureGroup(textureGroup);
      cutFaces.push_back(record.face);
      results.push_back(std::move(record));
      sources.push_back(face);
    }
    replaced.push_back(face);
  }

  AppendRecords(mesh, results);
  mesh.RegroupVertices(RecordGroups(mesh, results, sources));
  mesh.ClearSharedTextures();
  VertexMoves moves;
  DeleteMeshFaces(mesh, replaced, moves);

  if (returnEdges) {
    FlatTable<int, char> made;
    for (const RebuildRecord& record : results)
      for (int k : record.newVertexPositions) made.TryEmplace(moves(record.offset + k), 1);
    std::vector<Edge> found;
    FlatTable<Edge, char, EdgeHash> seen;
    for (const RebuildRecord& record : results)
      for (const Edge& edge : record.face->Edges())
        if (made.Find(edge.a) && made.Find(edge.b) && seen.TryEmplace(ToCommon(mesh, edge), 1).second)
          found.push_back(edge);
    connecting = std::move(found);
  } else {
    connecting.reset();
  }
  if (returnFaces) {
    faces = std::move(cutFaces);
  } else {
    faces.reset();
  }
  return {ActionResult::Status::Success, "Connected " + std::to_string(results.size() / 2) + " Edges"};
}

std::optional<std::vector<int>> ConnectVertices(PolyMesh& mesh, const std::vector<int>& vertices) {
  CheckVertices(mesh, vertices, "vertices");
  std::unordered_set<int> groups;
  for (int v : vertices) groups.insert(mesh.SharedLookup()[v]);
  struct Cut {
    std::shared_ptr<Face> face;
    std::vector<std::vector<int>> pieces;  // each a list of the face's vertices, triangulated
  };
  std::vector<Cut> cuts;
  for (const auto& face : mesh.Faces()) {
    std::vector<int> corners = face->OutlineCorners();
    size_t n = corners.size();
    std::vector<size_t> chosen;
    for (size_t k = 0; k < n; ++k)
      if (groups.contains(mesh.SharedLookup()[corners[k]])) chosen.push_back(k);
    if (chosen.size() < 2) continue;
    Vector3 normal = FaceNormal(mesh, *face);
    Cut cut{face, {}};
    bool failed = false;
    auto addPiece = [&](const std::vector<int>& loop) {
      std::vector<Vector3> points;
      for (int v : loop) points.push_back(mesh.Positions()[v]);
      auto triangles = TriangulateLoop(points, normal);
      if (!triangles) {
        failed = true;
        return;
      }
      for (int& t : *triangles) t = loop[t];
      cut.pieces.push_back(std::move(*triangles));
    };
    // The outer pieces between consecutive chosen corners that are not neighbours, then the inner polygon of the
    // chosen corners.
    for (size_t m = 0; m < chosen.size(); ++m) {
      size_t from = chosen[m], to = chosen[(m + 1) % chosen.size()];
      if ((from + 1) % n == to) continue;
      std::vector<int> loop;
      for (size_t k = from;; k = (k + 1) % n) {
        loop.push_back(corners[k]);
        if (k == to) break;
      }
      addPiece(loop);
    }
    if (chosen.size() > 2) {
      std::vector<int> inner;
      for (size_t k : chosen) inner.push_back(corners[k]);
      addPiece(inner);
    }
    if (failed || cut.pieces.size() < 2) continue;
    cuts.push_back(std::move(cut));
  }
  if (cuts.empty()) return std::nullopt;

  // A corner keeps its vertex in the first piece that uses it; later pieces take grouped copies.
  std::vector<int> result;
  for (Cut& cut : cuts) {
    std::unordered_set<int> claimed;
    for (size_t p = 0; p < cut.pieces.size(); ++p) {
      std::unordered_map<int, int> ownCopies;
      std::unordered_set<int> inPiece(cut.pieces[p].begin(), cut.pieces[p].end());
      for (int v : inPiece) {
        if (claimed.insert(v).second) continue;
        ownCopies[v] = mesh.AppendVertices({mesh.GetVertex(v)}, {mesh.SharedLookup()[v]});
      }
      for (int& v : cut.pieces[p])
        if (auto it = ownCopies.find(v); it != ownCopies.end()) v = it->second;
      if (p == 0) {
        cut.face->SetIndexes(cut.pieces[p]);
      } else {
        auto piece = Face::Clone(*cut.face);
        piece->SetIndexes(cut.pieces[p]);
        mesh.AppendFace(piece);
      }
      for (int v : cut.pieces[p])
        if (groups.contains(mesh.SharedLookup()[v])) result.push_back(v);
    }
  }
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

}  // namespace Plykit
