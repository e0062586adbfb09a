/*
 * Keeps an editable copy of a UI event's listener call and moves it both ways: ReadFrom fills it
 * from the event's record, WriteTo overwrites a record with it. The setters cascade, so an editor
 * has to set the target first, then the method name, then the mode.
 */
#include "core/PersistentCall.h"

#include "platform/engine/Exceptions.h"

namespace Arbelt::QvCommon {

std::shared_ptr<PersistentCall> PersistentCall::CreateNew() {
  auto call = std::make_shared<PersistentCall>();
  call->ArgumentsCache = std::make_shared<QvCommon::ArgumentsCache>();
  call->CallState = VornEngine::UI::VornEventCallState::RuntimeOnly;
  call->Mode = VornEngine::UI::PersistentListenerMode::EventDefined;
  return call;
}

void PersistentCall::SetTarget(VornEngine::Object* value) {
  // Setting the same target again keeps the method name and the mode.
  if (m_target.Get() == value) return;
  m_target = value;
  SetMethodName({});
}

void PersistentCall::SetMethodName(const std::string& value) {
  if (m_methodName == value) return;
  m_methodName = value;
  Mode = VornEngine::UI::PersistentListenerMode::EventDefined;
}

void PersistentCall::ReadFrom(const VornEngine::UI::PersistentCall* obj) {
  if (!obj) throw VornEngine::ArgumentNullException("Value cannot be null.", "obj");
  // A fresh cache, so another holder of the old shared one does not see its arguments change.
  ArgumentsCache = std::make_shared<QvCommon::ArgumentsCache>();
  ArgumentsCache->ReadFrom(&obj->m_Arguments);
  m_target = obj->m_Target;
  CallState = obj->m_CallState;
  m_methodName = obj->m_MethodName;
  Mode = obj->m_Mode;
}

void PersistentCall::WriteTo(VornEngine::UI::PersistentCall* obj) const {
  if (!obj) throw VornEngine::ArgumentNullException("Value cannot be null.", "obj");
  obj->m_Arguments = {};
  if (ArgumentsCache) ArgumentsCache->WriteTo(&obj->m_Arguments);
  obj->m_CallState = CallState;
  obj->m_MethodName = m_methodName;
  obj->m_Mode = Mode;
  obj->m_Target = m_target;
}

}  // namespace Arbelt::QvCommon
