/*
 * Enters the parts of the tree data contract that do not depend on an item type, and looks up the
 * generic definition from which the RegisterHierarchicalData template builds its instance for an
 * item type.
 */
#include "ui_controls/RegisterHierarchicalData.h"

#include "platform/engine/Exceptions.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::UIControls {

void RegisterHierarchicalDataDefinition(Reflection::ModuleBuilder& module) {
  module.Interface<INotifyHierarchicalDataChanged>("Arbelt.UIControls", "INotifyHierarchicalDataChanged");
  module.Class<HierarchicalDataForwarder>("Arbelt.UIControls", "HierarchicalDataForwarder")
      .Base<Reflection::Attribute>();
  // This namespace and name, joined by a dot, must equal kHierarchicalDataDefinition; otherwise
  // HierarchicalDataDefinition() finds nothing and throws.
  module.GenericDefinition("Arbelt.UIControls", "IHierarchicalData<T>", 1, Reflection::TypeKind::Interface);
}

const Reflection::TypeInfo& HierarchicalDataDefinition() {
  const Reflection::TypeInfo* definition = Reflection::Registry::FindTypeByFullName(kHierarchicalDataDefinition);
  if (!definition) throw VornEngine::InvalidOperationException("Register the UI controls' types first.");
  return *definition;
}

}  // namespace Arbelt::UIControls
