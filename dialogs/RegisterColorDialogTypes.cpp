/*
 * Registers the colour picker: the ISelectColorDialog contract, a view model with its view, and a
 * RuntimeWindow class. View model and window both implement the contract, so code that asks for
 * the interface can work with either.
 */
#include "dialogs/RegisterColorDialogTypes.h"

#include <memory>

#include "dialogs/SelectColorDialog.h"
#include "dialogs/SelectColorView.h"
#include "dialogs/SelectColorViewModel.h"
#include "dialogs/base/ISelectColorDialog.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi {

void RegisterColorDialogTypes(Reflection::ModuleBuilder& module) {
  // Comes before the two classes that name it in Implements.
  module.Interface<ISelectColorDialog>("Arbelt.DaRevadi", "ISelectColorDialog");
  using ViewModels::SelectColorViewModel;
  module.Component<SelectColorViewModel, ViewModels::ViewModel>("Arbelt.DaRevadi.ViewModels", "SelectColorViewModel")
      .Implements<ISelectColorDialog>()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("ParentDialog", &SelectColorViewModel::ParentDialog)
      .Property("SelectedColor", &SelectColorViewModel::SelectedColor, &SelectColorViewModel::SetSelectedColor);
  using Views::SelectColorView;
  // SelectedColor is writable on both view and view model, and ColorChanged gives a binding an
  // event to name when the colour changes in the view.
  module.Component<SelectColorView, Views::View>("Arbelt.DaRevadi.Views", "SelectColorView")
      .Event("ColorChanged", &SelectColorView::ColorChanged)
      .Property("SelectedColor", &SelectColorView::SelectedColor, &SelectColorView::SetSelectedColor);
  module.Component<SelectColorDialog, QvCommon::RuntimeWindow>("Arbelt.DaRevadi", "SelectColorDialog")
      .Implements<ISelectColorDialog>();
}

}  // namespace Arbelt::DaRevadi
