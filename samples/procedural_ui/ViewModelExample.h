#pragma once
// The base of the examples' view models: they announce their own property changes by name.

#include <string_view>

#include "platform/binding/PropertyChangeNotifier.h"

namespace Tavrin::Samples::ProceduralUI {

class ViewModelExample : public ::Binding::PropertyChangeNotifier {
 protected:
  void RaisePropertyChange(std::string_view name) { RaisePropertyChanged(name); }
};

}  // namespace Tavrin::Samples::ProceduralUI
