#pragma once
// The settings view's view model: the column binds straight to the settings service, so it adds nothing.

#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class SettingsViewModel : public ViewModel {};

}  // namespace Arbelt::DaRevadi::ViewModels
