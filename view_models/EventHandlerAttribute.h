#pragma once
// A view-model method subscribed to a notification of the gathered object whose exact type is Sender.

#include <typeindex>

#include "platform/reflection/Attribute.h"

namespace Arbelt::DaRevadi::UI {

class EventHandlerAttribute : public Reflection::Attribute {
 public:
  std::type_index Sender;

 protected:
  explicit EventHandlerAttribute(std::type_index sender) : Sender(sender) {}
};

// Subscribed to the sender's property-changed notification.
class PropertyChangedEventHandlerAttribute final : public EventHandlerAttribute {
 public:
  explicit PropertyChangedEventHandlerAttribute(std::type_index sender) : EventHandlerAttribute(sender) {}
};

// Subscribed to the sender's collection-changed notification.
class CollectionChangedEventHandlerAttribute final : public EventHandlerAttribute {
 public:
  explicit CollectionChangedEventHandlerAttribute(std::type_index sender) : EventHandlerAttribute(sender) {}
};

}  // namespace Arbelt::DaRevadi::UI
