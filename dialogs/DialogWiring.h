#pragma once
// The binding of a dialog's frame to the DialogViewModel its content view model exposes as "ParentDialog", built in
// code for every dialog: under the content a child "ParentDialog" (a Template for the DialogViewModel, handed the
// view model's ParentDialog by a NestedViewModelBinding) holding a child "DialogBinding", whose settings,
// interactability, cancel pulse and result follow the DialogViewModel and whose OK, Cancel and Closed run its
// OnOk, OnCancel and OnClosed.

#include <string>

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::UIControls {
class DialogBinding;
}

namespace Arbelt::DaRevadi::ViewModels {

class DialogWiring {
 public:
  static constexpr const char* kDialogViewModelTypeName = "Arbelt.DaRevadi.ViewModels.DialogViewModel";

  // contentViewModelTypeName: the full registered name of the content's view model, which must have a bindable
  // "ParentDialog" property.
  static UIControls::DialogBinding* Add(VornEngine::UI::RectTransform& content,
                                        const std::string& contentViewModelTypeName);
};

}  // namespace Arbelt::DaRevadi::ViewModels
