/*
 * Keeps a floating panel placed beneath the selected objects as the camera, the selection or the
 * panel itself changes. Event handlers mostly just set m_transformChanged and the m_forceInvisible
 * wait; OnUpdate reads both, places the panel, decides whether its object is active, and raises
 * the alpha one frame later. Hiding for a while goes through the canvas group's alpha, whereas
 * having nothing in view switches the object off. The selection arrays are rebuilt on a selection
 * change and read on each placement.
 */
#include "phone_layout/MobileContextPanelPositionUpdater.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ExposeToEditor.h"
#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/ITouchInput.h"
#include "core/TransformUtility.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "ui_controls/RectTransformChangeListener.h"

namespace Arbelt::DaRevadi {

using VornEngine::UI::RectTransform;

namespace {

// Smaller width differences are left alone, so rounding does not resize the panel on each pass and
// set off its change listener again.
constexpr float kWidthTolerance = 0.01f;

bool IsShownInHierarchy(const VornEngine::SceneObject& object) {
  return !VornEngine::HasFlag(object.HideFlags(), VornEngine::HideFlags::HiddenInHierarchy);
}

}  // namespace

MobileContextPanelPositionUpdater& MobileContextPanelPositionUpdater::operator=(
    const MobileContextPanelPositionUpdater& other) {
  ScriptBehaviour::operator=(other);
  m_panelTransform = other.m_panelTransform;
  m_panelCanvasGroup = other.m_panelCanvasGroup;
  m_panel = other.m_panel;
  m_marginLeft = other.m_marginLeft;
  m_marginRight = other.m_marginRight;
  m_marginTop = other.m_marginTop;
  m_marginBottom = other.m_marginBottom;
  m_spacing = other.m_spacing;
  return *this;
}

VornEngine::Camera* MobileContextPanelPositionUpdater::CanvasCamera() const {
  VornEngine::UI::Canvas* canvas = m_canvas.Get();
  if (!canvas || canvas->GetRenderMode() == VornEngine::UI::RenderMode::ScreenSpaceOverlay) return nullptr;
  return canvas->WorldCamera();
}

// Made in the first frame rather than at creation: the layer's scene data is set after its components are added,
// and only then does the layer sit inside its window.
void MobileContextPanelPositionUpdater::OnFirstFrame() {
  m_started = true;
  // Stays transparent until a first placement has succeeded.
  SetAlpha(0);
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  m_window = SceneObject()->GetComponentInParent<QvCommon::RuntimeWindow>(true);
  m_canvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true);
  if (RectTransform* panel = m_panelTransform.Get()) {
    // Measured before any placement can narrow the panel. Taken later, it could record a narrowed
    // width and the panel would never grow back.
    m_fullWidth = panel->Rect().width;
    // The placement works from the parent's lower-left corner.
    if (auto* parent = dynamic_cast<RectTransform*>(panel->Parent())) parent->SetPivot({0, 0});
    auto* listener = panel->SceneObject()->GetComponent<UIControls::RectTransformChangeListener>();
    if (!listener) listener = panel->SceneObject()->AddComponent<UIControls::RectTransformChangeListener>();
    m_panelChanged = listener->RectTransformChanged.Subscribe([this] {
      // Places the panel at once unless a placement is already pending. The flag set afterwards
      // makes the next OnUpdate place it again, and clearing the wait lets that happen without
      // delay.
      if (!m_transformChanged) UpdatePanelTransform();
      m_transformChanged = true;
      m_forceInvisible = 0;
    });
  }
  if (QvCommon::IQvE* editor = m_editor.Get()) {
    if (QvCommon::IRuntimeObjects* objects = editor->Object()) {
      m_objectMoved = objects->TransformChanged().Subscribe([this](QvCommon::ExposeToEditor* object) {
        // With a change already pending there is nothing to add, which also spares the selection
        // lookup when many objects move in one frame.
        if (m_transformChanged || !object) return;
        QvCommon::IQvE* live = m_editor.Get();
        QvCommon::IRuntimeSelection* selection = live ? live->Selection() : nullptr;
        if (!selection || !selection->IsSelected(object->SceneObject())) return;
        m_transformChanged = true;
        Hide();
      });
    }
    if (QvCommon::IRuntimeSelection* selection = editor->Selection()) {
      m_selectionChanged = selection->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) {
        // The arrays must match the new selection before the next placement reads them. Clearing
        // the wait lets a new selection get its panel without the delay that follows a move.
        UpdateArrays();
        m_transformChanged = true;
        m_forceInvisible = 0;
      });
    }
  }
  // Recorded now so that the first update does not take the starting camera for a changed one.
  if (VornEngine::Camera* camera = m_window ? m_window->Camera() : nullptr) RememberCamera(*camera);
  UpdateArrays();
  m_transformChanged = true;
}

void MobileContextPanelPositionUpdater::OnUpdate() {
  if (!m_started) return;
  const bool held = IsInputHeld();
  // The wait does not run while a finger or key is still down.
  if (m_forceInvisible > 0 && !held) {
    m_forceInvisible -= VornEngine::Time::FrameDuration();
    // Keeps the update going past the early return below, so the frame in which the wait runs out
    // also places the panel. At 0.125 s a frame, 0.3 falls to 0.175, 0.05 and -0.075: the third
    // frame places it and the fourth shows it.
    m_transformChanged = true;
  }
  // Comes before the placement code, so it acts on what the previous frame placed. The panel's
  // object may have been switched off since, and then the alpha stays 0.
  if (m_updateAlpha) {
    SetAlpha(m_panel && m_panel->SceneObject()->ActiveSelf() ? 1.0f : 0.0f);
    m_updateAlpha = false;
  }
  VornEngine::Camera* camera = m_window ? m_window->Camera() : nullptr;
  if (camera && HasCameraChanged(*camera)) {
    // Recorded even when the panel is about to be hidden; otherwise the same movement would count
    // as a change in each following frame.
    RememberCamera(*camera);
    // Only a camera moved by held input hides the panel, and each such frame restarts the wait. A
    // camera that moves by itself falls through, and the panel follows it.
    if (held) {
      Hide();
      m_transformChanged = false;
      m_updateAlpha = false;
      return;
    }
  } else if (!m_transformChanged) {
    return;
  }
  m_transformChanged = false;
  // The flag is already cleared here; the countdown above sets it again once input is released.
  if (m_forceInvisible > 0) return;
  const bool placed = UpdatePanelTransform();
  UpdateIsInView();
  // Shown the frame after it was placed; never from where an earlier selection left it.
  if (placed)
    m_updateAlpha = true;
  else
    SetAlpha(0);
}

void MobileContextPanelPositionUpdater::Hide() {
  SetAlpha(0);
  m_forceInvisible = kHideTime;
}

bool MobileContextPanelPositionUpdater::IsInputHeld() const {
  QvCommon::IQvE* editor = m_editor.Get();
  if (!editor) return false;
  QvCommon::IInput* input = editor->Input();
  QvCommon::ITouchInput* touch = editor->TouchInput();
  return (input && input->IsAnyKey()) || (touch && touch->TouchCount() > 0);
}

bool MobileContextPanelPositionUpdater::HasCameraChanged(const VornEngine::Camera& camera) const {
  // The order matters: the tracker is asked only when it exists and belongs to this camera.
  return m_trackedCamera.Get() != &camera || !m_cameraTransform || m_cameraTransform->HasChanged() ||
         camera.Orthographic() != m_isCameraOrthographic || !(camera.PixelRect() == m_cameraPixelRect);
}

void MobileContextPanelPositionUpdater::RememberCamera(VornEngine::Camera& camera) {
  // A tracker is bound to one camera's transform, so another camera needs a new one; for the same
  // camera a reset is enough.
  if (m_trackedCamera.Get() != &camera || !m_cameraTransform) {
    m_trackedCamera = &camera;
    m_cameraTransform.emplace(camera.Transform());
  }
  m_cameraTransform->Reset();
  m_isCameraOrthographic = camera.Orthographic();
  m_cameraPixelRect = camera.PixelRect();
}

void MobileContextPanelPositionUpdater::UpdateArrays() {
  m_selectedTransforms.clear();
  m_selectedRenderers.clear();
  QvCommon::IQvE* editor = m_editor.Get();
  QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  if (selection) {
    for (const auto& object : selection->GameObjects()) {
      if (!object) continue;
      if (auto* renderer = object->GetComponent<VornEngine::Renderer>()) m_selectedRenderers.emplace_back(renderer);
      if (object->GetComponent<QvCommon::ExposeToEditor>()) m_selectedTransforms.emplace_back(object->Transform());
    }
  }
  // m_bounds runs parallel to m_selectedTransforms and shares its indices, so the two must be
  // resized together. m_selectedRenderers has indices of its own, since an object may have a
  // renderer, an ExposeToEditor, both or neither.
  m_bounds.assign(m_selectedTransforms.size(), VornEngine::Bounds());
}

bool MobileContextPanelPositionUpdater::UpdatePanelTransform() {
  QvCommon::IQvE* editor = m_editor.Get();
  QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  RectTransform* panel = m_panelTransform.Get();
  auto* parent = panel ? dynamic_cast<RectTransform*>(panel->Parent()) : nullptr;
  VornEngine::Camera* camera = m_window ? m_window->Camera() : nullptr;
  if (!selection || !selection->ActiveGameObject() || !parent || !camera) return false;

  const std::array<VornEngine::Plane, 6> planes = camera->CalculateFrustumPlanes();
  std::vector<VornEngine::Bounds> inView;
  for (std::size_t i = 0; i < m_selectedTransforms.size(); ++i) {
    VornEngine::Transform* transform = m_selectedTransforms[i].Get();
    if (!transform) continue;
    m_bounds[i] = QvCommon::TransformUtility::CalculateBounds(
        transform, VornEngine::LayerMask(VornEngine::LayerMask::Everything), true);
    // Boxes out of view are left out, so a selected object off screen does not pull the panel
    // towards it.
    if (VornEngine::Matrix4x4::PlanesIntersectBox(planes, m_bounds[i])) inView.push_back(m_bounds[i]);
  }
  if (inView.empty()) return false;
  const VornEngine::Rect screen = QvCommon::TransformUtility::BoundsToScreenRect(*camera, inView);
  VornEngine::Rect local;
  if (!QvCommon::TransformUtility::ScreenRectToLocalRectInRectangle(*parent, screen, CanvasCamera(), local))
    return false;

  const VornEngine::Vector2 centre = local.Center();
  const VornEngine::Rect room = parent->Rect();
  // Its own width where the window has room, else the room between the margins: wider, it would hang off the
  // window's left edge, its name and first entry out of reach.
  const float width = std::min(m_fullWidth, std::max(0.0f, room.width - m_marginLeft - m_marginRight));
  // With a full width of 400, a parent 360 wide and margins of 10, the width is min(400, 340) =
  // 340. In a parent 600 wide it returns to 400, because m_fullWidth is not changed here.
  if (std::abs(panel->Rect().width - width) > kWidthTolerance)
    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
  // Read again after the resize, so the limits below use the panel's present size.
  const VornEngine::Rect own = panel->Rect();
  // x and y stand for the panel's lower-left corner, measured from the parent's. With the centre
  // at 500, a selection 60 high, spacing 10 and a panel 80 high, y = 500 - max(30, 50) - 10 - 80 =
  // 360.
  float y = centre.y - std::max(local.height * 0.5f, kMinHalfHeight) - m_spacing - own.height;
  if (y < m_marginBottom) y = m_marginBottom;
  // The top margin wins when the parent is too low for both.
  if (y > room.height - own.height - m_marginTop) y = room.height - own.height - m_marginTop;
  float x = centre.x - own.width * 0.5f;
  if (x < m_marginLeft) x = m_marginLeft;
  // Applied last, so the right margin wins where both cannot be kept.
  if (x > room.width - own.width - m_marginRight) x = room.width - own.width - m_marginRight;
  panel->SetLocalPosition({x, y, 0});
  return true;
}

// Uses a different test from the placement: positions and renderer boxes instead of calculated
// bounds, and objects hidden in the hierarchy do not count. The two answers can therefore differ,
// which is why OnUpdate calls this whether or not the panel was placed.
void MobileContextPanelPositionUpdater::UpdateIsInView() {
  MobileContextPanel* panel = m_panel.Get();
  if (!panel) return;
  VornEngine::Camera* camera = m_window ? m_window->Camera() : nullptr;
  bool inView = false;
  if (camera) {
    const std::array<VornEngine::Plane, 6> planes = camera->CalculateFrustumPlanes();
    for (const auto& ref : m_selectedTransforms) {
      VornEngine::Transform* transform = ref.Get();
      if (!transform || !IsShownInHierarchy(*transform->SceneObject())) continue;
      // A box of no size tests just the object's position.
      if (VornEngine::Matrix4x4::PlanesIntersectBox(planes, VornEngine::Bounds(transform->Position(), {0, 0, 0}))) {
        inView = true;
        break;
      }
    }
    // Renderers matter only when no position was in view, as with a large floor whose origin lies
    // off screen.
    for (std::size_t i = 0; !inView && i < m_selectedRenderers.size(); ++i) {
      VornEngine::Renderer* renderer = m_selectedRenderers[i].Get();
      if (renderer && IsShownInHierarchy(*renderer->SceneObject()) &&
          VornEngine::Matrix4x4::PlanesIntersectBox(planes, renderer->Bounds()))
        inView = true;
    }
  }
  panel->SetIsInView(inView);
}

void MobileContextPanelPositionUpdater::SetAlpha(float alpha) {
  if (VornEngine::UI::CanvasGroup* group = m_panelCanvasGroup.Get()) group->SetAlpha(alpha);
}

void MobileContextPanelPositionUpdater::OnDestroy() {
  // The handlers capture this object, so they are disconnected before the state they use is
  // cleared.
  m_objectMoved = {};
  m_selectionChanged = {};
  m_panelChanged = {};
  m_panelTransform = nullptr;
  m_canvas = nullptr;
  m_editor = nullptr;
  m_selectedTransforms.clear();
  m_selectedRenderers.clear();
  m_bounds.clear();
}

}  // namespace Arbelt::DaRevadi
