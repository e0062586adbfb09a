/*
 * Builds the inspector rows in two passes: the first collects the distinct groups of the inspected
 * components, the second adds one field row per group found. A changed "Group" value runs the
 * rebuild callback, so the field rows are worked out afresh.
 */
#include "samples/editor_examples/SelectDisplayFieldsExample.h"

#include <algorithm>

#include "inspector/ComponentDescriptorUtils.h"
#include "inspector/descriptors/DescriptorRows.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::PropertyDescriptor;

std::vector<PropertyDescriptor> SelectDisplayFieldsDescriptor::GetProperties(Arbelt::DaRevadi::ComponentEditor* editor,
                                                                             const Reflection::Value& converter) {
  (void)converter;
  const Arbelt::DaRevadi::DescriptorRows rows(editor);
  std::vector<PropertyDescriptor> list;
  list.push_back(rows.Plain("Group", "Group", rows.Of<SelectDisplayFieldsBehaviour>("Group")));
  // back() must still be the "Group" row here, so this stays directly after its push.
  list.back().ValueChangedCallback = Arbelt::DaRevadi::ComponentDescriptorUtils::RebuildCallback(editor);

  std::vector<FieldGroup> groups;
  for (VornEngine::Component* component : editor->NotNullComponents()) {
    auto* behaviour = dynamic_cast<SelectDisplayFieldsBehaviour*>(component);
    // Components in Group2, Group1, Group2 leave {Group2, Group1}, so "Field2" is listed once and
    // above "Field1".
    if (behaviour && std::find(groups.begin(), groups.end(), behaviour->Group) == groups.end())
      groups.push_back(behaviour->Group);
  }
  for (FieldGroup group : groups) {
    if (group == FieldGroup::Group1)
      list.push_back(rows.Plain("Field1", "Field1", rows.Of<SelectDisplayFieldsBehaviour>("Field1")));
    else if (group == FieldGroup::Group2)
      list.push_back(rows.Plain("Field2", "Field2", rows.Of<SelectDisplayFieldsBehaviour>("Field2")));
  }
  return list;
}

}  // namespace Tavrin::Samples
