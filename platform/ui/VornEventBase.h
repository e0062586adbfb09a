#pragma once
// The part every UI event shares: its stored listener calls, kept as plain records (m_PersistentCalls) that the
// inspector and the record serializer read and write directly.
//
// A stored call is data, so it may name anything. When the event runs, a call is made only when its target's type is
// registered and has a public instance member of that name registered invocable (a method, or "set_" + a property)
// whose parameters fit the call's mode; an Object-mode argument type must name a registered type. Anything else is
// logged and skipped, the other calls still run, and the records are left as they are.

#include <functional>
#include <span>
#include <typeindex>
#include <vector>

#include "platform/reflection/Value.h"
#include "platform/ui/PersistentCallGroup.h"

namespace VornEngine::UI {

class VornEventBase {
 public:
  virtual ~VornEventBase() = default;

  // ---- Stored calls ----
  PersistentCallGroup m_PersistentCalls;

 protected:
  VornEventBase() = default;
  VornEventBase(const VornEventBase&) = default;
  VornEventBase& operator=(const VornEventBase&) = default;

  // Runs the stored calls as they were when it began, in list order. eventParameters are the event's own argument
  // types; boxEventArguments fills the boxed arguments, asked for only when an event-defined call runs.
  void InvokePersistentCalls(std::span<const std::type_index> eventParameters,
                             const std::function<void(std::vector<Reflection::Value>&)>& boxEventArguments) const;
};

}  // namespace VornEngine::UI
