#pragma once
// DialogViewModel::Settings → a new DialogBinding::Settings with the same six values, on every call. Options are
// not used.

#include "platform/binding/IAdapter.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

class DialogViewModelSettingsToDialogBindingSettings final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

}  // namespace Arbelt::DaRevadi::Binding::Adapters
