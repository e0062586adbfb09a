/*
 * Collects the faces that hold the listed edges, rebuilds them as separate records and swaps them
 * in at the end. The winged edges group the listed edges by face: a face with two or more is cut,
 * and a neighbour with one receives the midpoint, so the border between them stays closed. The
 * rebuild reads one snapshot of the vertices and the mesh changes after the face loop, so a failed
 * cut returns with nothing to undo.
 */
#include "mesh/ConnectCustomEdges.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "mesh/model/OrderedMap.h"
#include "platform/plykit/ConnectOperations.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/RebuildRecord.h"
#include "platform/plykit/WingedEdge.h"

namespace Arbelt::PlykitIntegration {

using Plykit::Edge;

namespace {

// The record's face turned to agree with the face it replaces.
void Orient(Plykit::RebuildRecord& record, const VornEngine::Vector3& normal) {
  // Works on the record's own vertices, so it has to run before AppendRecords. A negative dot
  // product means the two normals point to opposite sides.
  if (VornEngine::Vector3::Dot(Plykit::FaceNormal(record.vertices, *record.face), normal) < 0) record.face->Reverse();
}

}  // namespace

Plykit::ActionResult ConnectCustomEdges(Plykit::PolyMeshComponent& component, const std::vector<Edge>& edges,
                                        bool returnFaces, bool returnEdges,
                                        const std::optional<Plykit::FaceList>& faceMask,
                                        std::optional<Plykit::FaceList>& addedFaces,
                                        std::optional<std::vector<Edge>>& connectingEdges) {
  Plykit::PolyMesh& mesh = component.Mesh();
  std::unordered_set<Plykit::EdgeLookup, Plykit::EdgeLookupHash> listed;
  for (const Edge& edge : edges) listed.insert(Plykit::ToLookup(mesh, edge));

  const Plykit::WingedEdgeList wings = Plykit::GetWingedEdges(mesh, mesh.Faces());
  OrderedMap<const Plykit::Face*, std::vector<Plykit::WingedEdge*>> touched;
  for (Plykit::WingedEdge* wing : wings)
    if (listed.count(wing->edge)) touched[wing->face].push_back(wing);
  // The mask plays no part here: a masked face with two listed edges still gets its midpoints, so
  // its neighbours need them too.
  auto cut = [&](const Plykit::Face* face) {
    const auto* entry = touched.Find(face);
    return entry && entry->size() >= 2;
  };

  const std::vector<Plykit::Vertex> vertices = mesh.GetVertices();
  std::vector<Plykit::RebuildRecord> results;
  Plykit::FaceList connected;
  Plykit::FaceList replaced;
  std::unordered_set<int> usedGroups;
  for (const auto& face : mesh.Faces()) usedGroups.insert(face->TextureGroup());
  int candidate = 1;

  for (const auto& [face, faceWings] : touched) {
    // A face with a single listed edge is left alone unless the face across that edge is cut. On
    // an open border there is no face across.
    const bool affected = faceWings.size() >= 2 || (faceWings[0]->opposite && cut(faceWings[0]->opposite->face));
    if (!affected) continue;
    const VornEngine::Vector3 normal = Plykit::FaceNormal(vertices, *face);
    std::vector<Edge> faceEdges;
    for (const Plykit::WingedEdge* wing : faceWings) faceEdges.push_back(wing->edge.local);
    // No mask leaves the faces free to be cut; an empty mask bars them all.
    const bool masked = faceMask && std::find_if(faceMask->begin(), faceMask->end(), [face = face](const auto& f) {
                                      return f.get() == face;
                                    }) == faceMask->end();
    if (faceWings.size() == 1 || masked) {
      std::optional<Plykit::RebuildRecord> record = Plykit::InsertVertexInFace(mesh, vertices, *face, faceEdges);
      // A face that could not take its midpoints stays as it is rather than being deleted without a replacement.
      if (!record) continue;
      Orient(*record, normal);
      results.push_back(std::move(*record));
      replaced.push_back(mesh.Faces()[mesh.IndexOf(*face)]);
      continue;
    }
    std::optional<std::vector<Plykit::RebuildRecord>> pieces =
        faceEdges.size() == 2 ? Plykit::ConnectTwoEdgesInFace(mesh, vertices, *face, faceEdges[0], faceEdges[1])
                              : Plykit::ConnectEdgesInFace(mesh, vertices, *face, faceEdges);
    int group = face->TextureGroup();
    // A face without a group gets an unused positive number, so its pieces still belong together:
    // with 1 and 2 taken it becomes 3, and the next such face 4.
    if (group < 0) {
      while (usedGroups.count(candidate)) ++candidate;
      usedGroups.insert(candidate);
      group = candidate;
    }
    if (!pieces) {
      addedFaces.reset();
      connectingEdges.reset();
      return {Plykit::ActionResult::Status::Failure, "Unable to connect faces"};
    }
    for (Plykit::RebuildRecord& record : *pieces) {
      connected.push_back(record.face);
      Orient(record, normal);
      record.face->SetTextureGroup(group);
      record.face->SetUv(face->Uv());
      record.face->SetSubmeshIndex(face->SubmeshIndex());
      record.face->SetSmoothingGroup(face->SmoothingGroup());
      record.face->SetManualUV(face->ManualUV());
      results.push_back(std::move(record));
    }
    replaced.push_back(mesh.Faces()[mesh.IndexOf(*face)]);
  }

  // New faces go in before the old ones leave. The lookup is rebuilt after both, because midpoints
  // made separately by neighbouring faces are joined by their equal positions.
  Plykit::AppendRecords(mesh, results);
  mesh.ClearSharedTextures();
  Plykit::VertexMoves moves;
  Plykit::DeleteFaces(mesh, replaced, moves);
  mesh.SetSharedLookup(Plykit::GroupNumbersByPosition(mesh.Positions()));
  component.ToMesh(Plykit::Topology::Triangles);

  if (returnEdges) {
    std::unordered_set<int> added;
    // Deleting faces shifts vertices, so appended indexes go through the moves: offset 100 and
    // position 4 give 104, which becomes 96 if eight earlier vertices went.
    for (const Plykit::RebuildRecord& record : results)
      for (int position : record.newVertexPositions) added.insert(moves(record.offset + position));
    connectingEdges.emplace();
    for (const Plykit::RebuildRecord& record : results)
      for (const Edge& edge : record.face->Edges())
        if (added.count(edge.a) && added.count(edge.b)) connectingEdges->push_back(edge);
  } else {
    connectingEdges.reset();
  }
  if (returnFaces) {
    addedFaces = std::move(connected);
  } else {
    addedFaces.reset();
  }
  // Three cut quads give six records and the two end faces one each, so eight records report four
  // edges.
  return {Plykit::ActionResult::Status::Success, fmt::format("Connected {0} Edges", results.size() / 2)};
}

// A failure shows as two empty optionals, since the result's text is dropped. The faces are the
// cut pieces alone, without those that merely gained a midpoint.
std::pair<std::optional<Plykit::FaceList>, std::optional<std::vector<Edge>>> ConnectCustomEdges(
    Plykit::PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
  std::pair<std::optional<Plykit::FaceList>, std::optional<std::vector<Edge>>> result;
  ConnectCustomEdges(mesh, edges, true, true, std::nullopt, result.first, result.second);
  return result;
}

}  // namespace Arbelt::PlykitIntegration
