#include "view_models/RegisterEditorWindowTypes.h"

#include <memory>

#include "platform/binding/BindableAttribute.h"
#include "view_models/InspectorView.h"
#include "view_models/InspectorViewModel.h"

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

}  // namespace

void RegisterEditorWindowTypes(Reflection::ModuleBuilder& module) { RegisterInspectorTypes(module); }

}  // namespace Arbelt::DaRevadi::ViewModels
