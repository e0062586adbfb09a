#include "platform/reflection/EventInfo.h"

#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeInfo.h"

namespace Reflection {

EventInfo::EventInfo(std::string name, const TypeInfo& declaringType, std::type_index argumentType,
                     const MemberOptions& options, Subscriber subscriber, std::type_index eventType,
                     ObjectAccess objectAccess)
    : MemberInfo(MemberKind::Event, std::move(name), declaringType, argumentType, false, options),
      m_subscribe(std::move(subscriber)),
      m_eventType(eventType),
      m_objectAccess(std::move(objectAccess)) {}

const TypeInfo* EventInfo::EventType() const {
  return m_eventType == typeid(void) ? nullptr : FindTypeOf(m_eventType);
}

void* EventInfo::EventObject(const Value& target) const {
  if (!m_objectAccess || !target.IsInstanceOf(DeclaringType())) return nullptr;
  return m_objectAccess(target);
}

VornEngine::Connection EventInfo::Subscribe(const Value& target, Handler handler) const {
  if (!target.IsInstanceOf(DeclaringType())) {
    throw VornEngine::ArgumentException("The target of the event '" + DeclaringType().FullName() + "." + Name() +
                                            "' is not a live '" + DeclaringType().FullName() + "'.",
                                        "target");
  }
  return m_subscribe(target, std::move(handler));
}

}  // namespace Reflection
