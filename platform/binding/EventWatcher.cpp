/*
 * Ties a callback to an event found by name on a reflected target. The constructor either ends
 * with a live subscription or throws, and the subscription member then decides how long the
 * callback can run.
 */
#include "platform/binding/EventWatcher.h"

#include <fmt/format.h>

#include "platform/binding/BindingException.h"
#include "platform/reflection/EventInfo.h"
#include "platform/reflection/TypeInfo.h"

namespace Binding {

EventWatcher::EventWatcher(const Reflection::Value& target, std::string eventName, std::function<void()> callback) {
  const Reflection::TypeInfo* type = target.Type();
  // A target without a type takes the same failure path as an unknown event, and the message then
  // shows "null" as the component.
  const Reflection::EventInfo* event =
      type ? type->GetEvent(eventName, Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance) : nullptr;
  if (!event) {
    throw BindingException(BindingFailure::InvalidEvent,
                           fmt::format("Could not bind to event \"{0}\" on component \"{1}\".", eventName,
                                       type ? type->FullName() : std::string("null")));
  }
  m_subscription = event->Subscribe(target, [callback = std::move(callback)](std::span<const Reflection::Value>) {
    callback();
  });
}

}  // namespace Binding
