#pragma once
// The tools panel's view: its toggles and buttons turned into parameterless events for the binding (a toggle's
// change raises its event, a click on undo or redo raises Undo or Redo), and the controls' states as bindable
// properties. Every control is optional.

#include <utility>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

class ToolsView : public View {
 public:
  using ToggleRef = VornEngine::Ref<VornEngine::UI::Toggle>;
  using ButtonRef = VornEngine::Ref<VornEngine::UI::Button>;

  // ---- Scene data ----
  ToggleRef m_viewToggle;
  ToggleRef m_moveToggle;
  ToggleRef m_rotateToggle;
  ToggleRef m_scaleToggle;
  ToggleRef m_rectToggle;
  ToggleRef m_pivotRotationToggle;
  ToggleRef m_pivotModeToggle;
  ToggleRef m_playToggle;
  ButtonRef m_undoButton;
  ButtonRef m_redoButton;

  // ---- Events ----
  VornEngine::Event<> ViewChanged;
  VornEngine::Event<> MoveChanged;
  VornEngine::Event<> RotateChanged;
  VornEngine::Event<> ScaleChanged;
  VornEngine::Event<> RectChanged;
  VornEngine::Event<> PivotRotationChanged;
  VornEngine::Event<> PivotModeChanged;
  VornEngine::Event<> PlayChanged;
  VornEngine::Event<> Undo;
  VornEngine::Event<> Redo;

  // ---- Bindable control states (a missing control reads false and takes nothing) ----
  template <ToggleRef ToolsView::*Control>
  bool IsOn() const {
    const VornEngine::UI::Toggle* toggle = (this->*Control).Get();
    return toggle && toggle->IsOn();
  }
  template <ToggleRef ToolsView::*Control>
  void SetIsOn(bool value) {
    if (VornEngine::UI::Toggle* toggle = (this->*Control).Get()) toggle->SetIsOn(value);
  }
  template <ButtonRef ToolsView::*Control>
  bool IsInteractable() const {
    const VornEngine::UI::Button* button = (this->*Control).Get();
    return button && button->Interactable();
  }
  template <ButtonRef ToolsView::*Control>
  void SetIsInteractable(bool value) {
    if (VornEngine::UI::Button* button = (this->*Control).Get()) button->SetInteractable(value);
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<std::pair<ToggleRef, VornEngine::Delegate<void(bool)>>> m_toggleListeners;
  std::vector<std::pair<ButtonRef, VornEngine::Delegate<void()>>> m_buttonListeners;
};

}  // namespace Arbelt::DaRevadi::Views
