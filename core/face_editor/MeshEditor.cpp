#include "core/face_editor/MeshEditor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/LockAxes.h"
#include "core/Pointer.h"
#include "core/RuntimeWindow.h"
#include "handles/BaseHandle.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/Physics.h"

namespace MeshTools {

using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IQvStudio;
using Arbelt::QvCommon::ISelectionComponentState;
using Arbelt::QvCommon::RuntimeWindowType;
using Arbelt::QvHandles::BaseHandle;
using Arbelt::QvHandles::IRuntimeSceneComponent;
using VornEngine::Matrix4x4;
using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {

float SignOf(float difference) { return difference < 0 ? -1.0f : 1.0f; }

// One undo step between two captured states: redo applies the later, undo the earlier.
template <class State>
void RecordStates(Arbelt::QvCommon::IRuntimeUndo& undo, std::shared_ptr<State> prev, std::shared_ptr<State> next) {
  undo.CreateRecord(
      [next](Arbelt::QvCommon::Record&) {
        next->Apply();
        return true;
      },
      [prev](Arbelt::QvCommon::Record&) {
        prev->Apply();
        return true;
      });
}

// The rotation of a matrix's upper 3x3 from its diagonal, each component's sign from the off-diagonal differences.
Quaternion QuaternionFromMatrix(const Matrix4x4& m) {
  Quaternion q;
  q.w = std::sqrt(std::max(0.0f, 1 + m.m00 + m.m11 + m.m22)) / 2;
  q.x = std::sqrt(std::max(0.0f, 1 + m.m00 - m.m11 - m.m22)) / 2 * SignOf(m.m21 - m.m12);
  q.y = std::sqrt(std::max(0.0f, 1 - m.m00 + m.m11 - m.m22)) / 2 * SignOf(m.m02 - m.m20);
  q.z = std::sqrt(std::max(0.0f, 1 - m.m00 - m.m11 + m.m22)) / 2 * SignOf(m.m10 - m.m01);
  return q;
}

// p + 2w (u x p) + 2 u x (u x p): the rotation of p by q written out, so a q of any length is applied the same way.
Vector3 Rotate(const Quaternion& q, const Vector3& p) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 up = Vector3::Cross(u, p);
  return p + up * (2 * q.w) + Vector3::Cross(u, up) * 2;
}

Vector2 Centre(const Face& face) { return (face.UV0 + face.UV1 + face.UV2) * (1.0f / 3.0f); }

// Face records keep the UVs they were given, while undo and redo rewrite only the mesh: a drag starts from the UVs
// the mesh has now, not from those of an undone drag.
void ReadUVs(const EditableMesh& editable, Face& face) {
  const VornEngine::Mesh* mesh = editable.Mesh();
  if (!mesh) return;
  const std::vector<int> triangles = mesh->Triangles();
  const std::vector<Vector2> uvs = mesh->Uv();
  const auto read = [&](int corner, Vector2& uv) {
    if (corner < 0 || corner >= static_cast<int>(triangles.size())) return;
    const int vertex = triangles[corner];
    if (vertex >= 0 && vertex < static_cast<int>(uvs.size())) uv = uvs[vertex];
  };
  read(face.Index, face.UV0);
  read(face.Index + 1, face.UV1);
  read(face.Index + 2, face.UV2);
}

}  // namespace

// ---- Engine steps ----

void MeshEditor::OnCreate() {
  SceneComponentExtension::OnCreate();
  m_editor = Arbelt::QvCommon::InterfaceRef<IQvStudio>(IOC::Resolve<IQvStudio>());

  VornEngine::SceneObject* pivot = VornEngine::SceneObject::Create("MeshEditorPivotPoint");
  pivot->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
  pivot->Transform()->SetParent(Transform(), false);
  auto* exposed = pivot->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  exposed->CanInspect = false;
  exposed->CanDuplicate = false;
  exposed->CanDelete = false;
  exposed->CanRename = false;
  exposed->CanCreatePrefab = false;
  pivot->AddComponent<Arbelt::QvCommon::LockAxes>();
  m_pivotPoint = pivot->Transform();

  IOC::RegisterFallback<IMeshEditor>(static_cast<IMeshEditor*>(this));
  if (m_editor && m_editor->Selection())
    m_selectionChanged = m_editor->Selection()->SelectionChanged().Subscribe(
        [this](const Arbelt::QvCommon::ObjectArray&) { OnEditorSelectionChanged(); });
}

void MeshEditor::OnDestroy() {
  SceneComponentExtension::OnDestroy();
  if (m_pivotPoint) VornEngine::Object::Destroy(m_pivotPoint->SceneObject());
  m_selectionChanged.Reset();
  IOC::UnregisterFallback<IMeshEditor>(static_cast<const IMeshEditor*>(this));
}

void MeshEditor::OnEnable() {
  IRuntimeSceneComponent* scene = nullptr;
  if (Arbelt::QvCommon::RuntimeWindow* window = m_editor ? m_editor->GetWindow(RuntimeWindowType::Scene) : nullptr)
    scene = window->IOCContainer().Resolve<IRuntimeSceneComponent>();
  Bind(scene);
  SetPivotLocks(false);
  if (m_selectionComponentState) Enable(true);
}

void MeshEditor::OnDisable() {
  SetPivotLocks(true);
  // Whenever drags are followed, also after a binding by activation in a window without selection switches: a
  // switched-off editor must not keep taking the handles' undo away.
  if (IsSubscribed()) Enable(false);
  m_scene = nullptr;
  m_selectionComponentState = nullptr;
  m_input = nullptr;
}

void MeshEditor::OnSceneActivated(IRuntimeSceneComponent* sceneComponent) {
  SceneComponentExtension::OnSceneActivated(sceneComponent);
  if (!sceneComponent || !sceneComponent->Window() ||
      sceneComponent->Window()->WindowType() != RuntimeWindowType::Scene || !Enabled())
    return;
  if (IsSubscribed()) Enable(false);
  Bind(sceneComponent);
  Enable(true);
}

// ---- Binding ----

void MeshEditor::Bind(IRuntimeSceneComponent* scene) {
  m_scene = Arbelt::QvCommon::InterfaceRef<IRuntimeSceneComponent>(scene);
  m_selectionComponentState = nullptr;
  m_input = nullptr;
  if (!scene) return;
  if (Arbelt::QvCommon::RuntimeWindow* window = scene->Window())
    m_selectionComponentState = Arbelt::QvCommon::InterfaceRef<ISelectionComponentState>(
        window->IOCContainer().Resolve<ISelectionComponentState>());
  RefreshInput();
}

void MeshEditor::RefreshInput() {
  Arbelt::QvCommon::RuntimeWindow* window = m_scene ? m_scene->Window() : nullptr;
  Arbelt::QvCommon::IQvE* editor = window ? window->Editor() : nullptr;
  m_input = Arbelt::QvCommon::InterfaceRef<Arbelt::QvCommon::IInput>(editor ? editor->Input() : nullptr);
}

void MeshEditor::SetPivotLocks(bool locked) {
  auto* locks = m_pivotPoint ? m_pivotPoint->SceneObject()->GetComponent<Arbelt::QvCommon::LockAxes>() : nullptr;
  if (!locks) return;
  locks->PositionX = locked;
  locks->PositionY = locked;
  locks->ScaleX = locked;
  locks->ScaleY = locked;
  locks->RotationZ = locked;
}

void MeshEditor::Enable(bool on) {
  if (!m_scene) return;
  if (on) {
    Subscribe();
    return;
  }
  Unsubscribe();
  for (BaseHandle* handle : Handles()) {
    if (handle && handle->IsDragging()) {
      OnEndDrag(handle);
      break;
    }
  }
}

void MeshEditor::Subscribe() {
  // Subscribing twice would run every handler twice per drag.
  Unsubscribe();
  for (BaseHandle* handle : Handles()) {
    if (!handle) continue;
    m_handleConnections.push_back(handle->BeforeDrag.Subscribe([this](BaseHandle* h) { OnBeginDrag(h); }));
    m_handleConnections.push_back(handle->Drop.Subscribe([this](BaseHandle* h) { OnEndDrag(h); }));
  }
}

void MeshEditor::Unsubscribe() { m_handleConnections.clear(); }

std::array<BaseHandle*, 3> MeshEditor::Handles() const {
  return {m_scene->PositionHandle(), m_scene->RotationHandle(), m_scene->ScaleHandle()};
}

// ---- Per-frame step ----

void MeshEditor::OnLateUpdate() {
  if (!m_scene) return;
  // The editor hands out a silent input while it is closed or busy, and before its own first frame: the one it
  // hands out now is the one to read, not the one it gave when this editor was bound.
  RefreshInput();
  const auto dragging = [](const BaseHandle* handle) { return handle && handle->IsDragging(); };
  if (dragging(m_scene->PositionHandle())) {
    if (EditableMesh* last = LastMesh()) MoveUVs(*last);
  } else if (dragging(m_scene->RotationHandle())) {
    if (LastMesh()) RotateUVs();
  } else if (dragging(m_scene->ScaleHandle())) {
    if (EditableMesh* last = LastMesh()) ScaleUVs(*last);
  } else if (m_input && m_input->GetPointerDown(0)) {
    PickFace();
  }
}

void MeshEditor::MoveUVs(EditableMesh& lastMesh) {
  if (!m_pivotPoint) return;
  const Vector3 p = m_objToTBN.MultiplyPoint3x4(lastMesh.Transform()->InverseTransformPoint(m_pivotPoint->Position()));
  const Vector2 offset{m_uvPosition.x - p.x, m_uvPosition.y - p.y};
  for (MeshFaces& entry : m_faces) {
    if (!entry.mesh) continue;
    for (auto& [live, copy] : entry.faces) {
      live->UV0 = copy.UV0 + offset;
      live->UV1 = copy.UV1 + offset;
      live->UV2 = copy.UV2 + offset;
    }
    entry.mesh->RefreshUVs(entry.mesh->SelectedFaces());
  }
}

void MeshEditor::RotateUVs() {
  if (!m_pivotPoint) return;
  for (MeshFaces& entry : m_faces) {
    if (!entry.mesh) continue;
    // The texture frame is mirrored (its normal is V x U), so the quaternion read from it is not of unit length;
    // unnormalised it would scale the turn below and the UVs would spin faster than the pivot.
    const Quaternion q = Quaternion::Inverse(
        QuaternionFromMatrix(entry.mesh->Transform()->WorldToLocalMatrix() * m_objToTBN).Normalized());
    const Quaternion delta = Quaternion::Inverse(q * m_initialRotation) * (q * m_pivotPoint->Rotation());
    for (auto& [live, copy] : entry.faces) {
      const Vector2 c = Centre(copy);
      const auto turned = [&](const Vector2& uv) {
        const Vector2 d = uv - c;
        const Vector3 v = Rotate(delta, Vector3{d.x, d.y, 0}).Normalized();
        return c + Vector2{v.x, v.y} * d.Magnitude();
      };
      live->UV0 = turned(copy.UV0);
      live->UV1 = turned(copy.UV1);
      live->UV2 = turned(copy.UV2);
    }
    entry.mesh->RefreshUVs(entry.mesh->SelectedFaces());
  }
}

void MeshEditor::ScaleUVs(EditableMesh& lastMesh) {
  const Vector3 s = PivotScaleInFrame(lastMesh);
  const Vector2 factor{m_uvScale.x / s.x, m_uvScale.y / s.y};
  // A pivot squashed to nothing along an axis, or a face without a texture frame, gives no usable factor: the UVs
  // stay as the last good frame left them instead of becoming infinite or NaN.
  if (!std::isfinite(factor.x) || !std::isfinite(factor.y)) return;
  for (MeshFaces& entry : m_faces) {
    if (!entry.mesh) continue;
    for (auto& [live, copy] : entry.faces) {
      const Vector2 c = Centre(copy);
      live->UV0 = c + factor * (copy.UV0 - c);
      live->UV1 = c + factor * (copy.UV1 - c);
      live->UV2 = c + factor * (copy.UV2 - c);
    }
    entry.mesh->RefreshUVs(entry.mesh->SelectedFaces());
  }
}

void MeshEditor::PickFace() {
  if (!m_pivotPoint) return;
  const bool additive = m_input->GetKey(VornEngine::KeyCode::LeftShift);
  auto prev = std::make_shared<SelectionState>(*this);
  if (!additive) {
    for (EditableMesh* mesh : ExistingMeshes()) mesh->UnselectFaces();
    m_editableMeshes.clear();
  }

  Arbelt::QvCommon::Pointer* pointer = m_scene->Window() ? m_scene->Window()->Pointer() : nullptr;
  if (pointer) {
    const VornEngine::Ray ray = pointer->Ray();
    std::vector<VornEngine::RaycastHit> hits = VornEngine::Physics::RaycastAll(ray);
    std::stable_sort(hits.begin(), hits.end(), [](const VornEngine::RaycastHit& a, const VornEngine::RaycastHit& b) {
      return a.Distance() < b.Distance();
    });
    for (const VornEngine::RaycastHit& hit : hits) {
      VornEngine::Collider* collider = hit.Collider();
      EditableMesh* mesh = collider ? collider->SceneObject()->GetComponent<EditableMesh>() : nullptr;
      // Only a pick replaces the current face: a press that picks nothing leaves the next drag working.
      std::shared_ptr<Face> face;
      if (!mesh || !mesh->SelectFace(ray, face)) continue;
      m_lastFace = std::move(face);
      PlacePivot(*mesh);
      VornEngine::SceneObject* pivot = PivotObject();
      if (Arbelt::QvCommon::IRuntimeSelection* selection = m_scene->Selection())
        selection->Select(pivot, {VornEngine::Ref<VornEngine::Object>(pivot)});
      const VornEngine::Ref<EditableMesh> picked(mesh);
      std::erase(m_editableMeshes, picked);
      m_editableMeshes.push_back(picked);
      RecordSelection(prev);
      return;
    }
  }

  if (!m_editableMeshes.empty()) return;
  Arbelt::QvCommon::IRuntimeSelection* selection = m_editor ? m_editor->Selection() : nullptr;
  if (selection && selection->ActiveObject() == PivotObject()) {
    selection->Select(nullptr, {});
    RecordSelection(prev);
  }
}

// ---- Drags ----

void MeshEditor::OnBeginDrag(BaseHandle* handle) {
  // The handle would otherwise record the pivot's own move as a step of its own.
  m_wasUndoEnabled = handle->EnableUndo;
  handle->EnableUndo = false;
  m_prevState = std::make_shared<MeshesState>(*this);
  for (EditableMesh* mesh : ExistingMeshes()) mesh->SetIsSelectionVisible(false);
  if (!m_lastFace) return;

  if (EditableMesh* last = LastMesh()) ReadUVs(*last, *m_lastFace);
  GetTNBBasis();
  m_uvPosition = m_objToTBN.MultiplyPoint3x4(m_lastFace->Position);
  if (EditableMesh* last = LastMesh()) m_uvScale = PivotScaleInFrame(*last);
  m_faces.clear();
  for (EditableMesh* mesh : ExistingMeshes()) {
    const FaceArray faces = mesh->SelectedFaces();
    for (const std::shared_ptr<Face>& face : faces) ReadUVs(*mesh, *face);
    mesh->Separate(faces);
    MeshFaces entry{VornEngine::Ref<EditableMesh>(mesh), {}};
    for (const std::shared_ptr<Face>& face : faces) entry.faces.emplace_back(face, Face(*face));
    m_faces.push_back(std::move(entry));
  }
}

void MeshEditor::OnEndDrag(BaseHandle* handle) {
  // A drag that began before this editor followed the handles has nothing to give back: its undo setting was never
  // taken, and a state left from an earlier drag would make a step that undoes both.
  if (!m_prevState) return;
  handle->EnableUndo = m_wasUndoEnabled;
  for (EditableMesh* mesh : ExistingMeshes()) mesh->SetIsSelectionVisible(true);
  EditableMesh* last = LastMesh();
  if (last && m_lastFace && m_pivotPoint) {
    // The current face may be a record of its own rather than one of the edited ones.
    ReadUVs(*last, *m_lastFace);
    m_pivotPoint->SetLocalScale(Vector3::one);
    PlacePivot(*last);
    auto next = std::make_shared<MeshesState>(*this);
    Arbelt::QvCommon::IRuntimeUndo* undo = m_editor ? m_editor->Undo() : nullptr;
    if (undo && m_prevState) RecordStates(*undo, m_prevState, next);
  }
  m_prevState.reset();
  m_faces.clear();
}

void MeshEditor::OnEditorSelectionChanged() {
  Arbelt::QvCommon::IRuntimeSelection* selection = m_editor ? m_editor->Selection() : nullptr;
  if (!selection || selection->IsSelected(PivotObject())) return;
  for (EditableMesh* mesh : ExistingMeshes()) mesh->UnselectFaces();
}

// ---- Helpers ----

EditableMesh* MeshEditor::LastMesh() const {
  for (auto it = m_editableMeshes.rbegin(); it != m_editableMeshes.rend(); ++it) {
    if (*it) return it->Get();
  }
  return nullptr;
}

std::vector<EditableMesh*> MeshEditor::ExistingMeshes() const {
  std::vector<EditableMesh*> meshes;
  for (const VornEngine::Ref<EditableMesh>& mesh : m_editableMeshes) {
    if (mesh) meshes.push_back(mesh.Get());
  }
  return meshes;
}

VornEngine::SceneObject* MeshEditor::PivotObject() const {
  return m_pivotPoint ? m_pivotPoint->SceneObject() : nullptr;
}

void MeshEditor::GetTNBBasis() {
  m_tbn = m_lastFace->GetFaceTBNBasis();
  Matrix4x4 m = Matrix4x4::identity;
  m.SetColumn(0, Vector4{m_tbn.Binormal.x, m_tbn.Binormal.y, m_tbn.Binormal.z, 0});
  m.SetColumn(1, Vector4{m_tbn.Tangent.x, m_tbn.Tangent.y, m_tbn.Tangent.z, 0});
  m.SetColumn(2, Vector4{m_tbn.Normal.x, m_tbn.Normal.y, m_tbn.Normal.z, 0});
  m_objToTBN = m.Inverse();
  m_objToTBN.SetColumn(3, Vector4{0.5f, 0.5f, 0, 0});
}

Vector3 MeshEditor::PivotScaleInFrame(const EditableMesh& lastMesh) const {
  if (!m_pivotPoint) return Vector3::zero;
  // The scale goes to world space through the pivot's rotation only: through its full matrix the scale would be
  // applied twice, and doubling the pivot would quarter the UVs instead of halving them.
  const Vector3 world = m_pivotPoint->TransformDirection(m_pivotPoint->LocalScale());
  return m_objToTBN.MultiplyVector(lastMesh.Transform()->InverseTransformVector(world));
}

void MeshEditor::PlacePivot(const EditableMesh& mesh) {
  const VornEngine::Transform* t = mesh.Transform();
  m_pivotPoint->SetPosition(t->TransformPoint(m_lastFace->Position));
  GetTNBBasis();
  m_initialRotation =
      Quaternion::LookRotation(t->TransformDirection(m_tbn.Normal), t->TransformDirection(m_tbn.Tangent));
  m_pivotPoint->SetRotation(m_initialRotation);
}

void MeshEditor::RecordSelection(const std::shared_ptr<SelectionState>& prev) {
  Arbelt::QvCommon::IRuntimeUndo* undo = m_editor ? m_editor->Undo() : nullptr;
  if (!undo) return;
  RecordStates(*undo, prev, std::make_shared<SelectionState>(*this));
}

}  // namespace MeshTools
