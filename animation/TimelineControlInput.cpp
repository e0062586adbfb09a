/*
 * Polls the keyboard and the wheel once per frame and forwards them to the ITimelineControl on the
 * same object. OnUpdate decides whether input counts at all. The pointer events just keep a flag
 * for GetIntervalDelta, so zooming needs the pointer over the timeline while Shift and Delete do
 * not.
 */
#include "animation/TimelineControlInput.h"

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void TimelineControlInput::OnCreate() {
  m_editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  m_window = SceneObject()->GetComponentInParent<QvCommon::RuntimeWindow>(true);
  // The loop runs on after a match, so with several controls on the object the last one is used.
  for (auto* component : SceneObject()->GetComponents())
    if (auto* control = dynamic_cast<ITimelineControl*>(component)) m_control = control;
}

void TimelineControlInput::OnPointerEnter(VornEngine::UI::PointerEventData& /*eventData*/) { m_isPointerOver = true; }

void TimelineControlInput::OnPointerExit(VornEngine::UI::PointerEventData& /*eventData*/) { m_isPointerOver = false; }

void TimelineControlInput::OnUpdate() {
  if (!m_editor || !m_control || !m_window || m_editor->ActiveWindow() != m_window.Get()) return;
  // Keys typed into a field are the field's, whatever else has the focus.
  if (!m_control->IsSelected() || m_editor->IsInputFieldFocused()) return;
  MultiselectAction();
  DeleteAction();
  if (const VornEngine::Vector2 delta = GetIntervalDelta(); delta != VornEngine::Vector2(0, 0))
    m_control->ChangeInterval(delta);
}

void TimelineControlInput::MultiselectAction() {
  // Passed on whether held or not, so releasing Shift ends the mode.
  m_control->SetMultiselectMode(m_editor->Input()->GetKey(VornEngine::KeyCode::LeftShift));
}

void TimelineControlInput::DeleteAction() {
  if (m_editor->Input()->GetKeyDown(VornEngine::KeyCode::Delete)) m_control->RemoveSelectedKeyframes();
}

VornEngine::Vector2 TimelineControlInput::GetIntervalDelta() const {
  // A zero delta makes OnUpdate skip ChangeInterval.
  if (!m_isPointerOver || !m_window->IsPointerOver()) return {0, 0};
  auto* input = m_editor->Input();
  const float axis = input->GetAxis(QvCommon::InputAxis::Z);
  return input->GetKeyDown(VornEngine::KeyCode::LeftAlt) ? VornEngine::Vector2(0, axis) : VornEngine::Vector2(axis, 0);
}

}  // namespace Arbelt::DaRevadi
