/*
 * Lets the user place, select and move points, and builds a mesh from them. The points are held
 * twice: m_positions keeps them across editing sessions, while the selection component shows them
 * during one. Code that adds or moves a point must change both lists at the same index. OnCreate
 * has to run first, because it binds the target mesh, and CreateShape is the step derived shapes
 * replace.
 */
#include "mesh/PKComplexShape.h"

#include <cmath>
#include <utility>

#include "mesh/PKUtility.h"
#include "mesh/model/PlykitExt.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Plane.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/plykit/SceneSelection.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

namespace {

constexpr float kPointPickPixels = 20;
constexpr float kPlacementDistance = 2147483648.0f;
// Taps pick points only once there are enough for a polygon; before that every tap places one.
constexpr int kPointsToSelect = 3;
constexpr float kPolygonDepth = 0.001f;

}  // namespace

void PKComplexShape::OnCreate() {
  VornEngine::Transform* transform = SceneObject()->Transform();
  for (int i = 0; i < transform->ChildCount(); ++i) VornEngine::Object::Destroy(transform->GetChild(i)->SceneObject());
  PKMesh* target = SceneObject()->GetComponent<PKMesh>();
  // A mesh component already on the object is reused, so creation adds one only when it is
  // missing.
  if (!target) target = SceneObject()->AddComponent<PKMesh>();
  m_target = target;
  m_targetMesh = target->PlykitMesh();
  // Editing may have been switched on before creation. SetIsEditing(true) would then return early
  // because the value is unchanged, so the session is started directly.
  if (m_isEditing) BeginEditing();
}

void PKComplexShape::SetIsEditing(bool value) {
  // Repeating the current value raises no second event.
  if (value == m_isEditing) return;
  if (value) {
    if (m_target) m_target->RaiseSelected(true);
    BeginEditing();
  } else {
    EndEditing();
    if (m_target) m_target->RaiseUnselected();
  }
}

void PKComplexShape::BeginEditing() {
  PKComplexShapeSelection* selection = SceneObject()->GetComponent<PKComplexShapeSelection>();
  // EndEditing only disables the overlay, so a later session finds the old one. The virtual call
  // lets a derived shape supply its own type.
  if (!selection) selection = CreateSelectionObject();
  m_selection = selection;
  selection->SetEnabled(true);
  // The flag and m_selection must be set before SetPositions, which otherwise returns without
  // filling the overlay.
  m_isEditing = true;
  SetPositions(m_positions);
  // A shape without points starts with one at the local origin, added to both lists.
  if (selection->Positions().empty()) {
    selection->Add(Vector3::zero);
    m_positions.push_back(Vector3::zero);
  }
}

void PKComplexShape::EndEditing() {
  if (PKComplexShapeSelection* selection = m_selection.Get()) {
    selection->Unselect();
    // m_positions is left alone, and the next BeginEditing refills the overlay from it.
    selection->SetEnabled(false);
  }
  m_isEditing = false;
}

int PKComplexShape::VertexCount() const {
  // Counts the overlay's points, which remain when it is disabled; without an overlay the count is
  // 0.
  return m_selection ? static_cast<int>(m_selection->Positions().size()) : 0;
}

int PKComplexShape::SelectedIndex() const { return m_selection ? m_selection->SelectedIndex() : -1; }

void PKComplexShape::SetSelectedIndex(int index) {
  if (!m_selection) return;
  m_selection->Unselect();
  // A negative index just clears the selection.
  if (index >= 0) m_selection->Select(index);
}

void PKComplexShape::SetPositions(std::vector<Vector3> positions) {
  m_positions = std::move(positions);
  if (!m_isEditing || !m_selection) return;
  // Without the clear, the old points would stay in front of the new ones.
  m_selection->Clear();
  for (const Vector3& point : m_positions) m_selection->Add(point);
}

Vector3 PKComplexShape::SelectedPosition() const {
  const int index = SelectedIndex();
  // With nothing selected the index is -1, so this throws.
  if (index < 0 || index >= VertexCount()) throw VornEngine::ArgumentOutOfRangeException("index");
  return m_selection->Positions()[static_cast<size_t>(index)];
}

void PKComplexShape::SetSelectedPosition(Vector3 position) {
  const int index = SelectedIndex();
  // The index is checked against both lists, as both are written below.
  if (index < 0 || index >= VertexCount() || index >= static_cast<int>(m_positions.size()))
    throw VornEngine::ArgumentOutOfRangeException("index");
  m_selection->SetPosition(index, position);
  m_positions[static_cast<size_t>(index)] = position;
  // With live refresh each move rebuilds the mesh and colliders; otherwise only the overlay is
  // updated.
  if (LiveRefresh()) {
    Refresh();
  } else {
    m_selection->Refersh();
  }
}

// Returns true only when an existing point was selected; placing a point returns false, just like
// a tap without effect.
bool PKComplexShape::Click(const VornEngine::Camera& camera, Vector3 pointer, int layerMask) {
  if (!m_isEditing || !m_selection) return false;
  VornEngine::Transform& points = *m_selection->Transform();
  Plykit::SceneSelection picked;
  PKUtility::PickVertex(camera, pointer, kPointPickPixels, points, m_selection->Positions(), picked);
  if (!picked.vertices.empty()) {
    // With fewer than three points a tap on an existing one neither selects it nor places another
    // on top.
    if (VertexCount() < kPointsToSelect) return false;
    m_selection->Unselect();
    m_selection->Select(picked.vertices.front());
    return true;
  }
  // New points are accepted only at stage 0, while selecting above works at any stage.
  if (Stage() != 0) return false;
  const VornEngine::Ray ray = camera.ScreenPointToRay(pointer);
  Vector3 placed;
  VornEngine::RaycastHit hit;
  float enter = 0;
  // A collider under the pointer comes first, then the plane through the overlay's origin across
  // its up axis. If the ray misses both, nothing is placed.
  if (VornEngine::Physics::Raycast(ray, hit, kPlacementDistance, layerMask)) {
    placed = hit.Point();
  } else if (VornEngine::Plane(points.Up(), points.Position()).Raycast(ray, enter)) {
    placed = ray.GetPoint(enter);
  } else {
    return false;
  }
  // Points are stored in the overlay's local space, so they follow the object when it moves.
  const Vector3 local = points.InverseTransformPoint(placed);
  m_selection->Add(local);
  m_positions.push_back(local);
  CreateShape();
  return false;
}

void PKComplexShape::Refresh() {
  // The shape comes first, so that the colliders are refreshed from the new mesh.
  CreateShape();
  if (m_selection) m_selection->Refersh();
  if (m_targetMesh) PlykitExt::RefereshColliders(*m_targetMesh);
}

std::shared_ptr<MeshEditorState> PKComplexShape::GetState(bool recordUV) {
  auto state = std::make_shared<MeshEditorState>();
  // Without a target the returned state is empty, not null.
  if (m_target) state->State.Set(VornEngine::Ref<VornEngine::SceneObject>(m_target->SceneObject()),
                                 m_target->GetState(recordUV));
  return state;
}

void PKComplexShape::SetState(const MeshEditorState& state) {
  // The state is applied before the event, so listeners see the restored mesh.
  state.Apply();
  if (m_target) m_target->RaiseChanged(false, true);
}

void PKComplexShape::CreateShape() {
  // The outline is read from the overlay, not m_positions, so nothing is built before the first
  // editing session.
  if (m_target && m_selection) m_target->CreateShapeFromPolygon(m_selection->Positions(), kPolygonDepth, false);
}

PKComplexShapeSelection* PKComplexShape::CreateSelectionObject() {
  return SceneObject()->AddComponent<PKComplexShapeSelection>();
}

}  // namespace Arbelt::PlykitIntegration
