#pragma once
// A plain touch driver of a scene window: a rotate or pan button puts one-finger drags into that mode until cancel
// is pressed, a second finger pinches to zoom, and a focus button frames the selection. Taps pick as in every
// selection driver.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Button.h"
#include "scene_view/RuntimeSelectionInputBase.h"

namespace Arbelt::QvHandles {

class RuntimeSceneComponent;

class RuntimeSceneMobileInput : public QvCommon::RuntimeSelectionInputBase {
 public:
  // ---- Buttons (set in the scene; any may be missing) ----
  VornEngine::Ref<VornEngine::UI::Button> m_rotateButton;
  VornEngine::Ref<VornEngine::UI::Button> m_panButton;
  VornEngine::Ref<VornEngine::UI::Button> m_cancelButton;
  VornEngine::Ref<VornEngine::UI::Button> m_focusButton;

  // ---- Sensitivities ----
  float m_zoomSensitivity = 1;
  float m_rotateSensitivity = 1;

  bool AllowRotate() const { return m_allowRotate; }
  bool AllowPan() const { return m_allowPan; }
  RuntimeSceneComponent* SceneComponent() const;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

 private:
  // ---- Button actions ----
  void OnRotateClick();
  void OnPanClick();
  void OnCancelClick();
  void OnFocus();
  void UpdateVisibility();
  void BindButtons(bool add);

  // The distance between the first two accepted touches.
  float DistanceBetweenPointers() const;
  // Where the press to rotate or pan continues from.
  void TakePointer();

  bool m_allowRotate = false;
  bool m_allowPan = false;
  VornEngine::Vector2 m_prevPointerXY;
  float m_prevDistanceBetweenPointers = 0;
};

}  // namespace Arbelt::QvHandles
