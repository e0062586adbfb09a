#pragma once
// An event reachable by name (PropertyChanged, CollectionChanged, UI events). A subscriber receives the raised
// arguments boxed.

#include <functional>
#include <span>

#include "platform/engine/Connection.h"
#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/Value.h"

namespace Reflection {

class EventInfo final : public MemberInfo {
 public:
  using Handler = std::function<void(std::span<const Value> arguments)>;
  using Subscriber = std::function<VornEngine::Connection(const Value& target, Handler handler)>;

  // The target must be a reference of the declaring type, else ArgumentException naming the event.
  VornEngine::Connection Subscribe(const Value& target, Handler handler) const;

  EventInfo(std::string name, const TypeInfo& declaringType, std::type_index argumentType,
            const MemberOptions& options, Subscriber subscriber);

 private:
  Subscriber m_subscribe;
};

}  // namespace Reflection
