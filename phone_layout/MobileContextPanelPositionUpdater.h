#pragma once
// Places the floating context panel under the selection on screen: its top edge `Spacing` below the selection's
// screen rectangle (treated as at least 100 units high), centred on it, held inside the parent's margins. While
// the user drags the camera or moves a selected object the panel is transparent; it is placed again 0.3 s after
// the last finger or key lets go and shown the frame after. The panel's object is switched off while no selected
// object is in the camera's view, so this component must not sit on the panel's object. A selection that gives
// no screen rectangle (every box out of view) or one that cannot be converted leaves the panel hidden where it is.

#include <optional>
#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "core/TransformChangesTracker.h"
#include "phone_layout/MobileContextPanel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

class MobileContextPanelPositionUpdater : public VornEngine::ScriptBehaviour {
 public:
  // How long the panel stays hidden after the camera or a selected object moved.
  static constexpr float kHideTime = 0.3f;
  // Half the least height a selection counts as on screen.
  static constexpr float kMinHalfHeight = 50.0f;

  MobileContextPanelPositionUpdater() = default;
  // A copy (of the layer's template) takes the scene data only.
  MobileContextPanelPositionUpdater& operator=(const MobileContextPanelPositionUpdater& other);

  float MarginLeft() const { return m_marginLeft; }
  void SetMarginLeft(float value) { m_marginLeft = value; }
  float MarginRight() const { return m_marginRight; }
  void SetMarginRight(float value) { m_marginRight = value; }
  float MarginTop() const { return m_marginTop; }
  void SetMarginTop(float value) { m_marginTop = value; }
  float MarginBottom() const { return m_marginBottom; }
  void SetMarginBottom(float value) { m_marginBottom = value; }
  float Spacing() const { return m_spacing; }
  void SetSpacing(float value) { m_spacing = value; }
  // None on an overlay canvas, else the canvas's camera.
  VornEngine::Camera* CanvasCamera() const;

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::RectTransform> m_panelTransform;
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_panelCanvasGroup;
  VornEngine::Ref<MobileContextPanel> m_panel;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void UpdateArrays();
  // False when nothing was placed: no active selected object, no box in view or no conversion.
  bool UpdatePanelTransform();
  void UpdateIsInView();
  void SetAlpha(float alpha);
  bool IsInputHeld() const;
  bool HasCameraChanged(const VornEngine::Camera& camera) const;
  void RememberCamera(VornEngine::Camera& camera);
  void Hide();

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_window;
  VornEngine::Ref<VornEngine::UI::Canvas> m_canvas;
  VornEngine::Ref<VornEngine::Camera> m_trackedCamera;
  std::optional<QvCommon::TransformChangesTracker> m_cameraTransform;
  VornEngine::Rect m_cameraPixelRect;
  bool m_isCameraOrthographic = false;
  bool m_transformChanged = false;
  bool m_updateAlpha = false;
  float m_forceInvisible = 0.0f;
  std::vector<VornEngine::Bounds> m_bounds;
  std::vector<VornEngine::Ref<VornEngine::Transform>> m_selectedTransforms;
  std::vector<VornEngine::Ref<VornEngine::Renderer>> m_selectedRenderers;
  float m_marginLeft = 10.0f;
  float m_marginRight = 10.0f;
  float m_marginTop = 10.0f;
  float m_marginBottom = 10.0f;
  float m_spacing = 10.0f;
  // The panel's width as made, which it keeps wherever the window has room for it.
  float m_fullWidth = 0.0f;
  bool m_started = false;
  VornEngine::ScopedConnection m_objectMoved;
  VornEngine::ScopedConnection m_selectionChanged;
  VornEngine::ScopedConnection m_panelChanged;
};

}  // namespace Arbelt::DaRevadi
