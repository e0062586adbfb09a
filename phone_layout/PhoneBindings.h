#pragma once
// The property bindings the phone's templates declare, in one line each.

#include <string>
#include <utility>

#include "ui_controls/ControlBinding.h"

namespace Arbelt::DaRevadi {

inline UIControls::OneWayPropertyBindingSlim OneWay(std::string view, std::string viewModel) {
  UIControls::OneWayPropertyBindingSlim binding;
  binding.ViewPropertyName = std::move(view);
  binding.ViewModelPropertyName = std::move(viewModel);
  return binding;
}

// The view's property follows the view model's and writes it back when the view's event fires.
inline UIControls::TwoWayPropertyBindingSlim TwoWay(std::string view, std::string viewEvent, std::string viewModel) {
  UIControls::TwoWayPropertyBindingSlim binding;
  binding.ViewPropertyName = std::move(view);
  binding.ViewEventName = std::move(viewEvent);
  binding.ViewModelPropertyName = std::move(viewModel);
  return binding;
}

}  // namespace Arbelt::DaRevadi
