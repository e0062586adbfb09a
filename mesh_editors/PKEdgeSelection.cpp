/*
 * Keeps the selected edges of each mesh and shows them by colouring strips on a child object of
 * that mesh. An overlay holds the selection twice, as a set for lookups and as a list for order,
 * beside the strip table, the coincident groups and the counts they were built for. Add and Remove
 * first rebuild an overlay whose counts no longer match, then recolour, then change the set and
 * list together, and last move the anchor, which follows the latest edge and counts edge
 * midpoints. OnCreate has to run before the first Add, since new overlays use its material.
 */
#include "mesh_editors/PKEdgeSelection.h"

#include <algorithm>
#include <future>
#include <iterator>

#include "mesh/PKBuiltinMaterials.h"
#include "mesh_editors/OverlayObject.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"

namespace Arbelt::PlykitIntegration {

using Plykit::Edge;
using Plykit::PolyMeshComponent;
using VornEngine::Vector3;

namespace {

// A group as the set FindCoincidentEdges hands out, filled in face order: GetCoincidentEdges lists copies in that
// set's order.
PKEdgeSelection::EdgeSet AsSet(std::span<const Edge> group) {
  PKEdgeSelection::EdgeSet set;
  for (const Edge& edge : group) set.insert(edge);
  return set;
}

constexpr int kGroupsApartFrom = 40000;  // face edges

// Three counts stand for the topology. Moving vertices alters none of them, so a drag passes as
// unchanged and can keep the tables.
bool TopologyChanged(const Plykit::PolyMesh& mesh, int meshEdgeCount, int vertexCount, int edgeCount, int faceCount) {
  return mesh.VertexCount() != vertexCount || meshEdgeCount != edgeCount || mesh.FaceCount() != faceCount;
}

}  // namespace

// ---- Life ----

void PKEdgeSelection::OnCreate() {
  m_editor = SceneObject()->GetComponent<PKBaseEditor>();
  // A copy, so that the settings below stay off the shared lines material; OnDestroy destroys it.
  m_material = OverlayObject::CopyMaterial(*PKBuiltinMaterials::LinesMaterial(), m_zTest, m_scale);
  m_material->SetInt("_HandleZWrite", static_cast<int>(m_zWrite));
  m_material->SetFloat("_FadeLength", OverlayObject::kEdgeFadeLength);
}

void PKEdgeSelection::OnDestroy() {
  if (m_material) VornEngine::Object::Destroy(m_material.Get());
  m_meshes.Clear();
}

// ---- Queries ----

Vector3 PKEdgeSelection::LastPosition() const { return m_anchor.Position(LastMesh()); }

Vector3 PKEdgeSelection::LastNormal() const { return m_anchor.Normal(LastMesh()); }

bool PKEdgeSelection::IsGeometryShadersSupported() { return PKBuiltinMaterials::geometryShadersSupported(); }

bool PKEdgeSelection::IsSelected(const PolyMeshComponent& mesh, const Edge& edge) const {
  const Overlay* overlay = Find(mesh);
  // Only the edge as stored counts. A coincident copy is lit along with it, yet is not reported as
  // selected.
  return overlay && overlay->edges.count(edge) != 0;
}

const std::vector<Edge>* PKEdgeSelection::GetEdges(const PolyMeshComponent& mesh) const {
  const Overlay* overlay = Find(mesh);
  // Points at the live list, which later changes alter. Null means that the mesh has no overlay;
  // an empty list means that it is still entered, as after ClearEdges.
  return overlay ? &overlay->list : nullptr;
}

int PKEdgeSelection::GetEdgesCount(const PolyMeshComponent& mesh) const {
  const Overlay* overlay = Find(mesh);
  // Unlike GetEdges, this treats a mesh without an overlay as an error; an entered mesh with
  // nothing selected gives 0.
  if (!overlay) throw VornEngine::KeyNotFoundException("The mesh has no selected edges.");
  return static_cast<int>(overlay->list.size());
}

std::vector<Edge> PKEdgeSelection::GetCoincidentEdges(const PolyMeshComponent& mesh, std::span<const Edge> edges) {
  Overlay* overlay = Find(mesh);
  if (overlay) RebuildIfTopologyChanged(mesh, *overlay);
  // A mesh with an overlay lends its own table, just brought up to date, and the local one stays
  // empty. Without an overlay a table is built for this call alone, so asking about many edges at
  // once is cheaper than one by one.
  const CoincidentEdgeTable built = overlay ? CoincidentEdgeTable() : CoincidentEdgeTable(mesh.Mesh());
  const CoincidentEdgeTable& table = overlay ? overlay->coincident : built;
  std::vector<Edge> result;
  EdgeSet seen;
  for (const Edge& edge : edges) {
    const std::span<const Edge> group = table.Group(edge);
    // An edge without a group stands for itself, so each input edge is in the result.
    if (group.empty()) {
      if (seen.insert(edge).second) result.push_back(edge);
      continue;
    }
    for (const Edge& copy : AsSet(group))
      if (seen.insert(copy).second) result.push_back(copy);
  }
  return result;
}

Vector3 PKEdgeSelection::GetPosition(const PolyMeshComponent& mesh, const Edge& edge) {
  const auto& positions = mesh.Mesh().Positions();
  // The midpoint in the mesh's own space: ends at (0,0,0) and (2,0,0) give (1,0,0). Callers that
  // need world space transform it.
  return (positions[edge.a] + positions[edge.b]) * 0.5f;
}

Vector3 PKEdgeSelection::GetNormal(const PolyMeshComponent& mesh, const Edge& edge) {
  const auto& normals = mesh.Mesh().Normals();
  // A mesh may have fewer normals than vertices, and a missing one counts as zero. The average is
  // not normalised: (1,0,0) and (0,1,0) give (0.5,0.5,0).
  const auto at = [&](int v) { return static_cast<std::size_t>(v) < normals.size() ? normals[v] : Vector3::zero; };
  return (at(edge.a) + at(edge.b)) * 0.5f;
}

PKEdgeSelection::EdgeSet PKEdgeSelection::FindCoincidentEdges(const Plykit::PolyMesh& mesh, const Edge& edge) {
  // Builds the table of the whole mesh for one edge; GetCoincidentEdges can reuse an overlay's
  // table.
  const CoincidentEdgeTable table(mesh);
  const std::span<const Edge> group = table.Group(edge);
  return group.empty() ? EdgeSet{edge} : AsSet(group);
}

// ---- Changes ----

std::shared_ptr<PKEdgeSelection::Overlay> PKEdgeSelection::MakeOverlay(PolyMeshComponent& mesh) {
  auto overlay = std::make_shared<Overlay>();
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Edges");
  object->SetHideFlags(VornEngine::HideFlags::NotSaved);
  object->SetLayer(m_editor ? m_editor->GraphicsLayer() : 0);
  VornEngine::Transform* transform = object->Transform();
  // Parented without keeping the world pose and then set to the identity, so strips built from the
  // mesh's local positions lie on the mesh.
  transform->SetParent(mesh.Transform(), false);
  transform->SetLocalPosition(Vector3::zero);
  transform->SetLocalRotation(VornEngine::Quaternion::identity);
  transform->SetLocalScale(Vector3::one);
  overlay->object = object;
  overlay->filter = OverlayObject::AttachMesh(*object, m_material.Get());
  BuildEdgeMesh(mesh, *overlay, false);
  return overlay;
}

// A full build also makes the mesh's coincident groups and vertex table; a positions-only build of a mesh whose
// topology changed since would write arrays of the wrong length through stale tables, so it is made in full and
// the selection coloured again.
void PKEdgeSelection::BuildEdgeMesh(const PolyMeshComponent& mesh, Overlay& overlay, bool positionsOnly) {
  VornEngine::Mesh* target = overlay.filter ? overlay.filter->SharedMesh() : nullptr;
  if (!target) return;
  const Plykit::PolyMesh& poly = mesh.Mesh();
  // When the strips can be refreshed in place, the groups, counts and colours all stay as they
  // are.
  if (positionsOnly && overlay.strips.Refresh(poly, *target)) return;
  // Counted once: it walks every face.
  const int edgeCount = poly.EdgeCount();
  const bool full = !positionsOnly ||
                    TopologyChanged(poly, edgeCount, overlay.vertexCount, overlay.edgeCount, overlay.faceCount);
  // A large mesh's groups take about as long as its strips and read only its positions and faces, which the strips
  // leave alone, so they are found on another core meanwhile; a small mesh's take less than starting a thread.
  std::future<CoincidentEdgeTable> groups;
  // The thread reads the mesh by reference. That holds because get() below waits for it, and if
  // Build throws first, the destructor of a future from std::async waits too. A mesh of 39999 face
  // edges stays on this thread, one of 40000 does not.
  if (full && edgeCount >= kGroupsApartFrom)
    groups = std::async(std::launch::async, [&poly] { return CoincidentEdgeTable(poly); });
  overlay.strips.Build(poly, edgeCount);
  overlay.strips.WriteTo(*target, edgeCount, full, m_color);
  if (!full) return;
  overlay.coincident = groups.valid() ? groups.get() : CoincidentEdgeTable(poly);
  // Noted together with the new tables, so that the next comparison is against the mesh they
  // describe.
  overlay.vertexCount = poly.VertexCount();
  overlay.edgeCount = edgeCount;
  overlay.faceCount = poly.FaceCount();
  // The full write gave every strip the plain colour, so the selection is painted again, through
  // the new groups.
  if (!overlay.list.empty()) SetEdgesColor(overlay, overlay.list, m_selectedColor);
}

// A command that changed the mesh's topology (a bevel, a bridge, a filled hole) leaves the groups and the strip
// table of the old mesh behind: adding to or removing from them would light the wrong strips.
void PKEdgeSelection::RebuildIfTopologyChanged(const PolyMeshComponent& mesh, Overlay& overlay) {
  const Plykit::PolyMesh& poly = mesh.Mesh();
  // Counting the edges walks every face on each Add and Remove, so pass many edges in one call
  // rather than one call per edge.
  if (TopologyChanged(poly, poly.EdgeCount(), overlay.vertexCount, overlay.edgeCount, overlay.faceCount))
    BuildEdgeMesh(mesh, overlay, false);
}

void PKEdgeSelection::SetEdgesColor(Overlay& overlay, std::span<const Edge> edges, VornEngine::Color color) {
  VornEngine::Mesh* target = overlay.filter ? overlay.filter->SharedMesh() : nullptr;
  if (!target) return;
  const std::size_t vertexCount = static_cast<std::size_t>(target->VertexCount());
  std::vector<int> painted;
  std::vector<int> strip;
  auto paint = [&](const Edge& edge) {
    strip.clear();
    overlay.strips.AppendVerticesOf(edge, strip);
    for (int vertex : strip)
      if (static_cast<std::size_t>(vertex) < vertexCount) painted.push_back(vertex);
  };
  for (const Edge& edge : edges) {
    // Faces with separate vertices along a shared border each have their own edge there. Painting
    // the whole group lights both strips when one edge is selected.
    const std::span<const Edge> group = overlay.coincident.Group(edge);
    if (group.empty()) {
      paint(edge);
    } else {
      for (const Edge& copy : group) paint(copy);
    }
  }
  // Only the painted strip vertices are written (and uploaded), packed; the strips' positions stay in step. A
  // target without colours (never built in full) has nothing to paint.
  if (target->ColorData().size() != vertexCount) return;
  const std::uint64_t before = target->Version();
  const std::vector<VornEngine::Color> colors(painted.size(), color);
  VornEngine::VertexUpdate update;
  update.packed = true;
  update.colors = &colors;
  target->UpdateVertices(painted, update);
  overlay.strips.Recoloured(*target, before);
}

void PKEdgeSelection::Add(PolyMeshComponent& mesh, std::span<const Edge> edges) {
  // The mesh is entered even when the list is empty; RemoveEdgeLoop adds an empty list to keep its
  // meshes in the overlay after a clear.
  Overlay& overlay = Find(mesh) ? *Find(mesh) : m_meshes.Enter(mesh, MakeOverlay(mesh), true);
  RebuildIfTopologyChanged(mesh, overlay);
  // An edge named twice in the list is added once, as a second Add of it would do.
  std::vector<Edge> added;
  // The overlay's own set changes only further down, so it cannot catch repeats within this list:
  // {e, e} would pass its test twice.
  EdgeSet seen;
  for (const Edge& edge : edges)
    if (!overlay.edges.count(edge) && seen.insert(edge).second) added.push_back(edge);
  if (added.empty()) return;
  SetEdgesColor(overlay, added, m_selectedColor);
  for (const Edge& edge : added) {
    overlay.edges.insert(edge);
    overlay.list.push_back(edge);
  }
  TakeAnchor(mesh, added.back());
  const VornEngine::Transform& transform = *mesh.Transform();
  // Counted in world space, since the selection can span meshes with different transforms. Uncount
  // has to give back the same points.
  for (const Edge& edge : added) m_anchor.Count(transform.TransformPoint(GetPosition(mesh, edge)));
}

// A null list means the whole selection. A mesh left with no selected edges leaves the overlay,
// and its object is destroyed.
void PKEdgeSelection::Remove(PolyMeshComponent& mesh, const std::vector<Edge>* edges) {
  Overlay* overlay = Find(mesh);
  if (!overlay) return;
  RebuildIfTopologyChanged(mesh, *overlay);
  if (edges) {
    std::vector<Edge> removed;
    for (const Edge& edge : *edges)
      if (overlay->edges.count(edge)) removed.push_back(edge);
    SetEdgesColor(*overlay, removed, m_color);
    for (const Edge& edge : removed) overlay->edges.erase(edge);
    // One pass over the list: the selected edges are in it once each.
    std::erase_if(overlay->list, [&](const Edge& edge) { return !overlay->edges.count(edge); });
    Uncount(mesh, removed);
  } else {
    // No repainting here: the selection is now empty, so the strips go with their object just
    // below.
    Forget(mesh, *overlay);
  }

  if (overlay->edges.empty()) {
    if (overlay->object) VornEngine::Object::Destroy(overlay->object.Get());
    m_meshes.Leave(mesh);
    PolyMeshComponent* last = LastMesh();
    const Overlay* lastOverlay = last ? Find(*last) : nullptr;
    // The anchor passes to the latest edge of the mesh that is now last. If that mesh has nothing
    // selected, the anchor stays where it was, and it is reset only when no mesh remains.
    if (lastOverlay && !lastOverlay->list.empty()) {
      TakeAnchor(*last, lastOverlay->list.back());
    } else if (!last) {
      m_anchor.Reset();
    }
    return;
  }
  // The set is not empty here, and the list holds the same edges, so back() is valid.
  TakeAnchor(mesh, overlay->list.back());
}

// Unlike Remove with a null list, this keeps the mesh and its overlay object entered, which is why
// the strips must be painted back to the plain colour. Call it while the selected edges' ends
// still name the mesh's vertices.
void PKEdgeSelection::ClearEdges(PolyMeshComponent& mesh) {
  Overlay* overlay = Find(mesh);
  if (!overlay) return;
  RebuildIfTopologyChanged(mesh, *overlay);
  SetEdgesColor(*overlay, overlay->list, m_color);
  Forget(mesh, *overlay);
}

void PKEdgeSelection::Forget(const PolyMeshComponent& mesh, Overlay& overlay) {
  // Comes before the clearing, as it reads the list.
  Uncount(mesh, overlay.list);
  overlay.edges.clear();
  overlay.list.clear();
}

void PKEdgeSelection::Uncount(const PolyMeshComponent& mesh, const std::vector<Edge>& removed) {
  const VornEngine::Transform& transform = *mesh.Transform();
  // Goes backwards through the order of counting: A, B, C are taken off as C, B, A. Positions are
  // read from the mesh as it is now, so the ends must still be valid indexes.
  for (auto edge = removed.rbegin(); edge != removed.rend(); ++edge)
    m_anchor.Uncount(transform.TransformPoint(GetPosition(mesh, *edge)), transform.Position());
}

void PKEdgeSelection::Clear() {
  for (const auto& [mesh, overlay] : m_meshes)
    if (overlay->object) VornEngine::Object::Destroy(overlay->object.Get());
  m_meshes.Clear();
  m_anchor.Clear();
}

void PKEdgeSelection::Set(std::span<const std::pair<PolyMeshComponent*, std::span<const Edge>>> lists) {
  // The old overlays are set aside so that a mesh in both the old and the new selection can reuse
  // its object and strips. The lists passed in must not point into the overlays, whose own lists
  // are emptied before Add reads the new one.
  auto taken = m_meshes.TakeAll();
  m_anchor.Clear();
  for (const auto& [mesh, list] : lists) {
    if (Overlay* overlay = m_meshes.Reenter(taken, *mesh, true)) {
      BuildEdgeMesh(*mesh, *overlay, true);
      SetEdgesColor(*overlay, overlay->list, m_color);
      // Emptied without Uncount, because the anchor was cleared as a whole above.
      overlay->list.clear();
      overlay->edges.clear();
    }
    Add(*mesh, list);
  }
  // What is left belongs to meshes that the new selection does not name.
  for (const auto& [mesh, overlay] : taken)
    if (overlay && overlay->object) VornEngine::Object::Destroy(overlay->object.Get());
}

void PKEdgeSelection::Synchronize(Vector3 centerOfMass, Vector3 lastPosition, Vector3 lastNormal) {
  for (const auto& [key, overlay] : m_meshes) {
    PolyMeshComponent* mesh = key.Get();
    // The entry can outlive its mesh; such a one is skipped.
    if (!mesh) continue;
    BuildEdgeMesh(*mesh, *overlay, true);
    if (overlay->object) overlay->object->Transform()->SetPosition(mesh->Transform()->Position());
  }
  // Last, once each overlay has followed its mesh.
  m_anchor.Synchronize(LastMesh(), centerOfMass, lastPosition, lastNormal);
}

void PKEdgeSelection::TakeAnchor(PolyMeshComponent& mesh, const Edge& edge) {
  // The anchor takes the position and normal in the mesh's own space, along with the mesh, whereas
  // Count is given world points.
  m_anchor.Take(mesh, GetPosition(mesh, edge), GetNormal(mesh, edge));
}

}  // namespace Arbelt::PlykitIntegration
