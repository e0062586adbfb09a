#pragma once
// The on-screen bar of the touch scene driver. It switches one-finger drags between orbiting the pivot, looking
// around, panning and drawing a selection rectangle; pan and rectangle selection remember the mode they were entered
// from and cancel back to it. It shows only the buttons that make sense for the mode and projection, and offers
// focus (usable only with something selected) and a return to the start position.

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Arbelt::QvCommon {
class IQvE;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {

class MobileSceneControls : public VornEngine::ScriptBehaviour {
 public:
  enum class Mode : int { Orbit = 0, View = 1, Pan = 2, BoxSelection = 3 };

  // The bar's template is loaded by this name when the scene sets no bar.
  static constexpr const char* kTemplateName = "QvH_MobileSceneControls";
  // Builds the template in code under kTemplateName.
  static void RegisterTemplate();

  MobileSceneControls() = default;
  // A copy takes the buttons and the state, never the subscribers or the listeners.
  MobileSceneControls& operator=(const MobileSceneControls& other);

  // ---- Events ----
  VornEngine::Event<>& Focus() { return m_focus; }
  VornEngine::Event<>& ResetPosition() { return m_resetPosition; }
  VornEngine::Event<Mode>& ModeChanged() { return m_modeChanged; }

  // ---- State ----
  Mode CurrentMode() const { return m_currentMode; }
  void SetCurrentMode(Mode value);
  bool IsOrthographicMode() const { return m_isOrthographicMode; }
  void SetIsOrthographicMode(bool value);
  // Back to the mode that pan or rectangle selection was entered from.
  void Cancel() { SetCurrentMode(m_prevMode); }

  // ---- Buttons (set in the template; any may be missing) ----
  VornEngine::Ref<VornEngine::UI::Button> m_boxSelectionButton;
  VornEngine::Ref<VornEngine::UI::Button> m_cancelButton;
  VornEngine::Ref<VornEngine::UI::Button> m_focusButton;
  VornEngine::Ref<VornEngine::UI::Button> m_resetPositionButton;
  VornEngine::Ref<VornEngine::UI::Button> m_viewModeButton;
  VornEngine::Ref<VornEngine::UI::Button> m_orbitModeButton;
  VornEngine::Ref<VornEngine::UI::Button> m_panModeButton;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // ---- Button actions ----
  // The view and orbit buttons are named after the mode they show, and switch to the other one.
  void OnViewModeClick() { SetCurrentMode(Mode::Orbit); }
  void OnOrbitModeClick() { SetCurrentMode(Mode::View); }
  void OnPanModeClick() { Enter(Mode::Pan); }
  void OnBoxSelectionClick() { Enter(Mode::BoxSelection); }
  void OnCancelClick() { Cancel(); }
  void OnFocusClick() { m_focus.Raise(); }
  void OnResetPositionClick() { m_resetPosition.Raise(); }
  void Enter(Mode mode);

  void UpdateVisibility();
  void UpdateFocusButton();
  // Adds (true) or removes the click listeners of every button that exists.
  void BindButtons(bool add);

  VornEngine::Event<> m_focus;
  VornEngine::Event<> m_resetPosition;
  VornEngine::Event<Mode> m_modeChanged;
  Mode m_prevMode = Mode::Orbit;
  Mode m_currentMode = Mode::Orbit;
  bool m_isOrthographicMode = false;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  VornEngine::ScopedConnection m_selectionChanged;
};

}  // namespace Arbelt::QvHandles
