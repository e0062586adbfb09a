#pragma once
// One listener call stored with an event: which method of which object, with which argument. A plain record that the
// inspector and the record serializer read and write directly; nothing here checks it. Whether it may run is decided
// when the event is invoked (VornEventBase), against the type registry.

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ArgumentCache.h"
#include "platform/ui/PersistentListenerMode.h"
#include "platform/ui/VornEventCallState.h"

namespace VornEngine::UI {

struct PersistentCall {
  Ref<Object> m_Target;
  // A registered method, or "set_" + a registered property; only members registered invocable are called.
  std::string m_MethodName;
  PersistentListenerMode m_Mode = PersistentListenerMode::EventDefined;
  ArgumentCache m_Arguments;
  VornEventCallState m_CallState = VornEventCallState::RuntimeOnly;

  friend bool operator==(const PersistentCall&, const PersistentCall&) = default;
};

}  // namespace VornEngine::UI
