#pragma once
// Registers the tree contract for one item type T, once per T and module (repeats add nothing): the interface
// "IHierarchicalData<full name of T's referent>", an instance of the one generic definition
// "Arbelt.UIControls.IHierarchicalData<T>", carrying its HierarchicalDataForwarder. A data source then declares
// .Implements<IHierarchicalData<T>>(); TypeInfo::FindGenericInterface tells which T it serves.

#include <memory>
#include <string>

#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TypeOf.h"
#include "ui_controls/HierarchicalDataForwarderOf.h"
#include "ui_controls/IHierarchicalData.h"

namespace Arbelt::UIControls {

inline constexpr const char* kHierarchicalDataDefinition = "Arbelt.UIControls.IHierarchicalData<T>";

// The generic definition and the untyped contracts every instance shares; RegisterUIControlsTypes enters them.
void RegisterHierarchicalDataDefinition(Reflection::ModuleBuilder& module);
// The generic definition; throws InvalidOperationException before RegisterUIControlsTypes.
const Reflection::TypeInfo& HierarchicalDataDefinition();

template <class T>
void RegisterHierarchicalData(Reflection::ModuleBuilder& module) {
  using U = typename Reflection::Unboxing::Referent<T>::type;
  const Reflection::TypeInfo& definition = HierarchicalDataDefinition();
  const std::string argument = Reflection::TypeOf<U>().FullName();
  module.template Class<HierarchicalDataForwarderOf<T>>("Arbelt.UIControls", "HierarchicalDataForwarder<" + argument + ">")
      .template Base<HierarchicalDataForwarder>();
  module.template Interface<IHierarchicalData<T>>("Arbelt.UIControls", "IHierarchicalData<" + argument + ">")
      .template Implements<INotifyHierarchicalDataChanged>()
      .GenericOf(definition, {&Reflection::TypeOf<U>()})
      .Attribute(std::make_shared<HierarchicalDataForwarderOf<T>>());
}

}  // namespace Arbelt::UIControls
