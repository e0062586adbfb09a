#pragma once
// Mouse and keyboard navigation of a scene window's camera: orbit with Alt and the left button, pan with the middle
// button (or the left one with the View tool), fly with the right button and the movement keys, wheel zoom and the
// focus keys. A mode starts only with the pointer over the window and no tool active, and then lasts while its
// buttons are held, wherever the pointer goes. It is the window's selection driver as well: a click picks unless
// the view moved before its release, so a drag of the view never changes the selection; the snap, focus and
// select-all keys act only while no mode is under way.

#include "platform/engine/Connection.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/input/KeyCode.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/RuntimeSelectionInput.h"

namespace Arbelt::QvHandles {

class RuntimeSceneInput : public QvCommon::RuntimeSelectionInput {
 public:
  // ---- Keys and buttons ----
  VornEngine::KeyCode FocusKey = VornEngine::KeyCode::F;
  VornEngine::KeyCode FocusActiveKey = VornEngine::KeyCode::LeftShift;
  VornEngine::KeyCode SnapToGridKey = VornEngine::KeyCode::G;
  VornEngine::KeyCode SnapToGridKey2 = VornEngine::KeyCode::LeftShift;
  VornEngine::KeyCode RotateKey = VornEngine::KeyCode::LeftAlt;
  VornEngine::KeyCode RotateKey2 = VornEngine::KeyCode::RightAlt;
  VornEngine::KeyCode RotateKey3 = VornEngine::KeyCode::AltGr;
  VornEngine::KeyCode MoveDownKey = VornEngine::KeyCode::Q;
  VornEngine::KeyCode MoveUpKey = VornEngine::KeyCode::E;
  int PanButton = 2;

  // ---- Sensitivities ----
  float RotateXSensitivity = 5;
  float RotateYSensitivity = 5;
  float MoveZSensitivity = 1;
  float FreeMoveSensitivity = 1;
  float FreeZoomSensitivity = 1;
  float FreeRotateSensitivity = 5;
  // The right button orbits (with Alt) and the left one flies.
  bool SwapLRMB = false;
  bool BeginRotateImmediately() const { return m_beginRotateImmediately; }
  void SetBeginRotateImmediately(bool value) { m_beginRotateImmediately = value; }
  bool BeginFreeMoveImmediately() const { return m_beginFreeMoveImmediately; }
  void SetBeginFreeMoveImmediately(bool value) { m_beginFreeMoveImmediately = value; }

  RuntimeSceneComponent* SceneComponent() const;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

  // ---- Queries ----
  virtual bool AllowRotateAction() const;
  virtual bool RotateAction() const;
  virtual bool PanAction() const;
  virtual bool FreeMoveAction() const;
  virtual bool FocusAction() const;
  virtual bool FocusActiveAction() const;
  virtual bool SnapToGridAction() const;
  virtual VornEngine::Vector2 RotateAxes() const;
  virtual float ZoomAxis() const;
  virtual VornEngine::Vector3 MoveAxes() const;
  virtual void UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove);

 private:
  void OnActiveWindowChanged();
  void Idle(bool pointerOver);
  void Pick(bool pointerOver);
  void RecordPressPose();
  bool ViewMovedSincePress() const;

  VornEngine::ScopedConnection m_activeWindowChanged;
  VornEngine::Vector3 m_pressCameraPosition;
  VornEngine::Vector3 m_pressCameraForward;
  bool m_beginRotateImmediately = true;
  bool m_beginFreeMoveImmediately = true;
  bool m_rotate = false;
  bool m_rotateActive = false;
  bool m_pan = false;
  bool m_freeMove = false;
  bool m_freeMoveActive = false;
  bool m_isActive = false;
};

}  // namespace Arbelt::QvHandles
