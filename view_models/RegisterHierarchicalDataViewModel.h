/*
 * Provides one template that describes a hierarchical view model to the reflection module. It
 * first registers the tree contract for the item type, then composes the class name from the
 * item's full name, and last lists the members that bindings may use. The order matters, because
 * the component states that it implements the contract.
 */
#pragma once
// Registers HierarchicalDataViewModel<T> for one item type T (once per T, after RegisterViewModelsTypes and the
// registration of T's referent): the class "Arbelt.DaRevadi.ViewModels.HierarchicalDataViewModel<full name of the
// referent>", marked bindable, as the tree contract for T, with its bindable properties and hooks. Derived view
// models then register with it as their base.

#include <memory>
#include <string>

#include "platform/binding/BindableAttribute.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TypeOf.h"
#include "ui_controls/RegisterHierarchicalData.h"
#include "view_models/HierarchicalDataViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

// T is the item type as the view model holds it, such as a pointer; U is the type it refers to.
// The contract and members use T, while the registered name uses U.
template <class T>
void RegisterHierarchicalDataViewModel(Reflection::ModuleBuilder& module) {
  using VM = HierarchicalDataViewModel<T>;
  using U = typename Reflection::Unboxing::Referent<T>::type;
  // Enters IHierarchicalData<T>, which Implements refers to below.
  UIControls::RegisterHierarchicalData<T>(module);
  // TypeOf is asked for the full name here, so U must already be registered. If that name were
  // "A.Item", the result would be "HierarchicalDataViewModel<A.Item>".
  const std::string name = "HierarchicalDataViewModel<" + Reflection::TypeOf<U>().FullName() + ">";
  // Abstract, so it serves as a base and is not created itself. DataSource has no setter, so
  // bindings can only read it; the other properties go both ways. The template keyword is required
  // because the expression depends on T.
  module.template Component<VM, ViewModel>("Arbelt.DaRevadi.ViewModels", name)
      .Abstract()
      .template Implements<UIControls::IHierarchicalData<T>>()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("DataSource", &VM::DataSource)
      .Property("IsEditing", &VM::IsEditing, &VM::SetIsEditing)
      .Property("CanDropItems", &VM::CanDropItems, &VM::SetCanDropItems)
      .Property("SourceItems", &VM::SourceItems, &VM::SetSourceItems)
      .Property("TargetItem", &VM::TargetItem, &VM::SetTargetItem)
      .Property("ContextMenu", &VM::ContextMenu, &VM::SetContextMenu)
      .Method("OnItemsBeginDrag", &VM::OnItemsBeginDrag, ::Binding::Bindable())
      .Method("OnItemDragEnter", &VM::OnItemDragEnter, ::Binding::Bindable())
      .Method("OnItemDragLeave", &VM::OnItemDragLeave, ::Binding::Bindable())
      .Method("OnItemsDrag", &VM::OnItemsDrag, ::Binding::Bindable())
      .Method("OnItemsSetLastChild", &VM::OnItemsSetLastChild, ::Binding::Bindable())
      .Method("OnItemsSetNextSibling", &VM::OnItemsSetNextSibling, ::Binding::Bindable())
      .Method("OnItemsSetPrevSibling", &VM::OnItemsSetPrevSibling, ::Binding::Bindable())
      .Method("OnItemsCancelDrop", &VM::OnItemsCancelDrop, ::Binding::Bindable())
      .Method("OnItemsBeginDrop", &VM::OnItemsBeginDrop, ::Binding::Bindable())
      .Method("OnItemsDrop", &VM::OnItemsDrop, ::Binding::Bindable())
      .Method("OnItemsEndDrag", &VM::OnItemsEndDrag, ::Binding::Bindable())
      .Method("OnItemsRemoved", &VM::OnItemsRemoved, ::Binding::Bindable())
      .Method("OnItemBeginEdit", &VM::OnItemBeginEdit, ::Binding::Bindable())
      .Method("OnItemEndEdit", &VM::OnItemEndEdit, ::Binding::Bindable())
      .Method("OnItemHold", &VM::OnItemHold, ::Binding::Bindable())
      .Method("OnItemClick", &VM::OnItemClick, ::Binding::Bindable())
      .Method("OnItemDoubleClick", &VM::OnItemDoubleClick, ::Binding::Bindable())
      .Method("OnHold", &VM::OnHold, ::Binding::Bindable())
      .Method("OnClick", &VM::OnClick, ::Binding::Bindable());
}

}  // namespace Arbelt::DaRevadi::ViewModels
