/*
 * Returns one row for the toggle group, naming the component's own allowSwitchOff member; the
 * converter argument goes unused because the value needs no translation.
 */
#include "inspector/descriptors/ToggleGroupComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> ToggleGroupComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                              const Reflection::Value&) {
  const DescriptorRows rows(editor);
  return {rows.Plain("ToggleGroup_AllowSwitchOff", "Allow Switch Off",
                     rows.Of<VornEngine::UI::ToggleGroup>("allowSwitchOff"))};
}

}  // namespace Arbelt::DaRevadi
