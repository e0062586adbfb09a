#pragma once
// bool → its negation. Anything but a bool throws InvalidCastException.

#include "platform/binding/IAdapter.h"

namespace Binding {

class InvertBoolAdapter final : public IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const AdapterOptions* options) const override;
};

}  // namespace Binding
