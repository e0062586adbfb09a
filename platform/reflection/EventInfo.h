#pragma once
// An event reachable by name (PropertyChanged, CollectionChanged, UI events). A subscriber receives the raised
// arguments boxed.

#include <functional>
#include <span>
#include <typeindex>

#include "platform/engine/Connection.h"
#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/Value.h"

namespace Reflection {

class EventInfo final : public MemberInfo {
 public:
  using Handler = std::function<void(std::span<const Value> arguments)>;
  using Subscriber = std::function<VornEngine::Connection(const Value& target, Handler handler)>;
  using ObjectAccess = std::function<void*(const Value& target)>;

  // The target must be a reference of the declaring type, else ArgumentException naming the event.
  VornEngine::Connection Subscribe(const Value& target, Handler handler) const;
  // The registered type of the event object of a UI event (one with stored and run-time listeners); null for a
  // plain notification.
  const TypeInfo* EventType() const;
  // The live event object of a UI event on the target, typed by EventType(), for editing its stored calls in place;
  // null for a plain notification or a target that is not a live instance.
  void* EventObject(const Value& target) const;

  EventInfo(std::string name, const TypeInfo& declaringType, std::type_index argumentType,
            const MemberOptions& options, Subscriber subscriber, std::type_index eventType = typeid(void),
            ObjectAccess objectAccess = {});

 private:
  Subscriber m_subscribe;
  std::type_index m_eventType;
  ObjectAccess m_objectAccess;
};

}  // namespace Reflection
