#pragma once
// The state and buttons every touch scene bar shares, whatever modes it knows beyond orbit, look around, pan and
// rectangle selection: the current mode (announced on change), the orthographic layout flag, pan and rectangle
// selection remembering the mode they were entered from and cancelling back to it, the buttons each state shows,
// and focus usable only with an active object. A bar's Mode enumeration must name Orbit, View, Pan and BoxSelection.

#include <array>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "scene_view/ClickBinding.h"
#include "scene_view/SceneControlsLayout.h"

namespace Arbelt::QvHandles {

template <class ModeType>
class SceneControlsBar : public VornEngine::ScriptBehaviour {
 public:
  using Mode = ModeType;

  SceneControlsBar() = default;
  // A copy takes the buttons and the state, never the subscribers or the listeners.
  SceneControlsBar& operator=(const SceneControlsBar& other) {
    ScriptBehaviour::operator=(other);
    m_boxSelectionButton = other.m_boxSelectionButton;
    m_cancelButton = other.m_cancelButton;
    m_focusButton = other.m_focusButton;
    m_resetPositionButton = other.m_resetPositionButton;
    m_viewModeButton = other.m_viewModeButton;
    m_orbitModeButton = other.m_orbitModeButton;
    m_panModeButton = other.m_panModeButton;
    m_prevMode = other.m_prevMode;
    m_currentMode = other.m_currentMode;
    m_isOrthographicMode = other.m_isOrthographicMode;
    return *this;
  }

  // ---- Events ----
  VornEngine::Event<>& Focus() { return m_focus; }
  VornEngine::Event<>& ResetPosition() { return m_resetPosition; }
  VornEngine::Event<Mode>& ModeChanged() { return m_modeChanged; }

  // ---- State ----
  Mode CurrentMode() const { return m_currentMode; }
  // A different mode is stored, the buttons follow and ModeChanged is raised; the same mode does nothing.
  void SetCurrentMode(Mode value) {
    if (m_currentMode == value) return;
    m_currentMode = value;
    UpdateButtonsVisibility();
    m_modeChanged.Raise(value);
  }
  bool IsOrthographicMode() const { return m_isOrthographicMode; }
  void SetIsOrthographicMode(bool value) {
    if (m_isOrthographicMode == value) return;
    m_isOrthographicMode = value;
    UpdateButtonsVisibility();
  }
  // Back to the mode that pan or rectangle selection was entered from.
  void Cancel() { SetCurrentMode(m_prevMode); }

  // ---- Buttons (set in the scene or the template; any may be missing) ----
  VornEngine::Ref<VornEngine::UI::Button> m_boxSelectionButton;
  VornEngine::Ref<VornEngine::UI::Button> m_cancelButton;
  VornEngine::Ref<VornEngine::UI::Button> m_focusButton;
  VornEngine::Ref<VornEngine::UI::Button> m_resetPositionButton;
  VornEngine::Ref<VornEngine::UI::Button> m_viewModeButton;
  VornEngine::Ref<VornEngine::UI::Button> m_orbitModeButton;
  VornEngine::Ref<VornEngine::UI::Button> m_panModeButton;

 protected:
  void OnCreate() override {
    m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
    if (QvCommon::IRuntimeSelection* selection = m_editor ? m_editor->Selection() : nullptr) {
      m_selectionChanged = VornEngine::ScopedConnection(selection->SelectionChanged().Subscribe(
          [this](const QvCommon::ObjectArray&) { UpdateFocusButton(m_focusButton, m_editor.Get()); }));
    }
    UpdateFocusButton(m_focusButton, m_editor.Get());
    BindButtons(true);
  }
  void OnDestroy() override {
    BindButtons(false);
    m_selectionChanged.Reset();
  }

  // Shows the buttons of the current state; a bar with more buttons adds them after this.
  virtual void UpdateButtonsVisibility() {
    const SceneControlsShown shown = Shown();
    SetButtonShown(m_viewModeButton, shown.viewMode);
    SetButtonShown(m_orbitModeButton, shown.orbitMode);
    SetButtonShown(m_panModeButton, shown.panMode);
    SetButtonShown(m_resetPositionButton, shown.resetPosition);
    SetButtonShown(m_boxSelectionButton, shown.boxSelection);
    SetButtonShown(m_cancelButton, shown.cancel);
    SetButtonShown(m_focusButton, shown.focus);
  }
  SceneControlsShown Shown() const {
    return ShownSceneControls(m_isOrthographicMode, m_currentMode == Mode::View, m_currentMode == Mode::Orbit,
                              m_currentMode == Mode::Pan, m_currentMode == Mode::BoxSelection);
  }
  // Runs after the box-selection button entered rectangle selection.
  virtual void OnBoxSelectionEntered() {}

 private:
  // ---- Button actions ----
  // The view and orbit buttons show the current mode, and a tap switches to the other one.
  void OnViewModeClick() { SetCurrentMode(Mode::Orbit); }
  void OnOrbitModeClick() { SetCurrentMode(Mode::View); }
  void OnPanModeClick() { Enter(Mode::Pan); }
  void OnBoxSelectionClick() {
    Enter(Mode::BoxSelection);
    OnBoxSelectionEntered();
  }
  void OnCancelClick() { Cancel(); }
  void OnFocusClick() { m_focus.Raise(); }
  void OnResetPositionClick() { m_resetPosition.Raise(); }
  void Enter(Mode mode) {
    m_prevMode = m_currentMode;
    SetCurrentMode(mode);
  }

  // Adds (true) or removes the click listeners of every button that exists.
  void BindButtons(bool add) {
    using Self = SceneControlsBar;
    static constexpr std::array<ClickBinding<Self>, 7> kBindings{{
        {&Self::m_cancelButton, &Self::OnCancelClick},
        {&Self::m_boxSelectionButton, &Self::OnBoxSelectionClick},
        {&Self::m_focusButton, &Self::OnFocusClick},
        {&Self::m_resetPositionButton, &Self::OnResetPositionClick},
        {&Self::m_viewModeButton, &Self::OnViewModeClick},
        {&Self::m_orbitModeButton, &Self::OnOrbitModeClick},
        {&Self::m_panModeButton, &Self::OnPanModeClick},
    }};
    BindClicks(*this, kBindings, add);
  }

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
