#pragma once
// A toggle of the floating context panel that opens a phone window as a drop-down under itself, hands the window
// the toggle's own entry (when both carry a binding template) and fits the drop-down to its content. Closing the
// window turns the toggle off; the press that closed it by touching the toggle cannot reopen it, because the toggle
// stays non-interactive until that press is released.

#include <string>

#include "core/InterfaceRef.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "ui_controls/RectTransformChangeListener.h"

namespace Arbelt::DaRevadi {

class MobileContextPanelToggle : public VornEngine::ScriptBehaviour {
 public:
  MobileContextPanelToggle() = default;
  // A copy (of the panel's template) takes the scene data only.
  MobileContextPanelToggle& operator=(const MobileContextPanelToggle& other);

  // The open drop-down's content, or none.
  VornEngine::Transform* Window() const { return m_window.Get(); }

  // ---- Scene data ----
  // The toggle on the same object when unset.
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
  std::string m_windowName;
  float m_regionMinHeight = 30.0f;
  float m_contentPadding = 8.0f;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnValueChanged(bool isOn);
  void InitWindow();
  void FitRegionToContentSize();
  void OnWindowDestroyed(VornEngine::Transform* window);
  void TurnOff(bool interactable);

  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  VornEngine::Ref<VornEngine::Transform> m_window;
  VornEngine::ScopedConnection m_windowDestroyed;
  VornEngine::Ref<UIControls::RectTransformChangeListener> m_contentListener;
  VornEngine::ScopedConnection m_contentChanged;
  // Waiting for the release of the press that closed the drop-down.
  bool m_awaitingRelease = false;
  bool m_fitting = false;
  // End-of-frame waits left before the sized content is shown.
  int m_revealIn = 0;
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_scrollGroup;
};

}  // namespace Arbelt::DaRevadi
