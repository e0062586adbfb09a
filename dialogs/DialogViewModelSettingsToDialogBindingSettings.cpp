/*
 * Copies a dialog view model's button settings into the separate settings type that the frame's
 * binding takes.
 */
#include "dialogs/DialogViewModelSettingsToDialogBindingSettings.h"

#include "dialogs/DialogViewModel.h"
#include "ui_controls/DialogBinding.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

Reflection::Value DialogViewModelSettingsToDialogBindingSettings::Convert(const Reflection::Value& value,
                                                                          const ::Binding::AdapterOptions*) const {
  // The value must hold a DialogViewModel::Settings.
  const auto& source = value.Get<ViewModels::DialogViewModel::Settings>();
  // Starts from the binding's defaults, so a field added to both types must also be copied here or
  // changes to it never reach the frame.
  UIControls::DialogBinding::Settings settings;
  settings.OkText = source.OkText;
  settings.CancelText = source.CancelText;
  settings.IsOkVisible = source.IsOkVisible;
  settings.IsCancelVisible = source.IsCancelVisible;
  settings.IsOkInteractable = source.IsOkInteractable;
  settings.IsCancelInteractable = source.IsCancelInteractable;
  return Reflection::Value(settings);
}

}  // namespace Arbelt::DaRevadi::Binding::Adapters
