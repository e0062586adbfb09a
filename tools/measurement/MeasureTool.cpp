/*
 * Runs the measuring loop that the concrete tools plug into. An update in the active Scene window
 * casts a ray from the pointer, may snap the hit to a mesh vertex, and passes the point to
 * OnPointerPressed or OnPointerMoved; the points and text they produce go to the polyline and the
 * label. The label is drawn through a hook on the window's camera, which is replaced as the active
 * window changes. AwakeOverride has to run first, since it makes the renderers and attaches the
 * first hook; OnDisable empties the measurement so the next activation starts fresh.
 */
#include "tools/measurement/MeasureTool.h"

#include <cstdio>
#include <limits>

#include "core/CameraLayerSettings.h"
#include "core/ExposeToEditor.h"
#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/Pointer.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "scene_view/base/QvECamera.h"

namespace Arbelt::DaRevadi {

using VornEngine::Vector3;

namespace {

bool IsSceneWindow(const QvCommon::RuntimeWindow* window) {
  return window && window->WindowType() == QvCommon::RuntimeWindowType::Scene;
}

// The mesh a hit object measures by, with the transform of the component holding it: its own or a child's mesh
// filter first, then a skinned mesh, then a mesh collider.
const VornEngine::Mesh* MeshOf(const VornEngine::SceneObject& object, const VornEngine::Transform*& holder) {
  // The first component found decides, even when its mesh is null; SnapToVertex then keeps the
  // plain hit point.
  if (auto* filter = object.GetComponentInChildren<VornEngine::MeshFilter>()) {
    holder = filter->Transform();
    return filter->SharedMesh();
  }
  if (auto* skinned = object.GetComponentInChildren<VornEngine::SkinnedMeshRenderer>()) {
    holder = skinned->Transform();
    return skinned->SharedMesh();
  }
  if (auto* collider = object.GetComponent<VornEngine::MeshCollider>()) {
    holder = collider->Transform();
    return collider->SharedMesh();
  }
  return nullptr;
}

}  // namespace

// ---- Engine steps ----

void MeasureTool::AwakeOverride() {
  QvEComponent::AwakeOverride();
  if (!m_renderer) {
    LineStripRenderer* own = GetComponent<LineStripRenderer>();
    m_renderer = own ? own : SceneObject()->AddComponent<LineStripRenderer>();
  }
  TakeOverTextRenderer();
  if (IsSceneWindow(Window())) {
    m_measuredWindow = Window();
    AttachHook();
  }
  if (!m_pointerRenderer) {
    VornEngine::SceneObject* marker = VornEngine::SceneObject::Create("Pointer");
    marker->Transform()->SetParent(Transform(), false);
    marker->Transform()->SetPosition(kParkedMarker);
    LineStripRenderer* renderer = marker->AddComponent<LineStripRenderer>();
    // A single vertex shows as a dot: it gives one point and no line pair.
    renderer->Vertices = {Vector3::zero};
    m_pointerRenderer = renderer;
  }
  QvCommon::CameraLayerSettings layers;
  if (Editor()) layers = Editor()->CameraLayerSettings();
  // Children that the strip makes later copy this layer from its object; those already there are
  // reached by the walk, inactive ones included.
  for (VornEngine::Transform* part : m_renderer->SceneObject()->GetComponentsInChildren<VornEngine::Transform>(true)) {
    part->SceneObject()->SetLayer(layers.AllScenesLayer);
  }
}

void MeasureTool::OnActiveWindowChanged(QvCommon::RuntimeWindow* deactivatedWindow) {
  QvEComponent::OnActiveWindowChanged(deactivatedWindow);
  // The old hook goes before m_measuredWindow changes, so at most one camera carries a hook of
  // this tool.
  DetachHook();
  QvCommon::RuntimeWindow* active = Editor() ? Editor()->ActiveWindow() : nullptr;
  m_measuredWindow = IsSceneWindow(active) ? active : nullptr;
  if (m_measuredWindow) AttachHook();
}

void MeasureTool::OnDestroyOverride() {
  // The hook's subscription captures this, so it has to end before the component is gone.
  DetachHook();
  QvEComponent::OnDestroyOverride();
}

// ---- Tool steps ----

void MeasureTool::OnDisable() {
  MoveMarker(kParkedMarker);
  ShowPolyline({}, false);
  if (m_output) m_output->SetText("");
  m_points.clear();
}

void MeasureTool::OnUpdate() {
  // Passing this test guarantees an editor, which UpdateOverride uses without checking again.
  if (!m_measuredWindow || !Editor() || Editor()->ActiveWindow() != m_measuredWindow.Get()) return;
  // Repeated on each such update because the label's renderer can appear or be switched on after
  // AwakeOverride.
  TakeOverTextRenderer();
  if (CancelAction()) {
    Editor()->Tools()->SetCurrent(QvCommon::RuntimeTool::Move);
    return;
  }
  UpdateOverride();
}

void MeasureTool::UpdateOverride() {
  if (BeginVertexSnappingAction()) {
    m_isInVertexSnappingMode = true;
    m_vertexSnappingTargets.clear();
    if (QvCommon::IRuntimeObjects* objects = Editor()->Object()) {
      for (QvCommon::ExposeToEditor* target : objects->Get(false)) m_vertexSnappingTargets.emplace_back(target);
    }
  } else if (EndVertexSnappingAction()) {
    m_isInVertexSnappingMode = false;
    m_vertexSnappingTargets.clear();
  }
  Vector3 point;
  // A miss leaves marker, line and text as they were, and a press that hits no collider is not
  // counted.
  if (!PointUnderPointer(point)) return;
  if (PointerPressed()) {
    OnPointerPressed(point);
    // A press changes the number of points, so the line indices are rebuilt; moves keep the number
    // and replace positions only. The text waits for the next update without a press.
    ShowPolyline(m_points, false);
    return;
  }
  MoveMarker(point);
  ShowText(point, OnPointerMoved(point));
}

bool MeasureTool::BeginVertexSnappingAction() { return Input() && Input()->GetKeyDown(VornEngine::KeyCode::V); }
bool MeasureTool::VertexSnappingAction() { return Input() && Input()->GetKey(VornEngine::KeyCode::V); }
bool MeasureTool::EndVertexSnappingAction() { return Input() && Input()->GetKeyUp(VornEngine::KeyCode::V); }
bool MeasureTool::CancelAction() { return Input() && Input()->GetKeyUp(VornEngine::KeyCode::Escape); }

void MeasureTool::OnCommandBufferRefresh(QvCommon::IQvECamera* camera) {
  if (!m_output || !camera) return;
  auto* renderer = m_output->GetComponent<VornEngine::MeshRenderer>();
  if (!renderer || !renderer->SharedMaterial()) return;
  // Switched off before the draw is recorded, so the text is not drawn a second time by the
  // camera's ordinary pass.
  renderer->SetEnabled(false);
  if (auto buffer = camera->CommandBuffer()) buffer->DrawRenderer(renderer, renderer->SharedMaterial());
}

// ---- For the tools ----

QvCommon::IInput* MeasureTool::Input() const { return Editor() ? Editor()->Input() : nullptr; }

bool MeasureTool::PointerPressed() const { return Input() && Input()->GetPointerDown(0); }

bool MeasureTool::PointUnderPointer(Vector3& point) const {
  QvCommon::Pointer* pointer = m_measuredWindow ? m_measuredWindow->Pointer() : nullptr;
  VornEngine::RaycastHit hit;
  if (!pointer || !VornEngine::Physics::Raycast(pointer->Ray(), hit)) return false;
  point = SnapToVertex(hit, hit.Point());
  return true;
}

// Compares distances on screen, not in the world, among the vertices of the hit object's mesh
// alone. With the pointer at (100, 100), a vertex seen at (103, 104) is 5 away and beats one at
// (110, 100), which is 10 away. There is no distance limit, and on a tie the earlier vertex stays.
Vector3 MeasureTool::SnapToVertex(const VornEngine::RaycastHit& hit, const Vector3& point) const {
  QvCommon::Pointer* pointer = m_measuredWindow ? m_measuredWindow->Pointer() : nullptr;
  if (!m_isInVertexSnappingMode || !pointer || !hit.Collider()) return point;
  const VornEngine::Transform* holder = nullptr;
  const VornEngine::Mesh* mesh = MeshOf(*hit.Collider()->SceneObject(), holder);
  if (!mesh || !mesh->IsReadable()) return point;
  const VornEngine::Vector2 pointerPoint = pointer->ScreenPoint();
  float best = std::numeric_limits<float>::max();
  Vector3 snapped = point;
  for (const Vector3& vertex : mesh->Vertices()) {
    // Vertices are in the space of the component holding the mesh, which may sit on a child of the
    // hit object.
    const Vector3 world = holder->TransformPoint(vertex);
    VornEngine::Vector2 screen;
    pointer->WorldToScreenPoint(world, world, screen);
    const float distance = VornEngine::Vector2::Distance(screen, pointerPoint);
    if (distance < best) {
      best = distance;
      snapped = world;
    }
  }
  return snapped;
}

void MeasureTool::MoveMarker(const Vector3& position) {
  if (m_pointerRenderer) m_pointerRenderer->Transform()->SetPosition(position);
}

void MeasureTool::ShowPolyline(const std::vector<Vector3>& points, bool positionsOnly) {
  if (!m_renderer) return;
  m_renderer->Vertices = points;
  m_renderer->Refresh(positionsOnly);
}

void MeasureTool::ShowText(const Vector3& position, const std::string& text) {
  if (!m_output) return;
  m_output->Transform()->SetPosition(position);
  m_output->SetText(text);
}

std::string MeasureTool::ReadOut(float value) {
  // Room for any finite float: the largest has 39 digits, and a sign, two decimals with their
  // point and the terminator bring it to 44.
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(value));
  return std::string(digits) + "\n\n";
}

// ---- Hook ----

void MeasureTool::AttachHook() {
  VornEngine::Camera* camera = m_measuredWindow ? m_measuredWindow->Camera() : nullptr;
  if (!camera) return;
  auto* hook = camera->SceneObject()->AddComponent<QvCommon::QvECamera>();
  hook->SetEvent(VornEngine::CameraEvent::AfterImageEffects);
  // Subscribed before the refresh below, so that the first filling of the buffer can already
  // include the text.
  m_hookRefresh = hook->CommandBufferRefresh().Subscribe(
      [this](QvCommon::IQvECamera* refreshed) { OnCommandBufferRefresh(refreshed); });
  m_hook = hook;
  hook->RefreshCommandBuffer();
}

void MeasureTool::DetachHook() {
  // Cut first, so that destroying the hook cannot call back into this tool. A second call finds
  // both members empty and does nothing.
  m_hookRefresh.Reset();
  // The camera's object may have gone first, taking the hook with it.
  if (QvCommon::QvECamera* hook = m_hook.Get()) hook->Destroy();
  m_hook = nullptr;
}

void MeasureTool::TakeOverTextRenderer() {
  if (!m_output) return;
  auto* renderer = m_output->GetComponent<VornEngine::MeshRenderer>();
  // A renderer that is already off needs no work, so the buffer is refreshed only when the
  // renderer is switched off and not on each update.
  if (!renderer || !renderer->Enabled()) return;
  renderer->SetEnabled(false);
  if (m_hook) m_hook->RefreshCommandBuffer();
}

}  // namespace Arbelt::DaRevadi
