/*
 * Turns taps, rectangles, materials and mesh indexes into changes of the selected vertices, and
 * handle drags into movement of those vertices. The overlay component holds the selection itself,
 * and nearly every method takes its pointer first and gives up with a neutral result when it is
 * gone. Selecting methods update the overlay and return a record of what was added and removed, or
 * null where there is nothing to report. A record of the old selection has to be read before the
 * overlay is cleared, because it is built from the overlay's current lists. Drags run as begin,
 * any number of steps, then end, and share the state captured in m_handles.
 */
#include "mesh_editors/PKVertexEditor.h"

#include <algorithm>
#include <unordered_set>

#include "mesh/PKUtility.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/EditorSteps.h"
#include "mesh_editors/LiveLists.h"
#include "mesh_editors/base/IMeshEditorExt.h"
#include "platform/engine/Transform.h"
#include "platform/plykit/MeshQueries.h"

namespace Arbelt::PlykitIntegration {

using Plykit::PolyMeshComponent;
using VornEngine::Quaternion;
using VornEngine::Vector3;
using VertexHandles = ElementHandles<PKVertexSelection>;

namespace {

constexpr float kPickDistance = 80;

// Null when the object is gone or carries no poly mesh; the material methods then treat its vertex
// list as empty and drop the entry.
PolyMeshComponent* PolyMeshOf(const MeshSelection::Object& object) {
  VornEngine::SceneObject* live = object.Get();
  return live ? live->GetComponent<PolyMeshComponent>() : nullptr;
}

// Each call allocates a new list, so a record keeps its own copy and later changes to the overlay
// do not reach it.
MeshSelection::IndexList ListOf(std::vector<int> indexes) {
  return std::make_shared<std::vector<int>>(std::move(indexes));
}

}  // namespace

// Groups {0, 4}, {1} and {} give 0 and 1. The empty group has to be skipped because front() on an
// empty container is undefined.
std::vector<int> PKVertexEditor::FirstOfEachGroup(const Plykit::PolyMesh& mesh) {
  std::vector<int> firsts;
  firsts.reserve(mesh.SharedVertices().size());
  for (const auto& group : mesh.SharedVertices())
    if (!group.empty()) firsts.push_back(group.front());
  return firsts;
}

// ---- Life ----

void PKVertexEditor::OnCreate() { m_vertexSelection = SceneObject()->AddComponent<PKVertexSelection>(); }

void PKVertexEditor::OnDestroy() {
  // OnCreate added the overlay to the same object, so it is taken away together with this editor.
  // The check covers an overlay that is already gone.
  if (PKVertexSelection* overlay = m_vertexSelection.Get()) VornEngine::Object::Destroy(overlay);
}

// ---- Handle placement ----

bool PKVertexEditor::HasSelection() const { return m_vertexSelection && m_vertexSelection->VerticesCount() > 0; }

Vector3 PKVertexEditor::Position() { return VertexHandles::Position(m_vertexSelection.Get(), CenterMode()); }

Vector3 PKVertexEditor::Normal() { return VertexHandles::Normal(m_vertexSelection.Get(), GlobalMode()); }

VornEngine::SceneObject* PKVertexEditor::Target() { return VertexHandles::Target(m_vertexSelection.Get()); }

Quaternion PKVertexEditor::Rotation() {
  // A missing overlay counts as zero selected vertices, so the count is never read through a dead
  // reference.
  const int count = m_vertexSelection ? m_vertexSelection->VerticesCount() : 0;
  return VertexHandles::Rotation(*this, m_vertexSelection.Get(), count, true);
}

Vector3 PKVertexEditor::GetBounds() {
  // One accumulator serves all selected meshes, so the result is the size of a single box around
  // the whole selection, not one box per mesh.
  EditorSteps::UnrotatedBounds bounds;
  if (!m_vertexSelection) return Vector3::zero;
  for (PolyMeshComponent* mesh : m_vertexSelection->Meshes())
    for (int vertex : *m_vertexSelection->GetVertices(*mesh)) bounds.Add(*mesh, vertex);
  return bounds.Size();
}

// ---- Tap, box and material ----

IMeshEditor::Selection PKVertexEditor::Select(VornEngine::Camera* camera, Vector3 pointer, bool shift, bool,
                                              bool depthTest) {
  PKVertexSelection* overlay = m_vertexSelection.Get();
  if (!camera || !overlay) return nullptr;
  const std::vector<VornEngine::SceneObject*> objects = EditorSteps::PickObjectsAround(*camera, pointer, depthTest);
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>> refs(objects.begin(), objects.end());
  // The pick writes its hit into m_selection and reports a miss as infinity. Returning here leaves
  // the overlay untouched.
  if (PKUtility::PickVertex(*camera, pointer, kPickDistance, refs, depthTest, m_selection) ==
      std::numeric_limits<float>::infinity())
    return nullptr;
  PolyMeshComponent* picked = m_selection.mesh.Get();
  if (!picked || m_selection.vertices.empty()) return nullptr;
  const int vertex = m_selection.vertices.front();
  // The index is checked against the current vertex count before it is used to look up its group.
  if (vertex < 0 || vertex >= picked->Mesh().VertexCount()) return nullptr;
  PolyMeshComponent& mesh = *picked;
  VornEngine::SceneObject* object = mesh.SceneObject();
  // A position can be shared by several vertices, one per adjoining face for example. Selecting
  // the whole group keeps them together when a handle moves them.
  const std::vector<int> group = Plykit::Coincident(mesh.Mesh(), std::vector<int>{vertex});

  if (!overlay->IsSelected(mesh, vertex)) {
    // With shift the tap only adds, so the record starts empty. Without it the old selection is
    // replaced, and ReadSelection must run before the Clear below or the record would lose what
    // was unselected.
    Selection record = shift ? std::make_shared<MeshSelection>() : ReadSelection();
    if (!shift) overlay->Clear();
    overlay->Add(mesh, group);
    record->SelectedIndices.Set(object, ListOf(group));
    return record;
  }
  // A shift tap on a selected vertex works as a toggle and removes its whole group; the rest of
  // the selection stays.
  if (shift) {
    overlay->Remove(mesh, &group);
    auto record = std::make_shared<MeshSelection>();
    record->UnselectedIndices.Set(object, ListOf(group));
    return record;
  }
  // Reduce to the tapped position: everything else is listed as unselected, all but the tapped vertex itself.
  Selection record = ReadSelection();
  if (auto* previous = record->UnselectedIndices.Find(object)) {
    // The list is copied, trimmed and put back as a new one, so the shared list is not edited in
    // place.
    std::vector<int> others = **previous;
    std::erase(others, vertex);
    *previous = ListOf(std::move(others));
  }
  record->SelectedIndices.Set(object, ListOf(group));
  overlay->Clear();
  overlay->Add(mesh, group);
  return record;
}

IMeshEditor::Selection PKVertexEditor::Select(VornEngine::Camera* camera, VornEngine::Rect rect,
                                              VornEngine::Rect uiRootRect,
                                              const std::vector<VornEngine::SceneObject*>& objects, bool depthTest,
                                              MeshEditorSelectionMode mode) {
  PKVertexSelection* overlay = m_vertexSelection.Get();
  if (!camera || !overlay) return nullptr;
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>> refs(objects.begin(), objects.end());
  const PickedVertices picked = PKUtility::PickVertices(*camera, rect, uiRootRect, refs, depthTest);
  // Also true for an empty result, so a rectangle that touches nothing returns null before a
  // record is made.
  if (std::all_of(picked.begin(), picked.end(), [](const auto& entry) { return entry.second.empty(); }))
    return nullptr;
  auto record = std::make_shared<MeshSelection>();
  for (const auto& [mesh, groups] : picked) {
    if (!mesh || groups.empty()) continue;
    const Plykit::PolyMesh& poly = mesh->Mesh();
    std::vector<int> members;
    // The picked numbers index the shared-vertex groups, not the vertices. With group 2 holding
    // {5, 9}, a picked 2 contributes vertices 5 and 9. Numbers outside the group table are
    // skipped.
    for (int group : groups)
      if (group >= 0 && static_cast<std::size_t>(group) < poly.SharedVertices().size())
        members.insert(members.end(), poly.SharedVertices()[group].begin(), poly.SharedVertices()[group].end());
    // The split is finished before the overlay changes, so both lists describe the state before
    // the rectangle. In Difference mode, with 1 and 2 selected and 2 and 3 in the rectangle, 2 is
    // removed and 3 added, leaving 1 and 3.
    std::vector<int> selected, unselected;
    for (int vertex : Plykit::Coincident(poly, members))
      (overlay->IsSelected(*mesh, vertex) ? selected : unselected).push_back(vertex);
    const bool add = mode == MeshEditorSelectionMode::Add || mode == MeshEditorSelectionMode::Difference;
    const bool subtract = mode == MeshEditorSelectionMode::Substract || mode == MeshEditorSelectionMode::Difference;
    VornEngine::SceneObject* object = mesh->SceneObject();
    if (subtract && !selected.empty()) {
      // The overlay must read the list before the next line moves it into the record.
      overlay->Remove(*mesh, &selected);
      record->UnselectedIndices.Set(object, ListOf(std::move(selected)));
    }
    if (add && !unselected.empty()) {
      overlay->Add(*mesh, unselected);
      record->SelectedIndices.Set(object, ListOf(std::move(unselected)));
    }
  }
  return record;
}

IMeshEditor::Selection PKVertexEditor::Select(const VornEngine::Material* material) {
  PKVertexSelection* overlay = m_vertexSelection.Get();
  if (!overlay) return nullptr;
  Selection record = IMeshEditorExt::Select(material)->ToVertices(false);
  std::vector<MeshSelection::Object> emptied;
  for (const auto& [object, list] : record->SelectedIndices) {
    PolyMeshComponent* mesh = PolyMeshOf(object);
    std::vector<int> vertices = mesh && list ? *list : std::vector<int>{};
    // Walks backwards because erasing shifts only the entries behind the current one, which have
    // been visited already. When the mesh is null the list is empty, so the loop body never
    // dereferences it.
    for (int i = static_cast<int>(vertices.size()) - 1; i >= 0; --i)
      if (overlay->IsSelected(*mesh, vertices[static_cast<std::size_t>(i)])) vertices.erase(vertices.begin() + i);
    if (vertices.empty()) {
      // Entries to drop are collected and removed after the loop, since removing them here would
      // change the map while it is being iterated.
      emptied.push_back(object);
      continue;
    }
    overlay->Add(*mesh, vertices);
    record->SelectedIndices.Set(object, ListOf(std::move(vertices)));
  }
  for (const auto& object : emptied) record->SelectedIndices.Remove(object);
  // Null tells the caller that the material added no vertex that was not already selected.
  return record->SelectedIndices.empty() ? nullptr : record;
}

IMeshEditor::Selection PKVertexEditor::Unselect(const VornEngine::Material* material) {
  PKVertexSelection* overlay = m_vertexSelection.Get();
  if (!overlay) return nullptr;
  Selection record = IMeshEditorExt::Select(material)->ToVertices(true);
  std::vector<MeshSelection::Object> emptied;
  for (const auto& [object, list] : record->UnselectedIndices) {
    PolyMeshComponent* mesh = PolyMeshOf(object);
    std::vector<int> vertices;
    // Keeps only vertices that are selected now, so the record lists real changes and nothing that
    // was unselected beforehand.
    if (mesh && list)
      for (int vertex : *list)
        if (overlay->IsSelected(*mesh, vertex)) vertices.push_back(vertex);
    if (vertices.empty()) {
      emptied.push_back(object);
      continue;
    }
    overlay->Remove(*mesh, &vertices);
    record->UnselectedIndices.Set(object, ListOf(std::move(vertices)));
  }
  for (const auto& object : emptied) record->UnselectedIndices.Remove(object);
  return record->UnselectedIndices.empty() ? nullptr : record;
}

// ---- Records ----

void PKVertexEditor::SetSelection(const Selection& selection) {
  PKVertexSelection* overlay = m_vertexSelection.Get();
  if (!overlay) return;
  m_selection.Clear();
  // The meshes selected before and after keep their overlays: only the dots that change colour are written.
  const Selection vertices = selection ? selection->ToVertices(false) : nullptr;
  if (vertices)
    overlay->Set(LiveLists(vertices->SelectedIndices));
  else
    overlay->Set({});
}

IMeshEditor::Selection PKVertexEditor::GetSelection() {
  if (!m_vertexSelection || m_vertexSelection->MeshesCount() == 0) return nullptr;
  auto record = std::make_shared<MeshSelection>();
  for (PolyMeshComponent* mesh : m_vertexSelection->Meshes())
    if (mesh->SceneObject())
      record->SelectedIndices.Set(mesh->SceneObject(), ListOf(*m_vertexSelection->GetVertices(*mesh)));
  return record;
}

IMeshEditor::Selection PKVertexEditor::ClearSelection() {
  // Read first, because the overlay has nothing left to report after Clear. The record lists the
  // vertices as selected, so it is inverted below to describe their removal.
  Selection record = GetSelection();
  if (m_vertexSelection) m_vertexSelection->Clear();
  m_selection.Clear();
  if (record) record->Invert();
  return record;
}

// Returns an empty record instead of null when there is no overlay, so the tap code can write into
// the result without a check.
IMeshEditor::Selection PKVertexEditor::ReadSelection() const {
  auto record = std::make_shared<MeshSelection>();
  if (!m_vertexSelection) return record;
  for (PolyMeshComponent* mesh : m_vertexSelection->Meshes())
    record->UnselectedIndices.Set(mesh->SceneObject(), ListOf(*m_vertexSelection->GetVertices(*mesh)));
  return record;
}

// ---- Index and object selection ----

void PKVertexEditor::SelectIndex(std::int32_t mesh, std::int32_t, std::int32_t, std::int32_t index,
                                 bool multiSelect) {
  PKVertexSelection* overlay = m_vertexSelection.Get();
  if (!overlay) return;
  // Taken before any change, so the final loop also rebuilds meshes whose vertices have all been
  // unselected by then.
  const std::vector<PolyMeshComponent*> meshes = overlay->Meshes();
  if (mesh < 0 || mesh >= static_cast<int>(meshes.size())) return;
  PolyMeshComponent& chosen = *meshes[static_cast<std::size_t>(mesh)];
  if (index < 0 || index >= chosen.Mesh().VertexCount()) return;
  const std::vector<int> one{index};
  if (multiSelect) {
    if (overlay->IsSelected(chosen, index)) {
      overlay->Remove(chosen, &one);
    } else {
      overlay->Add(chosen, one);
    }
  } else {
    for (PolyMeshComponent* visited : meshes) {
      // A copy, because Remove changes the selection it came from. The chosen index is spared:
      // with 2, 5 and 8 selected and index 5 chosen, only 2 and 8 are removed.
      std::vector<int> others = *overlay->GetVertices(*visited);
      if (visited == &chosen) std::erase(others, index);
      if (!others.empty()) overlay->Remove(*visited, &others);
    }
    overlay->Add(chosen, one);
  }
  for (PolyMeshComponent* visited : meshes) EditorSteps::Rebuild(*visited);
}

void PKVertexEditor::ModifySelection(VornEngine::SceneObject* object, bool addTrueRemoveFalse,
                                     bool clearSelectionFirst) {
  PKVertexSelection* overlay = m_vertexSelection.Get();
  if (!overlay || !object) return;
  std::vector<PolyMeshComponent*> meshes = overlay->Meshes();
  PolyMeshComponent* own = object->GetComponent<PolyMeshComponent>();
  // Adds the object's own mesh when it is not selected yet; otherwise the loop below would find
  // nothing to select on it. The list is gathered before the optional Clear for the same reason.
  if (own && std::find(meshes.begin(), meshes.end(), own) == meshes.end()) meshes.push_back(own);
  if (clearSelectionFirst) overlay->Clear();
  for (PolyMeshComponent* mesh : meshes) {
    if (mesh->SceneObject() != object) continue;
    if (addTrueRemoveFalse) {
      overlay->Add(*mesh, FirstOfEachGroup(mesh->Mesh()));
      EditorSteps::Rebuild(*mesh);
    } else {
      overlay->Remove(*mesh, nullptr);
    }
  }
}

// Expands each mesh's selected vertices to their full groups and compares the number with the
// vertex count. On a cube with 24 vertices in 8 groups of three, one selected vertex per corner is
// enough, as the 8 expand to 24.
bool PKVertexEditor::HasAllConnectedSelected() {
  if (!m_vertexSelection || m_vertexSelection->MeshesCount() == 0) return false;
  for (PolyMeshComponent* mesh : m_vertexSelection->Meshes())
    if (static_cast<int>(Plykit::Coincident(mesh->Mesh(), *m_vertexSelection->GetVertices(*mesh)).size()) !=
        mesh->Mesh().VertexCount())
      return false;
  return true;
}

// ---- Handle drags ----

VertexHandles::Vertices PKVertexEditor::SelectedVertices() const {
  // Returns a copy of the list, so moving vertices cannot disturb it. The callback captures this
  // editor and dereferences the overlay unchecked; the drag methods test the overlay before
  // creating it.
  return [this](PolyMeshComponent& mesh) { return *m_vertexSelection->GetVertices(mesh); };
}

void PKVertexEditor::EndMove() {
  if (m_vertexSelection) VertexHandles::RefreshColliders(*m_vertexSelection);
}

void PKVertexEditor::MoveTo(Vector3 target) {
  // The target is absolute and is turned into an offset from the current handle position: from x =
  // 1 to a target of x = 3, the vertices move by 2.
  if (m_vertexSelection) VertexHandles::Move(*m_vertexSelection, target - Position(), SelectedVertices());
}

void PKVertexEditor::BeginRotate(Quaternion initialRotation) {
  if (m_vertexSelection) m_handles.Begin(*m_vertexSelection, initialRotation, SelectedVertices());
}

void PKVertexEditor::Rotate(Quaternion rotation) {
  if (m_vertexSelection) m_handles.Rotate(*m_vertexSelection, Position(), rotation);
}

void PKVertexEditor::EndRotate() {
  if (m_vertexSelection) m_handles.End(*m_vertexSelection);
}

void PKVertexEditor::RotateTool(Quaternion rotation) { EditorSteps::RunRotateTool(*this, rotation); }

// Scaling shares the rotation's captured start state, with identity as the starting rotation, and
// EndScale closes it through EndRotate. Scale therefore needs this call first.
void PKVertexEditor::BeginScale() { BeginRotate(Quaternion::identity); }

void PKVertexEditor::Scale(Vector3 scale, Quaternion rotation) {
  if (m_vertexSelection) m_handles.Scale(*m_vertexSelection, Position(), scale, rotation);
}

void PKVertexEditor::EndScale() { EndRotate(); }

void PKVertexEditor::ScaleTool(Vector3 scale, Quaternion rotation) {
  EditorSteps::RunScaleTool(*this, scale, rotation);
}

}  // namespace Arbelt::PlykitIntegration
