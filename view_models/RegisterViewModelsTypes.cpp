#include "view_models/RegisterViewModelsTypes.h"

#include <memory>

#include "platform/binding/BindableAttribute.h"
#include "platform/reflection/ModuleBuilder.h"
#include "view_models/IsActiveProperty.h"
#include "view_models/View.h"
#include "view_models/ViewBinding.h"
#include "view_models/ViewInput.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

void RegisterViewModelsTypes() {
  constexpr const char* kViewModels = "Arbelt.DaRevadi.ViewModels";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi");
  module.Component<ViewModelBase, VornEngine::ScriptBehaviour>(kViewModels, "ViewModelBase")
      .Abstract()
      .Implements<::Binding::INotifyPropertyChanged>()
      .Implements<::Binding::IViewModelProvider>();
  module.Component<ViewModel, ViewModelBase>(kViewModels, "ViewModel")
      .Abstract()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("CanDropExternalObjects", &ViewModel::CanDropExternalObjects, &ViewModel::SetCanDropExternalObjects)
      .Property("ExternalDragObjects", &ViewModel::ExternalDragObjects, &ViewModel::SetExternalDragObjects)
      .Method("OnActivated", &ViewModel::OnActivated, ::Binding::Bindable())
      .Method("OnDeactivated", &ViewModel::OnDeactivated, ::Binding::Bindable())
      .Method("OnSelectAll", &ViewModel::OnSelectAll, ::Binding::Bindable())
      .Method("OnDelete", &ViewModel::OnDelete, ::Binding::Bindable())
      .Method("OnDuplicate", &ViewModel::OnDuplicate, ::Binding::Bindable())
      .Method("OnExternalObjectEnter", &ViewModel::OnExternalObjectEnter, ::Binding::Bindable())
      .Method("OnExternalObjectLeave", &ViewModel::OnExternalObjectLeave, ::Binding::Bindable())
      .Method("OnExternalObjectDrag", &ViewModel::OnExternalObjectDrag, ::Binding::Bindable())
      .Method("OnExternalObjectDrop", &ViewModel::OnExternalObjectDrop, ::Binding::Bindable());
  constexpr const char* kViews = "Arbelt.DaRevadi.Views";
  using Views::View;
  module.Component<View, VornEngine::ScriptBehaviour>(kViews, "View")
      .Event("SelectAll", &View::SelectAll)
      .Event("Duplicate", &View::Duplicate)
      .Event("Delete", &View::Delete)
      .Event("DragEnter", &View::DragEnter)
      .Event("DragLeave", &View::DragLeave)
      .Event("Drag", &View::Drag)
      .Event("Drop", &View::Drop)
      .Event("DragObjectsChanged", &View::DragObjectsChanged)
      .Event("Activated", &View::Activated)
      .Event("Deactivated", &View::Deactivated)
      .Property("DragObjects", &View::DragObjects, &View::SetDragObjects)
      .Property("CanDropExternalObjects", &View::CanDropExternalObjects, &View::SetCanDropExternalObjects);
  module.Component<Views::ViewInput, VornEngine::ScriptBehaviour>(kViews, "ViewInput");
  using ViewBinding = ::Arbelt::DaRevadi::Binding::ViewBinding;
  module.Component<ViewBinding, UIControls::ControlBinding>("Arbelt.DaRevadi.Binding", "ViewBinding")
      .Property("DragObjects", &ViewBinding::DragObjects, &ViewBinding::SetDragObjects)
      .Property("ViewModelDragObjectsPropertyName", &ViewBinding::ViewModelDragObjectsPropertyName,
                &ViewBinding::SetViewModelDragObjectsPropertyName)
      .Property("ViewModelCanDropObjectsPropertyName", &ViewBinding::ViewModelCanDropObjectsPropertyName,
                &ViewBinding::SetViewModelCanDropObjectsPropertyName);
  module.Component<::Arbelt::DaRevadi::Binding::Adapters::IsActiveProperty, VornEngine::ScriptBehaviour>(
            "Arbelt.DaRevadi.Binding.Adapters", "IsActiveProperty")
      .Property("IsActive", &::Arbelt::DaRevadi::Binding::Adapters::IsActiveProperty::IsActive,
                &::Arbelt::DaRevadi::Binding::Adapters::IsActiveProperty::SetIsActive);
}

}  // namespace Arbelt::DaRevadi::ViewModels
