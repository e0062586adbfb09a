#pragma once
// The touch driver of a scene window, steered by the on-screen bar (MobileSceneControls, made from its template when
// the scene sets none): one finger orbits, looks around or pans by the bar's mode (always pans in an orthographic
// view), two fingers pinch to zoom, and a double tap held while looking around flies forward. A tap picks, but not
// once the camera has moved since the navigation that the tap started.

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "scene_view/MobileSceneControls.h"
#include "scene_view/TouchSceneDriver.h"

namespace Arbelt::QvCommon {
class ITouchInput;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {

class MobileSceneInput : public TouchSceneDriver {
 public:
  // ---- Sensitivities ----
  // Degrees per pixel of a one-finger drag.
  float RotateSensitivity = 0.25f;
  // Zoom per pixel of change in the finger distance.
  float ZoomSensitivity = 0.005f;
  // Forward flight per frame of a held double tap.
  float MoveSensitivity = 0.1f;

  // Set in the scene; otherwise a copy of the bar's template is placed in the window on the first frame.
  VornEngine::Ref<MobileSceneControls> m_sceneControls;

  // The bar's mode as last announced; Orbit without a bar.
  MobileSceneControls::Mode CurrentMode() const { return m_mode; }
  // The box selection has ended: the bar leaves rectangle selection and the boxed objects replace the selection.
  void OnBoxSelection(const std::vector<VornEngine::SceneObject*>& objects) override;

 protected:
  // ---- Engine steps ----
  void OnFirstFrame() override;
  void OnLateUpdate() override;

  // ---- Selection ----
  void BeginSelectAction() override;
  // Unlike the base, navigation does not block it: every one-finger touch navigates from its first frame.
  void SelectGO() override;

  // ---- Queries (false unless the pointer is over the window; EndDrag excepted) ----
  virtual bool BeginDrag() const;
  virtual bool EndDrag() const;
  // The five actions also need a touch that began over the window.
  bool MoveAction() const override;
  bool PanAction() const override;
  bool RotateAction() const override;
  bool OrbitAction() override;
  bool ZoomAction() const override;
  // Pixels touch 0 moved since the previous frame.
  virtual VornEngine::Vector2 RotateAxes() const;
  // The change in finger distance since the previous pinch frame; remembers the fingers for the next one.
  virtual float ZoomAxis();

 private:
  QvCommon::ITouchInput* Touches() const;
  bool IsPointerOver() const;
  bool IsOneFingerAction() const;
  bool IsPerspective() const;
  // Touch 0 minus touch 1, z 0.
  VornEngine::Vector3 BetweenTouches() const;
  void DetectCameraMoved(bool panning);
  void Navigate(bool zoomStarted, bool panStarted, bool rotate, bool orbit, bool move);

  // ---- Bar notifications ----
  void OnModeChanged(MobileSceneControls::Mode mode);

  MobileSceneControls::Mode m_mode = MobileSceneControls::Mode::Orbit;
};

}  // namespace Arbelt::QvHandles
