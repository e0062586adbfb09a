/*
 * Turns taps, materials and stored records into a set of selected mesh edges, and moves, rotates
 * or scales that set while a handle is dragged. The shared state is the overlay component
 * m_edgeSelection: the selecting methods change it and return a record of the change, and the
 * handle methods read their edges from it. Picked edges are widened by their coincident copies
 * before they enter the overlay. A drag runs as BeginRotate or BeginScale, then repeated Rotate or
 * Scale, then the matching end, all sharing m_handles.
 */
#include "mesh_editors/PKEdgeEditor.h"

#include <algorithm>
#include <unordered_set>

#include "mesh/PKUtility.h"
#include "mesh/model/PKMesh.h"
#include "mesh/model/PlykitMeshOperationsExt.h"
#include "mesh_editors/EditorSteps.h"
#include "mesh_editors/LiveLists.h"
#include "mesh_editors/MeshOrder.h"
#include "mesh_editors/base/IMeshEditorExt.h"
#include "platform/engine/Transform.h"

namespace Arbelt::PlykitIntegration {

using Plykit::Edge;
using Plykit::PolyMeshComponent;
using VornEngine::Quaternion;
using VornEngine::Vector3;
using EdgeHandles = ElementHandles<PKEdgeSelection>;

namespace {

// The edges the mesh's faces still have. A state restored under a selection made on another topology (an undo right
// after an extrude) must neither light nor read edges the restored mesh no longer has.
std::vector<Edge> StillInMesh(const Plykit::PolyMesh& mesh, const std::vector<Edge>& edges) {
  // Built once for all lookups, so the faces are walked a single time however many edges are
  // tested. The result keeps the order of the edges passed in.
  std::unordered_set<Edge, Plykit::EdgeHash> present;
  for (const auto& face : mesh.Faces())
    for (const Edge& edge : face->Edges()) present.insert(edge);
  std::vector<Edge> kept;
  for (const Edge& edge : edges)
    if (present.count(edge)) kept.push_back(edge);
  return kept;
}

constexpr float kPickDistance = 80;

// A destroyed object and an object without a poly mesh both give null, so callers have one case to
// test.
PolyMeshComponent* PolyMeshOf(const MeshSelection::Object& object) {
  VornEngine::SceneObject* live = object.Get();
  return live ? live->GetComponent<PolyMeshComponent>() : nullptr;
}

// Each call makes a new list, so replacing or editing a record's list never reaches the overlay's
// own edges.
MeshSelection::EdgeList ListOf(std::vector<Edge> edges) {
  return std::make_shared<std::vector<Edge>>(std::move(edges));
}

}  // namespace

// ---- Life ----

void PKEdgeEditor::OnCreate() { m_edgeSelection = SceneObject()->AddComponent<PKEdgeSelection>(); }

// The overlay is a separate component that OnCreate added to this object, so it would stay behind
// if only the editor were destroyed. Get() covers the case where it is already gone.
void PKEdgeEditor::OnDestroy() {
  if (PKEdgeSelection* overlay = m_edgeSelection.Get()) VornEngine::Object::Destroy(overlay);
}

// ---- Handle placement ----

bool PKEdgeEditor::HasSelection() const { return m_edgeSelection && m_edgeSelection->EdgesCount() > 0; }

Vector3 PKEdgeEditor::Position() { return EdgeHandles::Position(m_edgeSelection.Get(), CenterMode()); }

Vector3 PKEdgeEditor::Normal() { return EdgeHandles::Normal(m_edgeSelection.Get(), GlobalMode()); }

VornEngine::SceneObject* PKEdgeEditor::Target() { return EdgeHandles::Target(m_edgeSelection.Get()); }

Quaternion PKEdgeEditor::Rotation() {
  const int count = m_edgeSelection ? m_edgeSelection->EdgesCount() : 0;
  return EdgeHandles::Rotation(*this, m_edgeSelection.Get(), count, false);
}

// Without an overlay OrderedMeshes is empty, so the dereferences in the loop are not reached. An
// end shared by two edges is added twice, which leaves a box unchanged.
Vector3 PKEdgeEditor::GetBounds() {
  EditorSteps::UnrotatedBounds bounds;
  for (PolyMeshComponent* mesh : OrderedMeshes())
    for (const Edge& edge : *m_edgeSelection->GetEdges(*mesh)) {
      bounds.Add(*mesh, edge.a);
      bounds.Add(*mesh, edge.b);
    }
  return bounds.Size();
}

// ---- Selection ----

std::vector<Edge> PKEdgeEditor::Widened(PolyMeshComponent& mesh, std::span<const Edge> edges) {
  // Dereferences the overlay without a test, so callers must have checked it first.
  return m_edgeSelection->GetCoincidentEdges(mesh, edges);
}

// Has three outcomes once an edge is hit: an unselected edge joins (replacing the rest without
// shift), a selected edge leaves with shift, and a selected edge without shift becomes the only
// one left. When nothing is hit it returns null and the overlay stays untouched.
IMeshEditor::Selection PKEdgeEditor::Select(VornEngine::Camera* camera, Vector3 pointer, bool shift, bool,
                                            bool depthTest) {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!camera || !overlay) return nullptr;
  const std::vector<VornEngine::SceneObject*> objects = EditorSteps::PickObjectsAround(*camera, pointer, depthTest);
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>> refs(objects.begin(), objects.end());
  const auto picked = PKUtility::PickEdge(*camera, pointer, kPickDistance, refs, depthTest);
  if (!picked || !picked->mesh) return nullptr;
  PolyMeshComponent& mesh = *picked->mesh;
  VornEngine::SceneObject* object = mesh.SceneObject();
  // The group enters or leaves as a whole, though the test below looks only at the picked edge.
  const std::vector<Edge> group = Widened(mesh, std::vector<Edge>{picked->edge});

  if (!overlay->IsSelected(mesh, picked->edge)) {
    // ReadSelection must run before Clear, as it copies the lists out of the overlay. With A and B
    // selected, a plain tap on C records A and B as unselected and C with its copies as selected;
    // with shift the record starts empty and holds only the group of C.
    Selection record = shift ? std::make_shared<MeshSelection>() : ReadSelection();
    if (!shift) overlay->Clear();
    overlay->Add(mesh, group);
    record->SelectedEdges.Set(object, ListOf(group));
    return record;
  }
  if (shift) {
    overlay->Remove(mesh, &group);
    auto record = std::make_shared<MeshSelection>();
    record->UnselectedEdges.Set(object, ListOf(group));
    return record;
  }
  // Reduce to the tapped edge: the others are listed as unselected, even when it was all there was.
  Selection record = ReadSelection();
  // ReadSelection listed the tapped group as unselected too, so it is taken out here, or the
  // record would hold it on both sides. With A, B and C selected and a tap on B, A and C stay
  // listed as unselected and B is listed as selected. Lists of other meshes remain whole, since
  // those edges all go.
  if (auto* previous = record->UnselectedEdges.Find(object)) {
    std::vector<Edge> others;
    for (const Edge& edge : **previous)
      if (std::find(group.begin(), group.end(), edge) == group.end()) others.push_back(edge);
    *previous = ListOf(std::move(others));
  }
  record->SelectedEdges.Set(object, ListOf(group));
  overlay->Clear();
  overlay->Add(mesh, group);
  return record;
}

// The record holds only edges that this call really adds, so reversing it leaves alone what was
// selected before. If the widened list has five edges and two are already selected, three are
// added and recorded. Returns null when nothing new was found.
IMeshEditor::Selection PKEdgeEditor::Select(const VornEngine::Material* material) {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay) return nullptr;
  Selection record = IMeshEditorExt::Select(material)->ToEdges(false, false);
  // Objects left without edges are noted here and removed after the loop, so the container is not
  // changed while it is being iterated.
  std::vector<MeshSelection::Object> emptied;
  for (const auto& [object, list] : record->SelectedEdges) {
    PolyMeshComponent* mesh = PolyMeshOf(object);
    std::vector<Edge> edges = mesh ? Widened(*mesh, *list) : std::vector<Edge>{};
    // Runs backwards so that an erase shifts only positions already visited. The signed counter
    // starts at -1 for an empty list, which also keeps a null mesh from being dereferenced, as its
    // list is empty.
    for (int i = static_cast<int>(edges.size()) - 1; i >= 0; --i)
      if (overlay->IsSelected(*mesh, edges[static_cast<std::size_t>(i)])) edges.erase(edges.begin() + i);
    if (edges.empty()) {
      emptied.push_back(object);
      continue;
    }
    overlay->Add(*mesh, edges);
    *list = std::move(edges);  // the record is our own, just converted
  }
  for (const auto& object : emptied) record->SelectedEdges.Remove(object);
  return record->SelectedEdges.empty() ? nullptr : record;
}

// Mirrors the material selection: of the widened edges only those now selected are removed and
// recorded, so the record never claims an edge that was not selected.
IMeshEditor::Selection PKEdgeEditor::Unselect(const VornEngine::Material* material) {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay) return nullptr;
  Selection record = IMeshEditorExt::Select(material)->ToEdges(true, false);
  std::vector<MeshSelection::Object> emptied;
  for (const auto& [object, list] : record->UnselectedEdges) {
    PolyMeshComponent* mesh = PolyMeshOf(object);
    std::vector<Edge> edges;
    if (mesh)
      for (const Edge& edge : Widened(*mesh, *list))
        if (overlay->IsSelected(*mesh, edge)) edges.push_back(edge);
    if (edges.empty()) {
      emptied.push_back(object);
      continue;
    }
    overlay->Remove(*mesh, &edges);
    *list = std::move(edges);  // the record is our own, just converted
  }
  for (const auto& object : emptied) record->UnselectedEdges.Remove(object);
  return record->UnselectedEdges.empty() ? nullptr : record;
}

// A null selection sets an empty overlay, so it deselects everything instead of being ignored.
void PKEdgeEditor::SetSelection(const Selection& selection) {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay) return;
  // The meshes selected before and after keep their overlays: only the strips that change colour are written.
  const Selection edges = selection ? selection->ToEdges(false, false) : nullptr;
  if (edges)
    overlay->Set(LiveLists(edges->SelectedEdges));
  else
    overlay->Set({});
}

// Copies the lists, so the record keeps its edges when the overlay changes later. Gives null
// rather than an empty record, unlike ReadSelection.
IMeshEditor::Selection PKEdgeEditor::GetSelection() {
  if (!m_edgeSelection) return nullptr;
  auto record = std::make_shared<MeshSelection>();
  for (PolyMeshComponent* mesh : m_edgeSelection->Meshes())
    if (mesh->SceneObject())
      record->SelectedEdges.Set(mesh->SceneObject(), ListOf(*m_edgeSelection->GetEdges(*mesh)));
  return record->SelectedEdges.empty() ? nullptr : record;
}

// The record has to be read before the overlay is cleared, and is then inverted so that it
// describes edges leaving the selection.
IMeshEditor::Selection PKEdgeEditor::ClearSelection() {
  Selection record = GetSelection();
  if (m_edgeSelection) m_edgeSelection->Clear();
  if (record) record->Invert();
  return record;
}

// Never returns null, even with nothing selected; the tap selection writes into the result without
// testing it.
IMeshEditor::Selection PKEdgeEditor::ReadSelection() const {
  auto record = std::make_shared<MeshSelection>();
  for (PolyMeshComponent* mesh : OrderedMeshes())
    record->UnselectedEdges.Set(mesh->SceneObject(), ListOf(*m_edgeSelection->GetEdges(*mesh)));
  return record;
}

// Compares counts, not the edges themselves, and only on meshes in the overlay. One mesh with 11
// of 12 edges selected makes the whole answer false.
bool PKEdgeEditor::HasAllConnectedSelected() {
  if (!m_edgeSelection || m_edgeSelection->MeshesCount() == 0) return false;
  for (PolyMeshComponent* mesh : m_edgeSelection->Meshes())
    if (m_edgeSelection->GetEdgesCount(*mesh) != mesh->Mesh().EdgeCount()) return false;
  return true;
}

std::shared_ptr<MeshEditorState> PKEdgeEditor::GetState(bool recordUV) {
  return EditorSteps::StatesOf(OrderedMeshes(), recordUV);
}

void PKEdgeEditor::SetState(const std::shared_ptr<MeshEditorState>& state) {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay || !state) return;
  for (const auto& [object, meshState] : state->State) {
    PolyMeshComponent* mesh = PolyMeshOf(object);
    // An object that is gone, or has no stored state, is passed over and the others are still
    // restored.
    if (!mesh || !meshState) continue;
    const std::vector<Edge>* selected = overlay->GetEdges(*mesh);
    // Widened and removed before the rebuild, while the edge indexes still belong to the mesh they
    // were selected on. After it the same indexes may name other edges or none, which is why they
    // are filtered before being added back.
    const std::vector<Edge> removed = selected ? Widened(*mesh, *selected) : std::vector<Edge>{};
    if (!removed.empty()) overlay->Remove(*mesh, &removed);
    PlykitMeshOperationsExt::Rebuild(*mesh, meshState->Positions, meshState->ToFaces(), meshState->Textures,
                                     meshState->MeshPosition, meshState->MeshRotation, meshState->MeshScale);
    if (!removed.empty()) overlay->Add(*mesh, StillInMesh(mesh->Mesh(), removed));
  }
}

// ---- Handle drags ----

void PKEdgeEditor::EndMove() {
  if (m_edgeSelection) EdgeHandles::RefreshColliders(*m_edgeSelection);
}

// The offset is measured from the current position on each call: with the handle at x = 1 and a
// target at x = 3 the ends move by 2. Distinct ends matter because edges (1,2) and (2,3) share
// vertex 2, which must not be moved twice.
void PKEdgeEditor::MoveTo(Vector3 target) {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay) return;
  EdgeHandles::Move(*overlay, target - Position(), [overlay](PolyMeshComponent& mesh) {
    return EditorSteps::DistinctEnds(*overlay->GetEdges(mesh));
  });
}

// Has to come before Rotate or Scale, which work through the m_handles set up here. The ends of
// the coincident copies are included, so that neighbouring faces turn along with the selected
// edges.
void PKEdgeEditor::BeginRotate(Quaternion initialRotation) {
  if (!m_edgeSelection) return;
  m_handles.Begin(*m_edgeSelection, initialRotation, [this](PolyMeshComponent& mesh) {
    return EditorSteps::DistinctEnds(Widened(mesh, *m_edgeSelection->GetEdges(mesh)));
  });
}

void PKEdgeEditor::Rotate(Quaternion rotation) {
  if (m_edgeSelection) m_handles.Rotate(*m_edgeSelection, Position(), rotation);
}

void PKEdgeEditor::EndRotate() {
  if (m_edgeSelection) m_handles.End(*m_edgeSelection);
}

void PKEdgeEditor::RotateTool(Quaternion rotation) { EditorSteps::RunRotateTool(*this, rotation); }

// Scaling shares the begin and end steps of a rotation and starts from no rotation.
void PKEdgeEditor::BeginScale() { BeginRotate(Quaternion::identity); }

void PKEdgeEditor::Scale(Vector3 scale, Quaternion rotation) {
  if (m_edgeSelection) m_handles.Scale(*m_edgeSelection, Position(), scale, rotation);
}

void PKEdgeEditor::EndScale() { EndRotate(); }

void PKEdgeEditor::ScaleTool(Vector3 scale, Quaternion rotation) {
  EditorSteps::RunScaleTool(*this, scale, rotation);
}

// ---- Helpers ----

std::vector<PolyMeshComponent*> PKEdgeEditor::OrderedMeshes() const {
  // An empty list without an overlay lets callers loop and dereference m_edgeSelection inside the
  // loop with no test of their own.
  if (!m_edgeSelection) return {};
  return LastMeshLast(m_edgeSelection->Meshes(), m_edgeSelection->LastMesh());
}

}  // namespace Arbelt::PlykitIntegration
