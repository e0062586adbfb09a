#pragma once
// Converts a value on its way into a binding end point. Adapters are stateless registered classes with a factory,
// so one instance per adapter type may be shared; options (possibly none) come with each call.

#include "platform/binding/AdapterOptions.h"
#include "platform/reflection/Value.h"

namespace Binding {

class IAdapter {
 public:
  virtual ~IAdapter() = default;
  virtual Reflection::Value Convert(const Reflection::Value& value, const AdapterOptions* options) const = 0;
};

}  // namespace Binding
