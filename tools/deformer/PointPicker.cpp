/*
 * Ties one control point of a curve to this object's transform. Picking gathers the points inside
 * a screen radius and keeps the closest; selecting copies that point into the transform. From then
 * on a difference between the transform and m_prevPosition counts as a drag and is copied back to
 * the curve. Late updates write only while this object is the editor's active one, which the
 * selection handler tracks. Derived classes decide how points are read and written.
 */
#include "tools/deformer/PointPicker.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "tools/deformer/BaseSpline.h"

namespace Arbelt::Spline3 {

using VornEngine::Vector3;

namespace {

// Compared with a squared length, so it stands for a move of 1e-5 units.
constexpr float kMoved = 1e-10f;

// Camera paths keep their first point pickable: it is where the path starts, not a shaping point.
bool IsCameraPath(const std::string& name) {
  // Goes through unsigned char because std::tolower is undefined for negative values, which a char
  // of a non-ASCII name can have.
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("cameraanimationspline") != std::string::npos;
}

}  // namespace

// Looked up on each call instead of being cached: a curve that stops being selectable after the
// pick gives null, and callers then skip the move or write.
BaseSpline* PickResult::GetSpline() const {
  const VornEngine::SceneObject* object = Spline.Get();
  if (!object) return nullptr;
  for (BaseSpline* spline : object->GetComponents<BaseSpline>()) {
    if (spline->IsSelectable()) return spline;
  }
  return nullptr;
}

void PointPicker::OnCreate() {
  m_editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  if (m_editor && m_editor->Selection()) {
    m_selectionChanged = m_editor->Selection()->SelectionChanged().Subscribe(
        [this](const QvCommon::ObjectArray& unselected) { OnEditorSelectionChanged(unselected); });
  }
  // The baseline for WriteMovedPosition, so the picker's starting place is not itself taken for a
  // move.
  m_prevPosition = Transform()->Position();
}

void PointPicker::OnDestroy() { m_selectionChanged = VornEngine::ScopedConnection{}; }

void PointPicker::OnEditorSelectionChanged(const QvCommon::ObjectArray& /*unselected*/) {
  m_isPointSelected = m_editor && m_editor->Selection()->ActiveGameObject() == SceneObject();
  // Drops the pick without raising SelectionChanged; ApplySelection relies on SetSelection to put
  // its pick back and raise the event.
  if (!m_isPointSelected) m_pickResult.reset();
}

void PointPicker::SetSelection(const std::optional<PickResult>& selection) {
  m_pickResult = selection;
  if (m_pickResult) {
    if (const BaseSpline* spline = m_pickResult->GetSpline()) MoveToPoint(*spline, m_pickResult->Index);
  }
  SelectionChanged.Raise();
}

void PointPicker::MoveToPoint(const BaseSpline& spline, int index) {
  const Vector3 position = GetPoint(spline, index);
  Transform()->SetPosition(position);
  // Recorded together with the jump; otherwise the next late update would take the jump for a drag
  // and write it back.
  m_prevPosition = position;
}

void PointPicker::Refresh() {
  if (!m_pickResult) return;
  if (const BaseSpline* spline = m_pickResult->GetSpline()) MoveToPoint(*spline, m_pickResult->Index);
}

void PointPicker::WriteMovedPosition() {
  if (!m_pickResult) return;
  BaseSpline* spline = m_pickResult->GetSpline();
  const Vector3 position = Transform()->Position();
  if (!spline || (position - m_prevPosition).SqrMagnitude() < kMoved) return;
  // Updated only once the threshold is passed, so a slow drag adds up: steps of 4e-6 give squared
  // distances of 1.6e-11, 6.4e-11 and then 1.44e-10, and the third is written.
  m_prevPosition = position;
  SetPoint(*spline, m_pickResult->Index, position);
}

void PointPicker::Drag(bool /*extend*/) { WriteMovedPosition(); }

void PointPicker::OnLateUpdate() {
  if (m_isPointSelected) WriteMovedPosition();
}

std::optional<PickResult> PointPicker::Pick(const VornEngine::Camera& camera, const VornEngine::Vector2& position) {
  return PickControlPoint(camera, {position.x, position.y, 0}, 20);
}

void PointPicker::ApplySelection(const std::optional<PickResult>& pickResult, bool canClearSelection) {
  // Read before the pick is overwritten: a click on nothing, with nothing picked before, must
  // leave the editor's selection of another object alone.
  const bool hadPick = m_pickResult.has_value();
  m_pickResult = pickResult;
  QvCommon::IRuntimeSelection* selection = m_editor ? m_editor->Selection() : nullptr;
  if (m_pickResult) {
    if (const BaseSpline* spline = m_pickResult->GetSpline()) MoveToPoint(*spline, m_pickResult->Index);
    if (selection) selection->SetActiveGameObject(SceneObject());
  } else if (hadPick && canClearSelection && selection) {
    selection->SetActiveGameObject(nullptr);
  }
  // Changing the editor's selection ran OnEditorSelectionChanged, which may have dropped the pick: the one given
  // stands.
  SetSelection(pickResult);
}

std::optional<PickResult> PointPicker::PickControlPoint(const VornEngine::Camera& camera, const Vector3& mouse,
                                                        float maxDistance) {
  m_nearestControlPoints.clear();
  const VornEngine::Scene scene = VornEngine::SceneManager::GetActiveScene();
  if (scene.IsLoaded()) {
    for (VornEngine::SceneObject* root : scene.RootObjects()) {
      for (const BaseSpline* spline : root->GetComponentsInChildren<BaseSpline>()) {
        if (spline->IsSelectable()) CollectCandidates(*spline, camera, mouse, maxDistance * maxDistance);
      }
    }
  }
  std::optional<PickResult> nearest;
  for (const PickResult& candidate : m_nearestControlPoints) {
    if (!nearest || candidate.ScreenDistance < nearest->ScreenDistance) nearest = candidate;
  }
  // Clearing keeps the vector's capacity for the next pick and leaves no references to scene
  // objects in it meanwhile.
  m_nearestControlPoints.clear();
  return nearest;
}

void PointPicker::CollectCandidates(const BaseSpline& spline, const VornEngine::Camera& camera, const Vector3& mouse,
                                    float limit) {
  const std::vector<Vector3>& points = GetLocalPoints(spline);
  int first = 0;
  int end = static_cast<int>(points.size());
  // With 6 points, indices 1 to 4 are offered, or 0 to 4 on a camera path. An empty list gives end
  // -1, so the loop does not run.
  if (!spline.ShowTerminalPoints() && !spline.IsLooping()) {
    --end;
    if (!IsCameraPath(spline.SceneObject()->Name())) ++first;
  }
  const VornEngine::Transform* transform = spline.Transform();
  for (int i = first; i < end; ++i) {
    const Vector3 world = transform->TransformPoint(points[static_cast<std::size_t>(i)]);
    const Vector3 screen = camera.WorldToScreenPoint(world);
    // A point behind the camera projects mirrored onto the screen: it is not where the pointer is.
    if (screen.z <= 0) continue;
    const float dx = screen.x - mouse.x;
    const float dy = screen.y - mouse.y;
    const float distance = dx * dx + dy * dy;
    // Both sides are squared, which saves the root: for a radius of 20 the limit is 400, and a
    // point 12 and 16 pixels off gives exactly 400 and is left out. The index kept is the one in
    // the full list, as GetPoint and SetPoint expect.
    if (distance < limit) m_nearestControlPoints.push_back({spline.SceneObject(), distance, world, i});
  }
}

}  // namespace Arbelt::Spline3
