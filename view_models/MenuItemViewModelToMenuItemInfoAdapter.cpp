/*
 * Turns view-model menu entries into menu-control entries inside a binding. Texts, icon and
 * command are copied once, at conversion, while the action and the validation stay live through
 * listeners that hold on to the source entry.
 */
#include "view_models/MenuItemViewModelToMenuItemInfoAdapter.h"

#include <memory>
#include <string>

#include "ui_controls/MenuItemInfo.h"
#include "view_models/MenuItemConversion.h"
#include "view_models/MenuItemViewModel.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

using UIControls::MenuItemInfo;
using ViewModels::MenuItemViewModel;

Reflection::Value MenuItemViewModelToMenuItemInfoAdapter::Convert(const Reflection::Value& value,
                                                                  const ::Binding::AdapterOptions*) const {
  return ConvertMenuItems<MenuItemViewModel>(value, [](const std::shared_ptr<MenuItemViewModel>& source) {
    auto info = std::make_shared<MenuItemInfo>();
    info->Path = source->Path;
    info->Text = source->Text();
    info->Icon = source->Icon();
    info->TemplateIndex = source->TypeIndex;
    info->Command = source->Command();
    // The listener shares ownership of the source and reads Action when it fires, so an Action set
    // after the conversion still runs and an empty one does nothing.
    info->Action.AddListener(MenuItemInfo::MenuItemEvent::Listener::FromLambda([source](std::string command) {
      if (source->Action) source->Action(command);
    }));
    // One arguments object per entry, reused for every validation; only IsValid goes back to the menu.
    auto args = std::make_shared<MenuItemViewModel::ValidationArgs>();
    info->Validate.AddListener(MenuItemInfo::MenuItemValidationEvent::Listener::FromLambda(
        [source, args](UIControls::MenuItemValidationArgs& menuArgs) {
          // Reset on each run because args is shared: a false from the previous run would
          // otherwise stick when the validator leaves IsValid alone.
          args->IsValid = true;
          if (source->Validate) source->Validate(*args);
          menuArgs.IsValid = args->IsValid;
        }));
    return info;
  });
}

}  // namespace Arbelt::DaRevadi::Binding::Adapters
