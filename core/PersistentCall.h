#pragma once
// The editor's copy of one listener call stored with a UI event: target, method, mode, call state and argument.
// The event's records are reached directly, so no set-up can fail.

#include <memory>
#include <string>

#include "core/ArgumentsCache.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/PersistentListenerMode.h"
#include "platform/ui/VornEventCallState.h"

namespace Arbelt::QvCommon {

class PersistentCall {
 public:
  // An empty argument cache, runtime-only, event-defined mode, no method.
  static std::shared_ptr<PersistentCall> CreateNew();

  // ---- Call ----
  VornEngine::Object* Target() const { return m_target.Get(); }
  // A different target clears the method name (and with it the mode).
  void SetTarget(VornEngine::Object* value);
  const std::string& MethodName() const { return m_methodName; }
  // A different name resets the mode to event-defined.
  void SetMethodName(const std::string& value);
  VornEngine::UI::PersistentListenerMode Mode = VornEngine::UI::PersistentListenerMode::EventDefined;
  VornEngine::UI::VornEventCallState CallState = VornEngine::UI::VornEventCallState::RuntimeOnly;
  std::shared_ptr<QvCommon::ArgumentsCache> ArgumentsCache;

  // ---- Copying to and from the event ----
  // A null obj throws ArgumentNullException naming "obj". Arguments, target, call state, method name, mode.
  void ReadFrom(const VornEngine::UI::PersistentCall* obj);
  // Arguments, call state, method name, mode, target; without a cache the event's argument is the default one.
  void WriteTo(VornEngine::UI::PersistentCall* obj) const;

 private:
  VornEngine::Ref<VornEngine::Object> m_target;
  std::string m_methodName;
};

}  // namespace Arbelt::QvCommon
