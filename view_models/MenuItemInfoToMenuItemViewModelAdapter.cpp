/*
 * Turns each menu entry into a new view-model entry by copying its plain fields and wrapping its
 * two events in lambdas. The lambdas share ownership of the source entry, which therefore lives at
 * least as long as they do, and handlers added to it later still run.
 */
#include "view_models/MenuItemInfoToMenuItemViewModelAdapter.h"

#include <memory>
#include <string>

#include "ui_controls/MenuItemInfo.h"
#include "view_models/MenuItemConversion.h"
#include "view_models/MenuItemViewModel.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

using UIControls::MenuItemInfo;
using ViewModels::MenuItemViewModel;

Reflection::Value MenuItemInfoToMenuItemViewModelAdapter::Convert(const Reflection::Value& value,
                                                                  const ::Binding::AdapterOptions*) const {
  return ConvertMenuItems<MenuItemInfo>(value, [](const std::shared_ptr<MenuItemInfo>& source) {
    auto entry = std::make_shared<MenuItemViewModel>();
    entry->Path = source->Path;
    entry->SetText(source->Text);
    entry->SetIcon(source->Icon);
    entry->TypeIndex = source->TemplateIndex;
    entry->SetCommand(source->Command);
    entry->Action = [source](const std::string& command) { source->Action.Invoke(command); };
    // One menu arguments object per entry, made with its command and no children, reused for every validation.
    auto menuArgs = std::make_shared<UIControls::MenuItemValidationArgs>(source->Command, false);
    entry->Validate = [source, menuArgs](MenuItemViewModel::ValidationArgs& args) {
      // The arguments object is reused, so it is reset each time; otherwise one refusal would
      // carry over to the next validation. With no handler changing it, the entry is valid.
      menuArgs->IsValid = true;
      source->Validate.Invoke(*menuArgs);
      args.IsValid = menuArgs->IsValid;
    };
    return entry;
  });
}

}  // namespace Arbelt::DaRevadi::Binding::Adapters
