#pragma once
// The editing screen's touch driver of the scene window, steered by its bar (MobileSceneControlsCustom). It reads
// every touch from the touch library: one finger orbits, looks around or pans by the bar's mode (in the sculpt and
// paint workspaces it orbits only when the touch began off every object, in the render workspace always), two
// fingers pinch-zoom and pan at once, a mouse wheel over the scene zooms as a pinch does, and a still tap selects. A tap selects nothing once the camera moved since the
// gesture began, nor when it ends a handle drag that moved the handle, nor in the sculpt, paint and render
// workspaces.

#include "app/editing_screen/MobileSceneControlsCustom.h"
#include "core/RuntimeTool.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "scene_view/TouchSceneDriver.h"

namespace VornEngine {
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvHandles {

class MobileSceneInputCustom : public TouchSceneDriver {
 public:
  using Mode = MobileSceneControlsCustom::Mode;

  // ---- Scene settings ----
  // Degrees per pixel of a one-finger orbit or look.
  float RotateSensitivity = 0.25f;
  // Zoom per pixel of change in the finger distance (a fifth of it, see ZoomAxis).
  float ZoomSensitivity = 0.005f;
  // The upward move passed while looking around.
  float MoveSensitivity = 0.1f;
  // A mouse wheel notch over the scene zooms as far as a pinch that spreads the fingers by this many pixels.
  float WheelNotchPixels = 100;
  // Set in the scene; otherwise the bar of a copy of the framework bar's template, when it has one.
  VornEngine::Ref<MobileSceneControlsCustom> m_sceneControls;

  // ---- Class-wide ----
  static inline VornEngine::Ref<MobileSceneInputCustom> Instance;
  // Sets the instance's x-ray state; nothing without an instance.
  static void ToggleXray(bool on);

  // ---- State ----
  // Taps pick through everything in front.
  bool xRay = false;
  // A handle moved during the current press.
  bool handleMoved = false;
  bool startedOutOfObject = false;
  // The pointer at the previous orbit or look frame; kNoPosition for none.
  VornEngine::Vector3 oldPos = kNoPosition;
  static constexpr VornEngine::Vector3 kNoPosition{-10000, -10000, -10000};
  QvCommon::RuntimeTool currentRuntimeTool = QvCommon::RuntimeTool::None;

  Mode CurrentMode() const { return m_mode; }

  // ---- Camera operations (focus and reset are the shared driver's) ----
  void OnFocusTransform(VornEngine::Transform* transform);
  void FocusAll();
  void OnModeChanged(Mode mode);

  // ---- Queries ----
  // The hold button is pressed, or the tools select many.
  bool MultiselectAction() const;
  bool SnapToGridAction() const;
  bool IsOrthographicOverride() const { return false; }
  // A dragged handle has moved.
  bool GetHandleMoved() const;

  // The box selection has ended: the bar goes back to the mode it came from and the boxed objects are selected.
  void OnBoxSelection(const std::vector<VornEngine::SceneObject*>& objects) override;

 protected:
  // ---- Engine steps ----
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;

  // ---- Selection ----
  void SelectGO() override;
  void OnSelectGO() override;

  // ---- Gestures ----
  virtual bool BeginDrag() const;
  virtual bool EndDrag() const;
  bool MoveAction() const override;
  bool PanAction() const override;
  bool RotateAction() const override;
  bool OrbitAction() override;
  bool ZoomAction() const override;
  // Pointer pixels since the previous call; (0, 0) on the first.
  virtual VornEngine::Vector2 RotateAxes();
  // The change in finger distance since the previous pinch frame, a fifth of it; remembers the fingers.
  virtual float ZoomAxis();

 private:
  void PlaceTemplateBar();
  void DetectCameraMoved(bool panning);
  void Navigate(const Gesture& gesture);
  // Zooms the camera, towards the pivot when orbiting and towards the pointer otherwise.
  void ZoomBy(float deltaZ);
  // The mouse wheel's notches this frame while the pointer is over the scene window (never over a panel); 0 while
  // fingers pinch.
  float WheelNotches(const Gesture& gesture) const;
  // Touch 0 minus touch 1, z 0; zero with fewer than two touches.
  static VornEngine::Vector3 BetweenTouches();

  Mode m_mode = Mode::Orbit;
};

}  // namespace Arbelt::QvHandles
