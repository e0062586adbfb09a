#pragma once
// bool → one of two colours from BoolToColorAdapterOptions; white for both without options. A value that is not a
// bool, or options of another class, throw InvalidCastException.

#include "platform/binding/IAdapter.h"

namespace Binding {

class BoolToColorAdapter final : public IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const AdapterOptions* options) const override;
};

}  // namespace Binding
