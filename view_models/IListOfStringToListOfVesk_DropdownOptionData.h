#pragma once
// A view model's list of names as a drop-down's options: a new list with one text-only option per name, in order;
// null stays null.

#include "platform/binding/IAdapter.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

class IListOfStringToListOfVesk_DropdownOptionData final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

}  // namespace Arbelt::DaRevadi::Binding::Adapters
