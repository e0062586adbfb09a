/*
 * Keeps the selected vertices of one or more meshes and shows them as coloured dots, with an edge
 * wire, on top of each mesh. Every mesh held has an overlay with its indexes, its dot mesh and its
 * wire; Add and Remove change the indexes, repaint the affected dots and keep the shared anchor on
 * the latest vertex. Synchronize follows moved geometry by rewriting only the dots that changed,
 * as long as the dot mesh is at the version last recorded. When the vertex count differs, the dots
 * are built anew and the selection is painted again. Hovering only recolours a dot and never
 * alters the selection.
 */
#include "mesh_editors/PKVertexSelection.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "mesh/PKBuiltinMaterials.h"
#include "mesh/PKUtility.h"
#include "mesh_editors/FiniteBox.h"
#include "mesh_editors/OverlayObject.h"
#include "platform/engine/Exceptions.h"
#include "platform/plykit/MeshQueries.h"

namespace Arbelt::PlykitIntegration {

using Plykit::PolyMeshComponent;
using VornEngine::Vector3;

namespace {

bool Has(const PolyMeshComponent& mesh, int index) { return index >= 0 && index < mesh.Mesh().VertexCount(); }

// A vertex the mesh no longer has (its topology changed under the selection) counts at the object's origin.
Vector3 WorldPosition(const PolyMeshComponent& mesh, int index) {
  const VornEngine::Transform& transform = *mesh.Transform();
  if (!Has(mesh, index)) return transform.Position();
  return transform.TransformPoint(mesh.Mesh().Positions()[static_cast<std::size_t>(index)]);
}

// One dot per vertex with geometry shaders, else a four-corner quad.
std::size_t CornersPerDot() { return PKBuiltinMaterials::geometryShadersSupported() ? 1 : 4; }

}  // namespace

// ---- Life ----

void PKVertexSelection::OnCreate() {
  m_editor = SceneObject()->GetComponent<PKBaseEditor>();
  // The material has to be this selection's own copy, because OnDestroy destroys it and the
  // built-in points material is shared.
  m_material = OverlayObject::CopyMaterial(*PKBuiltinMaterials::PointsMaterial(), m_zTest, m_scale);
  m_material->SetFloat("_WiggleX", m_wiggleX);
  m_material->SetFloat("_WiggleY", m_wiggleY);
  // The setting is cut to a whole number, so 1.7 is passed as 1 and 0.4 as 0.
  m_material->SetFloat("_HandleZWrite", std::trunc(m_zWrite));
  m_material->SetFloat("_FadeLength", OverlayObject::kDotFadeLength);
}

// The dots go with the wires: they would stay on the meshes, drawn with a destroyed material.
void PKVertexSelection::OnDestroy() {
  if (m_material) VornEngine::Object::Destroy(m_material.Get());
  for (const auto& [mesh, overlay] : m_meshes) DestroyOverlay(*overlay);
  m_meshes.Clear();
}

// ---- Queries ----

Vector3 PKVertexSelection::LastPosition() const { return m_anchor.Position(LastMesh()); }

Vector3 PKVertexSelection::LastPositionLocal() const { return m_anchor.LocalPosition(LastMesh()); }

Vector3 PKVertexSelection::LastNormal() const { return m_anchor.Normal(LastMesh()); }

bool PKVertexSelection::IsGeometryShadersSupported() { return PKBuiltinMaterials::geometryShadersSupported(); }

bool PKVertexSelection::IsSelected(const PolyMeshComponent& mesh, int index) const {
  const Overlay* overlay = Find(mesh);
  // The set and the list hold the same indexes: the set answers membership quickly, the list keeps
  // the order of selection. Every change has to touch both.
  return overlay && overlay->indexes.count(index) != 0;
}

const std::vector<int>* PKVertexSelection::GetVertices(const PolyMeshComponent& mesh) const {
  const Overlay* overlay = Find(mesh);
  // The pointer leads to the live list, so it follows later changes and dies with the overlay.
  // Copy the list before calling Add, Remove, Clear or Set. A mesh not held gives null, while one
  // entered without vertices gives an empty list.
  return overlay ? &overlay->list : nullptr;
}

int PKVertexSelection::GetVerticesCount(const PolyMeshComponent& mesh) const {
  const Overlay* overlay = Find(mesh);
  // A mesh not held is an error here, whereas GetVertices answers null for it.
  if (!overlay) throw VornEngine::KeyNotFoundException("The mesh has no selected vertices.");
  return static_cast<int>(overlay->list.size());
}

// ---- Overlays ----

std::shared_ptr<PKVertexSelection::Overlay> PKVertexSelection::MakeOverlay(PolyMeshComponent& mesh) {
  auto overlay = std::make_shared<Overlay>();
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Vertices");
  object->SetHideFlags(VornEngine::HideFlags::NotSaved);
  object->SetLayer(m_editor ? m_editor->GraphicsLayer() : 0);
  overlay->object = object;
  overlay->filter = OverlayObject::AttachMesh(*object, m_material.Get());
  // The list is still empty at this point, so all dots come out plain; Add paints the selected
  // ones once the overlay is entered.
  BuildDotMesh(mesh, *overlay, false);
  object->Transform()->SetParent(mesh.Transform(), false);
  return overlay;
}

// A positions-only build of a mesh whose vertex count changed would write arrays of another length than the dots'
// colours: it is made in full instead, with the selection painted again.
void PKVertexSelection::BuildDotMesh(const PolyMeshComponent& mesh, Overlay& overlay, bool positionsOnly) {
  VornEngine::Mesh* target = overlay.filter ? overlay.filter->SharedMesh() : nullptr;
  if (!target) return;
  const Plykit::PolyMesh& poly = mesh.Mesh();
  if (positionsOnly && poly.VertexCount() == overlay.vertexCount) {
    // The cheapest way is tried first. If MoveDots declines, all positions are written and the new
    // state is remembered, so that the next call can go back to moving single dots.
    if (MoveDots(poly, overlay, *target)) return;
    PKUtility::BuildVertexMesh(poly.Positions(), m_color, *target, nullptr);
    Remember(poly, overlay, *target);
    return;
  }
  PKUtility::BuildVertexMesh(poly.Positions(), m_color, *target);
  PKUtility::SetNeighbourOffsets(poly, *target);
  // This is the count the dots were made for. Paint and the positions-only path compare it with
  // the mesh to learn that a full build is due, so it must be set with each full build.
  overlay.vertexCount = poly.VertexCount();
  Remember(poly, overlay, *target);
  if (!overlay.list.empty()) Recolor(mesh, overlay, overlay.list, m_selectedColor);
}

void PKVertexSelection::Remember(const Plykit::PolyMesh& mesh, Overlay& overlay, const VornEngine::Mesh& target) {
  // Records what MoveDots compares against next time: a copy of the positions, the corner count
  // and the version. It has to run after the target was written, or the stored version would
  // already be out of date. The box is marked unmeasured because it belonged to the earlier
  // positions.
  overlay.read = mesh.Positions();
  overlay.boxMeasured = false;
  overlay.corners = static_cast<std::size_t>(target.VertexCount());
  overlay.targetVersion = target.Version();
}

// Writes only the dots whose vertex moved. True means the dots are up to date, also when nothing
// had moved; false means nothing was written and the caller must write them all.
bool PKVertexSelection::MoveDots(const Plykit::PolyMesh& mesh, Overlay& overlay, VornEngine::Mesh& target) {
  const std::vector<Vector3>& positions = mesh.Positions();
  const std::size_t perDot = CornersPerDot();
  // Another version means the target was written elsewhere, so the remembered positions no longer
  // tell what it holds. The size checks keep the loop below within both position arrays.
  if (target.Version() != overlay.targetVersion || overlay.read.size() != positions.size() ||
      overlay.corners != static_cast<std::size_t>(target.VertexCount()) || overlay.corners > positions.size() * perDot)
    return false;
  // Dots are drawn for the first vertices only when there are too many for the index format.
  const std::size_t drawn = overlay.corners / perDot;
  std::vector<int> moved;
  std::vector<Vector3> movedTo;
  for (std::size_t v = 0; v < drawn; ++v) {
    // The comparison is by bytes, so a NaN that stays the same does not count as a move on every
    // call, as it would with the equality operator. A change from 0 to -0 does count, which costs
    // one needless write.
    if (std::memcmp(&positions[v], &overlay.read[v], sizeof(Vector3)) == 0) continue;
    // Once Move reports false, the box is not updated any further in this pass and is measured
    // again below. The old position must be passed before the next line overwrites it.
    if (overlay.boxMeasured) overlay.boxMeasured = overlay.box.Move(overlay.read[v], positions[v]);
    overlay.read[v] = positions[v];
    // All corners of a dot carry the vertex's position: vertex 3 with four corners writes corners
    // 12 to 15.
    for (std::size_t c = v * perDot; c < (v + 1) * perDot; ++c) {
      moved.push_back(static_cast<int>(c));
      movedTo.push_back(positions[v]);
    }
  }
  if (moved.empty()) return true;
  VornEngine::VertexUpdate update;
  update.packed = true;
  update.positions = &movedTo;
  target.UpdateVertices(moved, update);
  // The box a whole write works out: of the finite corners, which are the drawn vertices' positions; measured
  // whole only when a moved dot left a side of it.
  if (!overlay.boxMeasured) {
    overlay.box = FiniteBox();
    for (std::size_t v = 0; v < drawn; ++v) overlay.box.Add(positions[v]);
    overlay.boxMeasured = true;
  }
  target.SetBounds(overlay.box.Bounds());
  // The version is read after the last write, so that these changes of our own are not taken for
  // someone else's on the next call.
  overlay.targetVersion = target.Version();
  return true;
}

void PKVertexSelection::Paint(const PolyMeshComponent& mesh, Overlay& overlay, std::span<const int> indexes,
                              VornEngine::Color color) {
  // A full build paints the stored selection first, and the requested colour goes on afterwards.
  // That order lets Remove paint dots plain while they are still in the list.
  if (mesh.Mesh().VertexCount() != overlay.vertexCount) BuildDotMesh(mesh, overlay, false);
  Recolor(mesh, overlay, indexes, color);
}

void PKVertexSelection::Recolor(const PolyMeshComponent& mesh, Overlay& overlay, std::span<const int> indexes,
                                VornEngine::Color color) {
  VornEngine::Mesh* target = overlay.filter ? overlay.filter->SharedMesh() : nullptr;
  if (!target) return;
  std::vector<int> present;
  present.reserve(indexes.size());
  // Indexes left over from an earlier topology are dropped here, before they are used to look up
  // coincident vertices.
  for (int index : indexes)
    if (Has(mesh, index)) present.push_back(index);
  if (present.empty()) return;
  // A target whose colours someone else took away is built again, which paints the selection, before the painting.
  const auto colored = [&] { return target->ColorData().size() == static_cast<std::size_t>(target->VertexCount()); };
  if (!colored()) BuildDotMesh(mesh, overlay, false);
  if (!colored()) return;
  const auto cornerCount = static_cast<std::size_t>(target->VertexCount());
  const std::size_t corners = CornersPerDot();
  std::vector<int> painted;
  // Coincident vertices are painted together, since their dots lie on top of one another and a
  // plain one could hide the coloured one.
  for (int vertex : Plykit::Coincident(mesh.Mesh(), present)) {
    const std::size_t first = static_cast<std::size_t>(vertex) * corners;
    // Vertices past the last drawn dot have no corners to paint. With 400 corners and four per
    // dot, vertex 100 would need corners 400 to 403 and is skipped.
    if (first + corners > cornerCount) continue;
    for (std::size_t c = first; c < first + corners; ++c) painted.push_back(static_cast<int>(c));
  }
  // Only the painted corners are written (and uploaded); the positions stay as MoveDots last saw them. A dot in
  // any colour but the plain one (a selected vertex) stays whole where crowded dots fade: its tangent's w says so.
  const bool inStep = target->Version() == overlay.targetVersion;
  const std::vector<VornEngine::Color> colors(painted.size(), color);
  VornEngine::VertexUpdate update;
  update.packed = true;
  update.colors = &colors;
  std::vector<VornEngine::Vector4> tangents;
  const std::vector<VornEngine::Vector4>& offsets = target->TangentData();
  // Tangents are written only if the target has one for each corner. Just w changes, and x, y and
  // z are copied from the present value.
  if (offsets.size() == cornerCount) {
    tangents.reserve(painted.size());
    for (int corner : painted) {
      VornEngine::Vector4 tangent = offsets[static_cast<std::size_t>(corner)];
      tangent.w = color == m_color ? 1.0f : 0.0f;
      tangents.push_back(tangent);
    }
    update.tangents = &tangents;
  }
  target->UpdateVertices(painted, update);
  if (inStep) overlay.targetVersion = target->Version();
}

void PKVertexSelection::DestroyOverlay(Overlay& overlay) {
  // The wire's whole scene object goes, not just the component, as it is separate from the object
  // that carries the dots.
  if (overlay.wire) VornEngine::Object::Destroy(overlay.wire->SceneObject());
  OverlayObject::DestroyOwned(overlay.filter.Get(), nullptr);
  if (overlay.object) VornEngine::Object::Destroy(overlay.object.Get());
}

// ---- Changes ----

void PKVertexSelection::Add(PolyMeshComponent& mesh, std::span<const int> indexes) {
  Overlay* overlay = Find(mesh);
  VornEngine::Ref<PKEdgeShower> wire;
  if (overlay) wire = overlay->wire;
  // A wire that still exists is kept; a missing one is made anew. This and the entering below
  // happen even for an empty list, which is how a mesh can be held with nothing selected.
  if (!wire) wire = PKEdgeShower::CreateInstance(mesh.SceneObject(), false);
  if (!overlay) overlay = &m_meshes.Enter(mesh, MakeOverlay(mesh), false);
  overlay->wire = wire;

  std::vector<int> added;
  // The insert doubles as the test for duplicates. With 4 already selected, {4, 7, 7, -1} adds
  // only 7, so an index appears in the list, and is counted by the anchor, once.
  for (int index : indexes)
    if (Has(mesh, index) && overlay->indexes.insert(index).second) added.push_back(index);
  if (added.empty()) return;
  Paint(mesh, *overlay, added, m_selectedColor);
  overlay->list.insert(overlay->list.end(), added.begin(), added.end());
  // The last new vertex becomes the anchor, also when the caller's list ended with one that was
  // already selected.
  TakeAnchor(mesh, added.back());
  for (int index : added) m_anchor.Count(WorldPosition(mesh, index));
}

// Takes the given vertices out of the selection, or all of them when the pointer is null. Once no
// vertex is left, the overlay is destroyed and the mesh is no longer held.
void PKVertexSelection::Remove(PolyMeshComponent& mesh, const std::vector<int>* indexes) {
  Overlay* overlay = Find(mesh);
  if (!overlay) return;
  if (indexes) {
    std::vector<int> removed;
    // Only indexes that really were selected are collected, so the anchor is never uncounted for a
    // vertex it had not counted.
    for (int index : *indexes)
      if (overlay->indexes.erase(index)) removed.push_back(index);
    Paint(mesh, *overlay, removed, m_color);
    const std::unordered_set<int> gone(removed.begin(), removed.end());
    std::erase_if(overlay->list, [&](int index) { return gone.count(index) != 0; });
    Uncount(mesh, removed);
  } else {
    // The list is uncounted before it is cleared, as it is the record of what to take off. No
    // repainting is needed here because the dots are destroyed below.
    Uncount(mesh, overlay->list);
    overlay->indexes.clear();
    overlay->list.clear();
  }

  if (!overlay->indexes.empty()) {
    // The anchor falls back to the newest vertex that is left: after 5 is removed from {3, 8, 5},
    // it is 8.
    TakeAnchor(mesh, overlay->list.back());
    return;
  }
  DestroyOverlay(*overlay);
  m_meshes.Leave(mesh);
  // The mesh has to leave first, so that LastMesh names one that is still held. The anchor then
  // moves to that mesh's newest vertex, and is reset when no mesh remains.
  PolyMeshComponent* last = LastMesh();
  const Overlay* lastOverlay = last ? Find(*last) : nullptr;
  if (lastOverlay && !lastOverlay->list.empty()) {
    TakeAnchor(*last, lastOverlay->list.back());
  } else if (!last) {
    m_anchor.Reset();
  }
}

void PKVertexSelection::Uncount(const PolyMeshComponent& mesh, std::span<const int> removed) {
  for (auto index = removed.rbegin(); index != removed.rend(); ++index)
    m_anchor.Uncount(WorldPosition(mesh, *index), mesh.Transform()->Position());
}

void PKVertexSelection::Clear() {
  for (const auto& [mesh, overlay] : m_meshes) DestroyOverlay(*overlay);
  m_meshes.Clear();
  m_anchor.Clear();
}

void PKVertexSelection::Set(std::span<const std::pair<PolyMeshComponent*, std::span<const int>>> lists) {
  // The overlays are taken aside and not destroyed, so meshes that appear in the new lists can
  // reuse their objects, dots and wires.
  auto taken = m_meshes.TakeAll();
  m_anchor.Clear();
  for (const auto& [mesh, list] : lists) {
    if (Overlay* overlay = m_meshes.Reenter(taken, *mesh, false)) {
      // The dots Clear would have thrown away as they are now: the old selection and the hovered dot grey again.
      std::vector<int> grey = std::move(overlay->list);
      if (m_hoveredMesh.Get() == mesh && m_hoveredIndex >= 0) grey.push_back(m_hoveredIndex);
      // List and set are emptied before the dots are brought up to date, as a full build would
      // otherwise paint the old selection again.
      overlay->list.clear();
      overlay->indexes.clear();
      BuildDotMesh(*mesh, *overlay, true);
      Paint(*mesh, *overlay, grey, m_color);
      if (overlay->wire) overlay->wire->Synchronize(true);
    }
    Add(*mesh, list);
  }
  // What remains here belongs to meshes that are not in the new lists; entries without an overlay
  // are passed over.
  for (const auto& [mesh, overlay] : taken)
    if (overlay) DestroyOverlay(*overlay);
}

void PKVertexSelection::Hover(PolyMeshComponent& mesh, int index) {
  // The dot hovered before gets its colour back first, so no more than one dot wears the hover
  // colour through this method.
  Leave();
  Overlay* overlay = Find(mesh);
  if (!overlay) return;
  m_hoveredMesh = &mesh;
  m_hoveredIndex = index;
  const int one[] = {index};
  // A selected vertex keeps its selected colour under the pointer, and only an unselected one
  // shows the hover colour.
  Paint(mesh, *overlay, one, IsSelected(mesh, index) ? m_selectedColor : m_hoverColor);
}

void PKVertexSelection::Leave() {
  if (m_hoveredIndex < 0) return;
  PolyMeshComponent* mesh = m_hoveredMesh.Get();
  Overlay* overlay = mesh ? Find(*mesh) : nullptr;
  if (!overlay) return;
  const int one[] = {m_hoveredIndex};
  // The colour is decided now and not remembered from Hover, since the vertex may have been
  // selected or deselected in between.
  Paint(*mesh, *overlay, one, IsSelected(*mesh, m_hoveredIndex) ? m_selectedColor : m_color);
  m_hoveredIndex = -1;
  m_hoveredMesh = nullptr;
}

void PKVertexSelection::Synchronize(Vector3 centerOfMass, Vector3 lastPosition, Vector3 lastNormal) {
  for (const auto& [key, overlay] : m_meshes) {
    PolyMeshComponent* mesh = key.Get();
    // The key no longer resolves once its mesh is destroyed, and such an entry is skipped.
    if (!mesh) continue;
    BuildDotMesh(*mesh, *overlay, true);
    if (overlay->object) overlay->object->Transform()->SetPosition(mesh->Transform()->Position());
    if (overlay->wire) overlay->wire->Synchronize(true);
  }
  m_anchor.Synchronize(LastMesh(), centerOfMass, lastPosition, lastNormal);
}

// ---- Anchor ----

void PKVertexSelection::TakeAnchor(const PolyMeshComponent& mesh, int index) {
  const Plykit::PolyMesh& poly = mesh.Mesh();
  // A negative index turns into a very large unsigned number, so the single comparison with the
  // size of the normals rejects it too. Normals are tested apart from positions because there may
  // be fewer of them; whatever is absent is passed as zero.
  const auto at = static_cast<std::size_t>(index);
  m_anchor.Take(mesh, Has(mesh, index) ? poly.Positions()[at] : Vector3::zero,
                at < poly.Normals().size() ? poly.Normals()[at] : Vector3::zero);
}

}  // namespace Arbelt::PlykitIntegration
