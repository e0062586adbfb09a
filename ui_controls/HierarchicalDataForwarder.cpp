/*
 * Leads from a source's run-time type to the forwarder attached to its IHierarchicalData
 * interface.
 */
#include "ui_controls/HierarchicalDataForwarder.h"

#include "ui_controls/RegisterHierarchicalData.h"

namespace Arbelt::UIControls {

const HierarchicalDataForwarder* HierarchicalDataForwarder::Find(const Reflection::TypeInfo& type) {
  const Reflection::TypeInfo* contract = type.FindGenericInterface(HierarchicalDataDefinition());
  // Null both for a type without the interface and for no attached forwarder.
  return contract ? contract->GetAttribute<HierarchicalDataForwarder>() : nullptr;
}

}  // namespace Arbelt::UIControls
