#pragma once
// The menu control's entries as view-model entries: a new list each time, whose actions and validations raise the
// menu entries' events.

#include "platform/binding/IAdapter.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

class MenuItemInfoToMenuItemViewModelAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

}  // namespace Arbelt::DaRevadi::Binding::Adapters
