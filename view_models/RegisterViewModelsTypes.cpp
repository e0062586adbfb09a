#include "view_models/RegisterViewModelsTypes.h"

#include <memory>

#include "platform/binding/BindableAttribute.h"
#include "platform/reflection/ModuleBuilder.h"
#include "view_models/IsActiveProperty.h"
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
  module.Component<::Arbelt::DaRevadi::Binding::Adapters::IsActiveProperty, VornEngine::ScriptBehaviour>(
            "Arbelt.DaRevadi.Binding.Adapters", "IsActiveProperty")
      .Property("IsActive", &::Arbelt::DaRevadi::Binding::Adapters::IsActiveProperty::IsActive,
                &::Arbelt::DaRevadi::Binding::Adapters::IsActiveProperty::SetIsActive);
}

}  // namespace Arbelt::DaRevadi::ViewModels
