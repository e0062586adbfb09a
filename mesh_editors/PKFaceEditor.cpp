/*
 * Turns clicks, boxes, materials and handle drags into changes of a face selection and of the
 * meshes under it. The selection itself lives in the PKFaceSelection component, and the editor
 * reads meshes, faces and anchor points from there. Selecting methods change it inside a
 * FaceChangeBatch and hand back a record of selected and unselected faces, or null when there is
 * nothing to report. A drag runs as begin, steps and end: moves add up from step to step, while
 * rotation and scale are computed from the positions taken at the start. Colliders are refreshed
 * when the drag ends, not during its steps.
 */
#include "mesh_editors/PKFaceEditor.h"

#include <algorithm>
#include <exception>

#include "mesh/PKUtility.h"
#include "mesh/model/PKMesh.h"
#include "mesh/model/PlykitExt.h"
#include "mesh/model/PlykitMeshOperationsExt.h"
#include "mesh_editors/EditorSteps.h"
#include "mesh_editors/FaceChangeBatch.h"
#include "mesh_editors/MeshOrder.h"
#include "mesh_editors/base/IMeshEditorExt.h"
#include "platform/engine/Transform.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/VertexOperations.h"

namespace Arbelt::PlykitIntegration {

using Plykit::PolyMeshComponent;
using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {

// Null both for an object that is gone and for one without a mesh component, so callers need a
// single check.
PolyMeshComponent* PolyMeshOf(const VornEngine::Ref<VornEngine::SceneObject>& object) {
  VornEngine::SceneObject* live = object.Get();
  return live ? live->GetComponent<PolyMeshComponent>() : nullptr;
}

// Compares addresses, so the face must belong to this very mesh; otherwise the result is -1.
int IndexOf(const PolyMeshComponent& mesh, const Plykit::Face* face) {
  const Plykit::FaceList& faces = mesh.Mesh().Faces();
  for (int i = 0; i < static_cast<int>(faces.size()); ++i)
    if (faces[i].get() == face) return i;
  return -1;
}

std::shared_ptr<std::vector<int>> ListOf(std::vector<int> faces) {
  return std::make_shared<std::vector<int>>(std::move(faces));
}

}  // namespace

// ---- Life ----

void PKFaceEditor::OnCreate() { m_faceSelection = SceneObject()->AddComponent<PKFaceSelection>(); }

void PKFaceEditor::OnDestroy() {
  // The component was added to the editor's own scene object, so it is destroyed alone and the
  // object is left in place.
  if (PKFaceSelection* overlay = m_faceSelection.Get()) VornEngine::Object::Destroy(overlay);
}

// ---- Handle placement ----

bool PKFaceEditor::HasSelection() const { return m_faceSelection && m_faceSelection->FacesCount() > 0; }

Vector3 PKFaceEditor::Position() {
  if (!m_faceSelection) return Vector3::zero;
  // UV editing places the handle at the last picked face even in centre mode. Move, Rotate and
  // Scale take their pivot from here too.
  return UVEditingMode() || !CenterMode() ? m_faceSelection->LastPosition() : m_faceSelection->CenterOfMass();
}

void PKFaceEditor::SetPosition(Vector3 position) {
  if (!m_faceSelection) return;
  const Vector3 current = CenterMode() ? m_faceSelection->CenterOfMass() : m_faceSelection->LastPosition();
  // A squared length below 1e-10 is a distance below 0.00001, so writing the current position back
  // starts no drag, rebuild or change event.
  if ((position - current).SqrMagnitude() < 1e-10f) return;
  Move(position);
}

Vector3 PKFaceEditor::Normal() {
  if (!m_faceSelection) return Vector3::forward;
  // Several faces share no single normal, so centre mode answers with a fixed direction; with one
  // face its own normal is still used.
  if (!UVEditingMode() && CenterMode() && m_faceSelection->FacesCount() > 1) return Vector3::forward;
  return m_faceSelection->LastNormal();
}

VornEngine::SceneObject* PKFaceEditor::Target() {
  PolyMeshComponent* last = m_faceSelection ? m_faceSelection->LastMesh() : nullptr;
  return last ? last->SceneObject() : nullptr;
}

Quaternion PKFaceEditor::Rotation() {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay) return Quaternion::identity;
  // Faces on different objects have no common frame, so the handle stays aligned with the world.
  if (CenterMode() && overlay->FacesCount() >= 2 && overlay->MeshesCount() >= 2) return Quaternion::identity;
  const Selection selection = GetSelection();
  VornEngine::SceneObject* target = Target();
  if (!selection || !target) return Quaternion::identity;
  const auto* list = selection->SelectedFaces.Find(target);
  PolyMeshComponent* last = overlay->LastMesh();
  if (!list || (*list)->empty() || !last) return Quaternion::identity;
  const Plykit::FaceList& faces = last->Mesh().Faces();
  // Neighbouring faces mostly sum to the same axes (a flat or regular selection): those reuse the rotation made
  // last, which the same sums give bit for bit.
  Plykit::HandleAxes lastAxes;
  Quaternion lastRotation;
  bool turned = false;
  auto faceRotation = [&](int face) {
    if (face < 0 || face >= static_cast<int>(faces.size())) return Quaternion::identity;
    const Plykit::HandleAxes axes = Plykit::HandleAxesOf(last->Mesh(), faces[face]->DistinctIndexes());
    // The turned flag forces the first calculation, when lastAxes holds nothing computed yet.
    if (!turned || !axes.SameBits(lastAxes)) {
      lastRotation = last->HandleRotationOf(axes);
      lastAxes = axes;
      turned = true;
    }
    return lastRotation;
  };
  // The face at the back of the list sets the orientation; outside centre mode it alone decides.
  const Quaternion r = faceRotation((*list)->back());
  if (!CenterMode()) return r;
  // The dot product of two unit quaternions is the cosine of half the angle between them, so
  // 0.999999 allows about 0.16 degrees. One face turned further than that makes the handle take
  // the object's own rotation instead.
  for (int face : **list)
    if (Quaternion::Dot(r, faceRotation(face)) <= 0.999999f) return last->Transform()->Rotation();
  return r;
}

Vector3 PKFaceEditor::GetBounds() {
  if (!m_faceSelection || m_faceSelection->MeshesCount() == 0) return Vector3::zero;
  EditorSteps::UnrotatedBounds bounds;
  for (PolyMeshComponent* mesh : OrderedMeshes()) {
    const Plykit::PolyMesh& poly = mesh->Mesh();
    for (int face : m_faceSelection->GetFaces(*mesh)) {
      // An index outside the mesh's present faces is passed over, so a selection older than the
      // mesh's topology cannot read past the list.
      if (face < 0 || face >= poly.FaceCount()) continue;
      for (int v : poly.Faces()[face]->Indexes()) bounds.Add(*mesh, v);
    }
  }
  return bounds.Size();
}

// ---- Selection ----

IMeshEditor::Selection PKFaceEditor::Select(VornEngine::Camera* camera, Vector3 pointer, bool shift, bool,
                                            bool depthTest) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!camera || !overlay) return nullptr;
  const std::vector<VornEngine::SceneObject*> objects = EditorSteps::PickObjectsAround(*camera, pointer, depthTest);
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>> refs(objects.begin(), objects.end());
  // Picking yields a face pointer, while selection and records work with indexes, hence the
  // IndexOf step below.
  const MeshAndFaceAndDistance picked = PKUtility::PickFace(*camera, pointer, refs, depthTest);
  if (!picked.mesh || !picked.face) return nullptr;
  PolyMeshComponent& mesh = *picked.mesh;
  const int face = IndexOf(mesh, picked.face);
  if (face < 0) return nullptr;
  VornEngine::SceneObject* object = mesh.SceneObject();

  if (!overlay->IsSelected(mesh, face)) {
    // Without shift the old selection is about to go, so ReadSelection has to run before Clear:
    // its faces become the unselected half of the record. With shift nothing is dropped and the
    // record starts empty.
    Selection record = shift ? std::make_shared<MeshSelection>() : ReadSelection();
    FaceChangeBatch batch(*overlay);
    if (!shift) overlay->Clear();
    overlay->Add(mesh, face);
    record->SelectedFaces.Set(object, ListOf({face}));
    return record;
  }
  FaceChangeBatch batch(*overlay);
  // Shift on a face that is already selected toggles it off and records that one face.
  if (shift) {
    overlay->Remove(mesh, face);
    auto record = std::make_shared<MeshSelection>();
    record->UnselectedFaces.Set(object, ListOf({face}));
    return record;
  }
  // A plain click on the sole selected face changes nothing, so there is no record.
  if (overlay->FacesCount() <= 1) return nullptr;
  for (int other : overlay->GetFaces(mesh))
    if (other != face) overlay->Remove(mesh, other);
  auto record = std::make_shared<MeshSelection>();
  record->SelectedFaces.Set(object, ListOf({face}));
  return record;
}

// In Difference mode both lists are taken before any change, so every boxed face changes state exactly once.
IMeshEditor::Selection PKFaceEditor::Select(VornEngine::Camera* camera, VornEngine::Rect rect,
                                            VornEngine::Rect uiRootRect,
                                            const std::vector<VornEngine::SceneObject*>& objects, bool depthTest,
                                            MeshEditorSelectionMode mode) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!camera || !overlay) return nullptr;
  auto record = std::make_shared<MeshSelection>();
  {
    // The inner scope closes the batch before the record is examined and returned.
    FaceChangeBatch batch(*overlay);
    const std::vector<VornEngine::Ref<VornEngine::SceneObject>> refs(objects.begin(), objects.end());
    for (const auto& [mesh, boxed] : PKUtility::PickFaces(*camera, rect, uiRootRect, refs, depthTest)) {
      if (!mesh || !mesh->SceneObject()) continue;
      std::vector<int> selected, unselected;
      const Plykit::FaceList& faces = mesh->Mesh().Faces();
      // The pick gives a set of face pointers. Walking the mesh's faces by index turns it into two
      // ascending lists, split by the state each face has now.
      for (int i = 0; i < static_cast<int>(faces.size()); ++i)
        if (boxed.count(faces[static_cast<std::size_t>(i)].get()))
          (overlay->IsSelected(*mesh, i) ? selected : unselected).push_back(i);
      VornEngine::SceneObject* object = mesh->SceneObject();
      if (mode == MeshEditorSelectionMode::Substract || mode == MeshEditorSelectionMode::Difference) {
        // The list is used for the removal first and moved into the record afterwards; in the
        // other order the loop would run over an empty vector.
        for (int face : selected) overlay->Remove(*mesh, face);
        record->UnselectedFaces.Set(object, ListOf(std::move(selected)));
      }
      if (mode == MeshEditorSelectionMode::Add || mode == MeshEditorSelectionMode::Difference) {
        for (int face : unselected) overlay->Add(*mesh, face);
        record->SelectedFaces.Set(object, ListOf(std::move(unselected)));
      }
    }
  }
  return record->SelectedFaces.empty() && record->UnselectedFaces.empty() ? nullptr : record;
}

IMeshEditor::Selection PKFaceEditor::Select(const VornEngine::Material* material) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay) return nullptr;
  // The record is our own, just built: its lists may be edited in place.
  Selection record = IMeshEditorExt::Select(material);
  std::vector<MeshSelection::Object> emptied;
  {
    FaceChangeBatch batch(*overlay);
    for (const auto& [object, list] : record->SelectedFaces) {
      PolyMeshComponent* mesh = PolyMeshOf(object);
      // Runs backwards so that erasing an entry does not shift those still to be visited. With
      // faces 2, 5 and 7 of which 5 is already selected, 7 is added, 5 erased and 2 added, and the
      // record keeps 2 and 7.
      for (int i = static_cast<int>(list->size()) - 1; i >= 0 && mesh; --i) {
        const int face = (*list)[static_cast<std::size_t>(i)];
        if (overlay->IsSelected(*mesh, face)) {
          list->erase(list->begin() + i);
        } else {
          overlay->Add(*mesh, face);
        }
      }
      if (list->empty()) emptied.push_back(object);
    }
  }
  // Emptied entries are dropped after the loop, since removing them inside it would change the map
  // while it is being walked.
  for (const auto& object : emptied) record->SelectedFaces.Remove(object);
  return record->SelectedFaces.empty() ? nullptr : record;
}

IMeshEditor::Selection PKFaceEditor::Unselect(const VornEngine::Material* material) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay) return nullptr;
  Selection record = IMeshEditorExt::Select(material);
  // The material search reports its matches as selected faces; after Invert they stand under
  // UnselectedFaces, where the loop below trims them.
  record->Invert();
  std::vector<MeshSelection::Object> emptied;
  {
    FaceChangeBatch batch(*overlay);
    for (const auto& [object, list] : record->UnselectedFaces) {
      PolyMeshComponent* mesh = PolyMeshOf(object);
      for (int i = static_cast<int>(list->size()) - 1; i >= 0; --i) {
        const int face = (*list)[static_cast<std::size_t>(i)];
        // Keeps in the record just the faces that were really taken off: one that was not
        // selected, or whose mesh is gone, is erased from the list.
        if (mesh && overlay->IsSelected(*mesh, face)) {
          overlay->Remove(*mesh, face);
        } else {
          list->erase(list->begin() + i);
        }
      }
      if (list->empty()) emptied.push_back(object);
    }
  }
  for (const auto& object : emptied) record->UnselectedFaces.Remove(object);
  return record->UnselectedFaces.empty() ? nullptr : record;
}

void PKFaceEditor::SetSelection(const Selection& selection) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay) return;
  // One batch, so a mesh selected before and after keeps its wire.
  FaceChangeBatch batch(*overlay);
  overlay->Clear();
  // A null selection is a valid request and leaves everything unselected.
  if (!selection) return;
  // The incoming record may come from another editing mode, so it is converted to faces before
  // use.
  const Selection faces = selection->ToFaces(false, false);
  for (const auto& [object, list] : faces->SelectedFaces) {
    PolyMeshComponent* mesh = PolyMeshOf(object);
    if (!mesh || !list) continue;
    const PKMesh* pkMesh = mesh->SceneObject()->GetComponent<PKMesh>();
    // A mesh marked as destroyed can still have a live object, so the null check above does not
    // catch it.
    if (pkMesh && pkMesh->IsMarkedAsDestroyed()) continue;
    for (int face : *list) overlay->Add(*mesh, face);
  }
}

// Reports the present selection as selected faces, or null when no mesh has any. ReadSelection
// below differs on both points: it files the faces as unselected and returns a record even when it
// is empty.
IMeshEditor::Selection PKFaceEditor::GetSelection() {
  if (!m_faceSelection) return nullptr;
  auto record = std::make_shared<MeshSelection>();
  for (PolyMeshComponent* mesh : m_faceSelection->Meshes())
    if (mesh->SceneObject()) record->SelectedFaces.Set(mesh->SceneObject(), ListOf(m_faceSelection->GetFaces(*mesh)));
  return record->SelectedFaces.empty() ? nullptr : record;
}

IMeshEditor::Selection PKFaceEditor::ClearSelection() {
  // Must be read before the clear, which would leave nothing to record.
  Selection record = ReadSelection();
  if (m_faceSelection) m_faceSelection->Clear();
  return record;
}

IMeshEditor::Selection PKFaceEditor::ReadSelection() const {
  auto record = std::make_shared<MeshSelection>();
  // Without an overlay OrderedMeshes is empty, so the loop body does not reach the null reference.
  for (PolyMeshComponent* mesh : OrderedMeshes()) {
    std::vector<int> faces = m_faceSelection->GetFaces(*mesh);
    if (!faces.empty()) record->UnselectedFaces.Set(mesh->SceneObject(), ListOf(std::move(faces)));
  }
  return record;
}

void PKFaceEditor::SelectIndex(std::int32_t mesh, std::int32_t face, std::int32_t, std::int32_t, bool multiSelect) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay) return;
  // Indexes refer to this local list. It stays the same while faces are removed, so the mesh index
  // and i keep their meaning even if a mesh drops out of the overlay.
  const std::vector<PolyMeshComponent*> meshes = overlay->Meshes();
  if (mesh < 0 || mesh >= static_cast<int>(meshes.size())) return;
  FaceChangeBatch batch(*overlay);
  try {
    if (multiSelect) {
      // With multiSelect the face is toggled and the rest of the selection is left alone.
      PolyMeshComponent& chosen = *meshes[static_cast<std::size_t>(mesh)];
      if (overlay->IsSelected(chosen, face)) {
        overlay->Remove(chosen, face);
      } else {
        overlay->Add(chosen, face);
      }
      EditorSteps::Rebuild(chosen);
      return;
    }
    for (int i = 0; i < static_cast<int>(meshes.size()); ++i) {
      PolyMeshComponent& visited = *meshes[static_cast<std::size_t>(i)];
      // Removes everything except the wanted face, then adds that face if it was missing. A wanted
      // face that was already selected is not taken off and put back.
      for (int selected : overlay->GetFaces(visited))
        if (i != mesh || selected != face) overlay->Remove(visited, selected);
      if (i == mesh && !overlay->IsSelected(visited, face)) overlay->Add(visited, face);
      EditorSteps::Rebuild(visited);
    }
  } catch (const std::exception&) {
    // A stale index ends the walk; what was done so far stays.
  }
}

void PKFaceEditor::ModifySelection(VornEngine::SceneObject* object, bool addTrueRemoveFalse,
                                   bool clearSelectionFirst) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay || !object) return;
  // Collected before the clear below, which empties the overlay's own list of meshes. The loop
  // then acts on the given object's mesh alone.
  const std::vector<PolyMeshComponent*> meshes = EditorSteps::WithMeshOf(OrderedMeshes(), *object);
  FaceChangeBatch batch(*overlay);
  if (clearSelectionFirst && GetSelection()) overlay->Clear();
  for (PolyMeshComponent* mesh : meshes) {
    if (mesh->SceneObject() != object) continue;
    if (addTrueRemoveFalse) {
      for (int face = 0; face < mesh->Mesh().FaceCount(); ++face) overlay->Add(*mesh, face);
    } else {
      overlay->Remove(*mesh);
    }
    EditorSteps::Rebuild(*mesh);
  }
}

std::shared_ptr<MeshEditorState> PKFaceEditor::GetState(bool recordUV) {
  auto state = std::make_shared<MeshEditorState>();
  // Without an overlay the caller gets an empty state, not null.
  if (!m_faceSelection) return state;
  for (PolyMeshComponent* mesh : OrderedMeshes())
    state->State.Set(mesh->SceneObject(), EditorSteps::StateOf(*mesh, recordUV));
  return state;
}

void PKFaceEditor::SetState(const std::shared_ptr<MeshEditorState>& state) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay || !state) return;
  FaceChangeBatch batch(*overlay);
  for (const auto& [object, meshState] : state->State) {
    PolyMeshComponent* mesh = PolyMeshOf(object);
    if (!mesh || !meshState) continue;
    // A copy, because the next line empties the selection it was read from. The faces come off
    // before Rebuild replaces them and go back by index afterwards, so the overlay is not left
    // referring to the old ones.
    const std::vector<int> remembered = overlay->GetFaces(*mesh);
    for (int face : remembered) overlay->Remove(*mesh, face);
    PlykitMeshOperationsExt::Rebuild(*mesh, meshState->Positions, meshState->ToFaces(), meshState->Textures,
                                     meshState->MeshPosition, meshState->MeshRotation, meshState->MeshScale);
    for (int face : remembered) overlay->Add(*mesh, face);
  }
}

// ---- Handle drags ----

void PKFaceEditor::BeginMove() {
  // Marks the drag as open, so that Move does not start one of its own, and fixes the faces of
  // each mesh once for all the steps that follow.
  m_isMoveInProgress = true;
  m_meshes.clear();
  if (!m_faceSelection) return;
  for (PolyMeshComponent* mesh : m_faceSelection->Meshes()) {
    Plykit::FaceList faces;
    const std::vector<int> indexes = m_faceSelection->GetFaces(*mesh);
    PlykitExt::GetFaces(*mesh, indexes, faces);
    m_meshes.emplace_back(mesh, std::move(faces));
  }
  // While UVs are edited the overlay is hidden for the length of the drag; EndMove shows it again.
  if (UVEditingMode()) m_faceSelection->SetIsRendererEnabled(false);
}

void PKFaceEditor::EndMove() {
  m_isMoveInProgress = false;
  m_meshes.clear();
  if (UVEditingMode() && m_faceSelection) m_faceSelection->SetIsRendererEnabled(true);
  // Left to the end because the single steps rebuild the meshes without touching their colliders.
  RefreshColliders();
}

void PKFaceEditor::MoveToTool(Vector3 target) {
  // A move in one call: begin, a single step and end, so the stored faces do not outlive it.
  BeginMove();
  Move(target);
  EndMove();
}

// The offset is carried into each object's frame with its scale, so the handle point lands on the target on
// scaled objects too.
void PKFaceEditor::Move(Vector3 target) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return;
  const Vector3 p = Position();
  // A call from outside a drag, such as from SetPosition, opens a drag here and closes it at the
  // end. Inside a drag the stored faces are reused.
  const bool began = !m_isMoveInProgress;
  if (began) BeginMove();
  // Measured from where the handle is now, not from the start of the drag. With the handle at x =
  // 2 a target of 5 gives 3; Synchronize then puts the handle at 5, and a next target of 6 gives
  // 1.
  const Vector3 delta = target - p;
  for (const auto& [ref, faces] : m_meshes) {
    PolyMeshComponent* mesh = ref.Get();
    if (!mesh) continue;
    // Includes the vertices of neighbouring faces that coincide with the moved ones, so the
    // surface does not tear along the selection's border.
    const std::vector<int> vertices = Plykit::Coincident(mesh->Mesh(), faces);
    // On an object scaled by 2 along x, a world offset of 3 becomes a local offset of 1.5.
    Plykit::TranslateVertices(mesh->Mesh(), vertices, mesh->Transform()->InverseTransformVector(delta));
    EditorSteps::Rebuild(*mesh);
  }
  // Both anchor points shift by the same offset as the vertices, so neither has to be computed
  // again from the faces.
  overlay->Synchronize(overlay->CenterOfMass() + delta, overlay->LastPosition() + delta);
  EditorSteps::RaiseChanged(overlay->PKMeshes(), true);
  if (began) EndMove();
}

void PKFaceEditor::BeginVertexDrag() {
  m_drag.Clear();
  if (!m_faceSelection) return;
  // The anchor's start position is kept beside the vertices' start positions, because Rotate and
  // Scale place both from the start at every step.
  m_initialPostion = m_faceSelection->LastPosition();
  for (PolyMeshComponent* mesh : m_faceSelection->Meshes()) m_drag.Add(*mesh, m_faceSelection->GetIndexes(*mesh));
  if (UVEditingMode()) m_faceSelection->SetIsRendererEnabled(false);
}

void PKFaceEditor::EndVertexDrag() {
  m_drag.Clear();
  // Undoes the hiding done in BeginVertexDrag.
  if (UVEditingMode() && m_faceSelection) m_faceSelection->SetIsRendererEnabled(true);
  RefreshColliders();
}

void PKFaceEditor::BeginRotate(Quaternion initialRotation) {
  // Stored inverted, so that a step's rotation multiplied by it leaves the turn made since the
  // drag began: begun at 30 degrees and now at 75 about the same axis, it is 45.
  m_initialRotation = Quaternion::Inverse(initialRotation);
  BeginVertexDrag();
}

void PKFaceEditor::Rotate(Quaternion rotation) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return;
  const Vector3 p = Position();
  const Quaternion q = rotation * m_initialRotation;
  // Turns the start positions, so repeated steps do not pile up rounding errors and returning to
  // the initial rotation brings the vertices back.
  m_drag.Apply([&](Vector3 start) { return p + q * (start - p); });
  // The point that Position reads comes out unchanged: in centre mode the centre of mass is passed
  // back as it was, and otherwise the last position is the pivot itself. The next step therefore
  // turns about the same point.
  overlay->Synchronize(overlay->CenterOfMass(), p + q * (m_initialPostion - p));
  EditorSteps::RaiseChanged(overlay->PKMeshes(), true);
}

void PKFaceEditor::EndRotate() { EndVertexDrag(); }

void PKFaceEditor::RotateTool(Quaternion rotation) { EditorSteps::RunRotateTool(*this, rotation); }

void PKFaceEditor::BeginScale() { BeginVertexDrag(); }

void PKFaceEditor::Scale(Vector3 scale, Quaternion rotation) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return;
  const Vector3 p = Position();
  // One function places both the vertices and the last face's anchor, so the handle stays with the
  // geometry.
  auto place = [&](Vector3 start) { return EditorSteps::ScaledAbout(start, p, scale, rotation); };
  m_drag.Apply(place);
  overlay->Synchronize(overlay->CenterOfMass(), place(m_initialPostion));
  EditorSteps::RaiseChanged(overlay->PKMeshes(), true);
}

void PKFaceEditor::EndScale() { EndVertexDrag(); }

void PKFaceEditor::ScaleTool(Vector3 scale, Quaternion rotation) {
  EditorSteps::RunScaleTool(*this, scale, rotation);
}

// ---- Helpers ----

std::vector<PolyMeshComponent*> PKFaceEditor::OrderedMeshes() const {
  if (!m_faceSelection) return {};
  // The mesh of the last pick is passed along so the order can account for it; records and states
  // built from this list follow that order.
  return LastMeshLast(m_faceSelection->Meshes(), m_faceSelection->LastMesh());
}

void PKFaceEditor::RefreshColliders() const {
  if (!m_faceSelection) return;
  const std::vector<PolyMeshComponent*> meshes = m_faceSelection->Meshes();
  // Covers the meshes that are selected now, which is why the end of a drag calls it while the
  // selection still stands.
  PlykitExt::RefreshColliders(meshes);
}

}  // namespace Arbelt::PlykitIntegration
