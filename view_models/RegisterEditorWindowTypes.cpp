#include "view_models/RegisterEditorWindowTypes.h"

#include <memory>

#include "platform/binding/BindableAttribute.h"
#include "platform/binding/MemberBinding.h"
#include "view_models/InspectorView.h"
#include "view_models/InspectorViewModel.h"
#include "view_models/PropertyEditorBinding.h"

namespace Arbelt::DaRevadi::ViewModels {

namespace {

constexpr const char* kViewModels = "Arbelt.DaRevadi.ViewModels";
constexpr const char* kViews = "Arbelt.DaRevadi.Views";

// Apart from the inspector's window, "Arbelt.DaRevadi.InspectorView".
void RegisterInspectorTypes(Reflection::ModuleBuilder& module) {
  module.Component<InspectorViewModel, ViewModel>(kViewModels, "InspectorViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("ObjectEditorParent", &InspectorViewModel::ObjectEditorParent,
                &InspectorViewModel::SetObjectEditorParent)
      .Property("SelectedObjects", &InspectorViewModel::SelectedObjects, &InspectorViewModel::SetSelectedObjects);
  using Views::InspectorView;
  module.Component<InspectorView, Views::View>(kViews, "InspectorView")
      .Event("ObjectEditorParentChanged", &InspectorView::ObjectEditorParentChanged)
      .Event("SelectedObjectsChanged", &InspectorView::SelectedObjectsChanged)
      .Property("ObjectEditorParent", &InspectorView::ObjectEditorParent, &InspectorView::SetObjectEditorParent)
      .Property("SelectedObjects", &InspectorView::SelectedObjects, &InspectorView::SetSelectedObjects);
}

void RegisterPropertyEditorBinding(Reflection::ModuleBuilder& module) {
  using ::Arbelt::DaRevadi::Binding::PropertyEditorBinding;
  module.Component<PropertyEditorBinding, ::Binding::MemberBinding>("Arbelt.DaRevadi.Binding", "PropertyEditorBinding")
      .Property("ViewModelPropertyName", &PropertyEditorBinding::ViewModelPropertyName,
                &PropertyEditorBinding::SetViewModelPropertyName)
      .Property("Label", &PropertyEditorBinding::Label, &PropertyEditorBinding::SetLabel)
      .Property("IsLabelVisible", &PropertyEditorBinding::IsLabelVisible, &PropertyEditorBinding::SetIsLabelVisible)
      .Property("EnableUndo", &PropertyEditorBinding::EnableUndo, &PropertyEditorBinding::SetEnableUndo);
}

}  // namespace

void RegisterEditorWindowTypes(Reflection::ModuleBuilder& module) {
  RegisterInspectorTypes(module);
  RegisterPropertyEditorBinding(module);
}

}  // namespace Arbelt::DaRevadi::ViewModels
