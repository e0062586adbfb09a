// The edge editor's commands that change a mesh's topology: extrude, bevel, subdivide, bridge, connect, insert and
// remove edge loops, fill holes and make faces.

#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Toast.h"
#include "mesh/AppendVerticesToEdgeCustom.h"
#include "mesh/BevelEdgesCustom.h"
#include "mesh/ConnectCustomEdges.h"
#include "mesh/PKSurfaceTopology.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/CoincidentEdgeTable.h"
#include "mesh_editors/EditorSteps.h"
#include "mesh_editors/PKEdgeEditor.h"
#include "mesh_editors/PKElementSelection.h"
#include "platform/engine/Debug.h"
#include "platform/plykit/ConnectOperations.h"
#include "platform/plykit/EdgeOperations.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/Validation.h"
#include "platform/plykit/WingedEdge.h"

namespace Arbelt::PlykitIntegration {

using Plykit::Edge;
using Plykit::FaceList;
using Plykit::PolyMeshComponent;
using VornEngine::Vector3;

namespace {

void Notify(const PKEdgeSelection& overlay) { EditorSteps::RaiseChanged(overlay.PKMeshes(), false); }

// Also the meshes the command changed that left the selection on the way (a later mesh's result replaced theirs):
// those are told with a forced update, since a mesh's wire stops following changes once it is unselected.
void Notify(const PKEdgeSelection& overlay, const std::vector<PolyMeshComponent*>& changed) {
  Notify(overlay);
  for (PolyMeshComponent* mesh : changed)
    if (!overlay.GetEdges(*mesh))
      if (PKMesh* pkMesh = mesh->SceneObject()->GetComponent<PKMesh>()) pkMesh->RaiseChanged(false, true);
}

// The edges with only the first listed edge of each coincident group kept, walking from the end.
std::vector<Edge> OnePerGroup(PKEdgeSelection& overlay, const PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
  std::unordered_set<Edge, Plykit::EdgeHash> listed(edges.begin(), edges.end());
  for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) {
    const std::vector<Edge> copies = overlay.GetCoincidentEdges(mesh, std::vector<Edge>{*edge});
    if (std::any_of(copies.begin(), copies.end(), [&](const Edge& c) { return !(c == *edge) && listed.count(c); }))
      listed.erase(*edge);
  }
  std::vector<Edge> kept;
  for (const Edge& edge : edges)
    if (listed.count(edge)) kept.push_back(edge);
  return kept;
}

// A made face takes the material slot and automatic-UV settings of the first old face met along its outline and is
// turned to agree with it, so that a filled hole looks like the surface around it.
void AdoptNeighbours(Plykit::PolyMesh& mesh, const FaceList& made) {
  if (made.empty()) return;
  const std::unordered_set<const Plykit::Face*> fresh = [&] {
    std::unordered_set<const Plykit::Face*> faces;
    for (const auto& face : made) faces.insert(face.get());
    return faces;
  }();
  const Plykit::WingedEdgeList wings = Plykit::GetWingedEdges(mesh, mesh.Faces());
  std::unordered_map<const Plykit::Face*, Plykit::WingedEdge*> firstWing;
  for (Plykit::WingedEdge* wing : wings) firstWing.try_emplace(wing->face, wing);
  for (const auto& face : made) {
    const auto first = firstWing.find(face.get());
    if (first == firstWing.end()) continue;
    for (Plykit::WingedEdge* wing : Plykit::FaceRing(first->second)) {
      Plykit::WingedEdge* opposite = wing->opposite;
      if (!opposite || !opposite->face || fresh.count(opposite->face)) continue;
      face->SetSubmeshIndex(opposite->face->SubmeshIndex());
      face->SetUv(opposite->face->Uv());
      PKSurfaceTopology::ConformOppositeNormal(opposite);
      break;
    }
  }
}

// The new faces as the package's face selection, each with its neighbour's look.
void SelectAndAdopt(PolyMeshComponent& mesh, const FaceList& made) {
  mesh.Mesh().SetSelectedFaces(made);
  AdoptNeighbours(mesh.Mesh(), made);
}

bool SamePosition(const Vector3& p, const Vector3& q) { return p.x == q.x && p.y == q.y && p.z == q.z; }

bool Among(const std::vector<Vector3>& positions, const Vector3& p) {
  return std::any_of(positions.begin(), positions.end(), [&](const Vector3& q) { return SamePosition(p, q); });
}

// What dissolving a loop takes, read from the mesh before anything changes: the loop's corners, which go, and for
// each loop edge between two faces the pair to merge into one.
struct LoopDissolve {
  std::vector<Vector3> loopPositions;
  std::vector<FaceList> faceGroups;
};

// None when the loop runs through non-manifold geometry: a loop edge held by more than two faces, or a face on two
// loop edges. Merging there would join faces that do not meet across the loop, or reach a face already merged away
// and stop half-way with the mesh changed.
std::optional<LoopDissolve> PlanDissolve(const Plykit::PolyMesh& mesh, const std::vector<Edge>& loop) {
  // Groups and faces are read from the mesh as it is now: the overlay's tables may be older.
  const CoincidentEdgeTable groups(mesh);
  std::unordered_map<Edge, FaceList, Plykit::EdgeHash> facesOf;
  for (const auto& face : mesh.Faces())
    for (const Edge& edge : face->Edges()) facesOf[edge].push_back(face);

  LoopDissolve plan;
  std::unordered_set<const Plykit::Face*> merging;
  for (const Edge& edge : loop) {
    const std::span<const Edge> group = groups.Group(edge);
    const std::vector<Edge> copies =
        group.empty() ? std::vector<Edge>{edge} : std::vector<Edge>(group.begin(), group.end());
    FaceList collected;
    for (const Edge& copy : copies) {
      for (int end : {copy.a, copy.b})
        if (!Among(plan.loopPositions, mesh.Positions()[end])) plan.loopPositions.push_back(mesh.Positions()[end]);
      const auto faces = facesOf.find(copy);
      if (faces != facesOf.end()) collected.insert(collected.end(), faces->second.begin(), faces->second.end());
    }
    if (collected.size() < 2) continue;
    if (collected.size() > 2 || collected[0] == collected[1]) return std::nullopt;
    for (const auto& face : collected)
      if (!merging.insert(face.get()).second) return std::nullopt;
    plan.faceGroups.push_back(std::move(collected));
  }
  return plan;
}

// Dissolves the loop: the faces on both sides of each loop edge become one face without the loop's corners, keeping
// the merged face's UV settings and the UVs of the corners it keeps.
void Dissolve(Plykit::PolyMesh& mesh, const LoopDissolve& plan) {
  FaceList merged;
  for (const FaceList& group : plan.faceGroups)
    if (auto face = Plykit::MergeFaces(mesh, group)) merged.push_back(face);

  constexpr float kSameUVPoint = 9.9999994e-11f;
  for (const auto& face : merged) {
    std::vector<int> kept;
    for (int v : face->DistinctIndexes())
      if (!Among(plan.loopPositions, mesh.Positions()[v])) kept.push_back(v);
    const auto made = Plykit::CreatePolygon(mesh, kept, true);
    if (!made) continue;
    made->SetUv(face->Uv());
    made->SetManualUV(face->ManualUV());
    std::vector<VornEngine::Vector4> uvs;
    mesh.GetUVs(0, uvs);
    const std::vector<Vector3>& positions = mesh.Positions();
    for (int v : made->DistinctIndexes())
      for (int k : kept)
        if ((positions[k] - positions[v]).SqrMagnitude() < kSameUVPoint && static_cast<std::size_t>(v) < uvs.size() &&
            static_cast<std::size_t>(k) < uvs.size())
          uvs[v] = uvs[k];
    mesh.SetUVs(0, uvs);
  }
  Plykit::DeleteFaces(mesh, merged);
}

}  // namespace

void PKEdgeEditor::Extrude(float distance) {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return;
  // Every mesh's edges are taken first: a mesh's new edges clear the selection of those visited after it.
  const std::vector<PolyMeshComponent*> meshes = OrderedMeshes();
  std::vector<std::pair<PolyMeshComponent*, std::vector<Edge>>> work;
  for (PolyMeshComponent* mesh : meshes)
    work.emplace_back(mesh, OnePerGroup(*overlay, *mesh, *overlay->GetEdges(*mesh)));
  for (const auto& [mesh, edges] : work) {
    const auto made = Plykit::ExtrudeEdges(mesh->Mesh(), edges, distance, false, true);
    EditorSteps::Rebuild(*mesh);
    if (!made || made->empty()) continue;
    overlay->Clear();
    overlay->Add(*mesh, *made);
  }
  if (distance != 0) {
    const Vector3 normal = overlay->LastNormal();
    overlay->Synchronize(overlay->CenterOfMass() + normal * distance, overlay->LastPosition() + normal * distance,
                         normal);
  }
  Notify(*overlay, meshes);
}

void PKEdgeEditor::OverrideExtrude(float distance) { Extrude(distance == 0 ? 0.001f : distance); }

void PKEdgeEditor::Bevel(float size) {
  if (!m_edgeSelection) return;
  ForEachSelectedMesh([this, size](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    // The bevel and the subdivision read through the ends unchecked: a selection the mesh has outgrown is refused.
    Plykit::CheckEdges(mesh.Mesh(), edges, "edges");
    // The bevel renumbers the mesh's vertices, so the bevelled edges are unselected while their ends still name
    // them; the bridge faces' edges, which run where they went, take their place.
    m_edgeSelection->ClearEdges(mesh);
    if (const auto faces = BevelEdgesCustomFace(&mesh, edges, size)) {
      mesh.Mesh().ClearSelection();
      std::vector<Edge> perimeter;
      for (const auto& face : *faces) perimeter.insert(perimeter.end(), face->Edges().begin(), face->Edges().end());
      m_edgeSelection->Add(mesh, perimeter);
    } else {
      m_edgeSelection->Add(mesh, edges);  // nothing bevelled: the mesh is as it was
    }
    EditorSteps::Rebuild(mesh);
  });
  Notify(*m_edgeSelection);
}

void PKEdgeEditor::Subdivide(std::int32_t subdivisions) {
  if (!m_edgeSelection) return;
  ForEachSelectedMesh([this, subdivisions](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    Plykit::CheckEdges(mesh.Mesh(), edges, "edges");
    const auto made = AppendVerticesToEdgeCustom(&mesh.Mesh(), &edges, subdivisions);
    if (!made) return;
    EditorSteps::Rebuild(mesh);
    m_edgeSelection->Remove(mesh, &edges);
    m_edgeSelection->Add(mesh, *made);
    EditorSteps::Rebuild(mesh);
  });
  Notify(*m_edgeSelection);
}

bool PKEdgeEditor::BridgeEdges() {
  bool made = false;
  ForEachSelectedMesh([this, &made](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    if (edges.size() == 2) {
      if (const auto face = Plykit::Bridge(mesh.Mesh(), edges[0], edges[1], false)) {
        m_edgeSelection->Remove(mesh, &edges);
        m_edgeSelection->Add(mesh, face->Edges());
        made = true;
      }
    }
    EditorSteps::Rebuild(mesh);
  });
  return made;
}

void PKEdgeEditor::ConnectEdges() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    Plykit::CheckEdges(mesh.Mesh(), edges, "edges");  // before the overlay reads their positions
    m_edgeSelection->Remove(mesh, nullptr);
    std::optional<std::vector<Edge>> connecting;
    if (!edges.empty()) {
      std::optional<FaceList> faces;
      const Plykit::ActionResult result =
          Plykit::ConnectEdges(mesh.Mesh(), edges, true, true, std::nullopt, faces, connecting);
      if (result.status == Plykit::ActionResult::Status::Failure) VornEngine::Debug::Log(result.message);
    }
    m_edgeSelection->Add(mesh, connecting && !connecting->empty() ? *connecting : edges);
    EditorSteps::Rebuild(mesh);
  });
}

void PKEdgeEditor::InsertEdgeLoop() {
  if (!m_edgeSelection) return;
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    std::optional<std::vector<Edge>> loop;
    // Neither the ring nor the connection changes the mesh when it fails.
    const auto connected = [&] {
      try {
        const std::vector<Edge> ring = Plykit::EdgeRing(mesh.Mesh(), edges);
        std::optional<FaceList> faces;
        return ConnectCustomEdges(mesh, ring, true, true, std::nullopt, faces, loop).status ==
               Plykit::ActionResult::Status::Success;
      } catch (const std::exception&) {
        return false;
      }
    };
    if (!connected()) {
      VornEngine::Debug::Log("Error inserting edge loop");
      return;
    }
    if (!loop || loop->empty()) return;
    m_edgeSelection->Remove(mesh, &edges);
    m_edgeSelection->Add(mesh, *loop);
    EditorSteps::Rebuild(mesh);
  });
  Notify(*m_edgeSelection);
}

bool PKEdgeEditor::RemoveEdgeLoop() {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  // Nothing to remove is no change, so the tool records no empty undo step.
  if (!overlay || overlay->EdgesCount() == 0) return false;
  if (overlay->EdgesCount() > 2) {
    QvCommon::Toast::ShowToast("Please select only one edge");
    return false;
  }
  // Every mesh's loop is found and checked before any mesh changes: a short loop or non-manifold geometry on a later
  // mesh must not leave earlier meshes changed with no undo step recorded for them.
  const std::vector<PolyMeshComponent*> meshes = OrderedMeshes();
  std::vector<std::optional<LoopDissolve>> plans;
  for (PolyMeshComponent* mesh : meshes) {
    const auto loop = Plykit::EdgeLoop(mesh->Mesh(), *overlay->GetEdges(*mesh));
    if (loop && loop->size() < 2) {
      QvCommon::Toast::ShowToast("No edge loop found");
      return false;
    }
    plans.push_back(loop ? PlanDissolve(mesh->Mesh(), *loop) : std::nullopt);
    if (loop && !plans.back()) {
      QvCommon::Toast::ShowToast("Cannot remove an edge loop through non-manifold geometry");
      return false;
    }
  }
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    if (plans[i]) Dissolve(meshes[i]->Mesh(), *plans[i]);
    overlay->Clear();
    EditorSteps::Rebuild(*meshes[i]);
    overlay->Add(*meshes[i], std::vector<Edge>{});
  }
  Notify(*overlay, meshes);
  return true;
}

bool PKEdgeEditor::FillHoles() {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay) return false;
  bool made = false;
  for (PolyMeshComponent* mesh : overlay->Meshes()) {
    Plykit::PolyMesh& poly = mesh->Mesh();
    std::unordered_set<int> every;
    for (int v = 0; v < poly.VertexCount(); ++v) every.insert(v);
    const std::vector<std::vector<Edge>> holes = PKElementSelection::FindHoles(poly, every);
    mesh->ToMesh(Plykit::Topology::Triangles);
    FaceList faces;
    for (const std::vector<Edge>& hole : holes) {
      if (!std::all_of(hole.begin(), hole.end(), [&](const Edge& edge) { return overlay->IsSelected(*mesh, edge); }))
        continue;
      std::vector<int> corners;
      for (const Edge& edge : hole) corners.push_back(edge.a);
      if (auto face = Plykit::CreatePolygon(poly, corners, true)) faces.push_back(std::move(face));
    }
    made = made || !faces.empty();
    SelectAndAdopt(*mesh, faces);
    EditorSteps::Rebuild(*mesh);
  }
  return made;
}

bool PKEdgeEditor::MakeFaces() {
  if (BridgeEdges() || FillHoles()) return true;
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay) return false;
  bool made = false;
  for (PolyMeshComponent* mesh : overlay->Meshes()) {
    auto face = Plykit::CreatePolygon(mesh->Mesh(), EditorSteps::DistinctEnds(*overlay->GetEdges(*mesh)), true);
    if (!face) continue;
    SelectAndAdopt(*mesh, FaceList{std::move(face)});
    EditorSteps::Rebuild(*mesh);
    made = true;
  }
  return made;
}

}  // namespace Arbelt::PlykitIntegration
