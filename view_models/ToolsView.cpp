/*
 * Attaches a listener to each control that is set when the view is created and detaches it when
 * the view is destroyed. Two tables pair a control member with the event it raises; one loop per
 * table adds the listeners and records each beside its control. OnDestroy works from those
 * records, not from the tables.
 */
#include "view_models/ToolsView.h"

namespace Arbelt::DaRevadi::Views {

void ToolsView::OnCreate() {
  View::OnCreate();
  using ToggleEvent = std::pair<ToggleRef ToolsView::*, VornEngine::Event<> ToolsView::*>;
  // Member pointers keep the table free of any instance; the loop applies them to this. A change
  // of m_moveToggle, for example, ends in MoveChanged.Raise().
  static constexpr ToggleEvent kToggles[] = {
      {&ToolsView::m_viewToggle, &ToolsView::ViewChanged},
      {&ToolsView::m_moveToggle, &ToolsView::MoveChanged},
      {&ToolsView::m_rotateToggle, &ToolsView::RotateChanged},
      {&ToolsView::m_scaleToggle, &ToolsView::ScaleChanged},
      {&ToolsView::m_rectToggle, &ToolsView::RectChanged},
      {&ToolsView::m_pivotModeToggle, &ToolsView::PivotModeChanged},
      {&ToolsView::m_pivotRotationToggle, &ToolsView::PivotRotationChanged},
      {&ToolsView::m_playToggle, &ToolsView::PlayChanged},
  };
  for (const auto& [control, event] : kToggles) {
    VornEngine::UI::Toggle* toggle = (this->*control).Get();
    if (!toggle) continue;
    // The new state is dropped, as the event has no parameters; IsOn gives it to whoever needs it.
    // The lambda copies event, since the loop variable is gone by the time it runs.
    auto listener = VornEngine::Delegate<void(bool)>::FromLambda([this, event](bool) { (this->*event).Raise(); });
    toggle->OnValueChanged().AddListener(listener);
    // Kept because RemoveListener needs this same delegate later.
    m_toggleListeners.emplace_back(ToggleRef(toggle), listener);
  }
  using ButtonEvent = std::pair<ButtonRef ToolsView::*, VornEngine::Event<> ToolsView::*>;
  static constexpr ButtonEvent kButtons[] = {{&ToolsView::m_undoButton, &ToolsView::Undo},
                                             {&ToolsView::m_redoButton, &ToolsView::Redo}};
  for (const auto& [control, event] : kButtons) {
    VornEngine::UI::Button* button = (this->*control).Get();
    if (!button) continue;
    auto listener = VornEngine::Delegate<void()>::FromLambda([this, event] { (this->*event).Raise(); });
    button->OnClick().AddListener(listener);
    m_buttonListeners.emplace_back(ButtonRef(button), listener);
  }
}

void ToolsView::OnDestroy() {
  // The listeners capture this, so they must come off before the view goes; a control that no
  // longer exists is skipped.
  for (const auto& [toggle, listener] : m_toggleListeners)
    if (toggle) toggle->OnValueChanged().RemoveListener(listener);
  for (const auto& [button, listener] : m_buttonListeners)
    if (button) button->OnClick().RemoveListener(listener);
  m_toggleListeners.clear();
  m_buttonListeners.clear();
  View::OnDestroy();
}

}  // namespace Arbelt::DaRevadi::Views
