#pragma once
// A view model's menu entries as the menu control's entries: a new list each time, whose actions and validations
// call back into the view-model entries.

#include "platform/binding/IAdapter.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

class MenuItemViewModelToMenuItemInfoAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

}  // namespace Arbelt::DaRevadi::Binding::Adapters
