/*
 * Makes the toggle's converters and adds the toggle's rows after those of the selectable base.
 * What CreateConverter builds comes back as the converter argument of AfterBaseClassProperties,
 * where Is On takes the converters as its targets. The other four rows name members of the toggle
 * itself.
 */
#include "inspector/descriptors/ToggleComponentDescriptor.h"

#include <memory>

#include "inspector/descriptors/DescriptorRows.h"
#include "inspector/descriptors/TogglePropertyConverter.h"

namespace Arbelt::DaRevadi {

Reflection::Value ToggleComponentDescriptor::CreateConverter(ComponentEditor* editor) {
  return ComponentDescriptorUtils::CreateConverters(
      editor,
      [](const Reflection::Value& component) {
        auto converter = std::make_shared<TogglePropertyConverter>();
        // The converter is bound to its toggle before it is wrapped; until then it reads off and
        // ignores writes.
        converter->SetToggle(component.ReferenceAs<VornEngine::UI::Toggle>());
        return Reflection::Value(converter);
      },
      true);
}

void ToggleComponentDescriptor::AfterBaseClassProperties(ComponentEditor* editor, const Reflection::Value& converter,
                                                         std::vector<PropertyDescriptor>& rows) {
  using VornEngine::UI::Toggle;
  // The base goes first because the rows below are only appended, which keeps the selectable's
  // rows on top.
  SelectableComponentDescriptorOf::AfterBaseClassProperties(editor, converter, rows);
  const DescriptorRows builder(editor);
  const std::vector<Reflection::Value> converters = ComponentDescriptorUtils::ConverterTargets(converter);
  // IsOn of the converter is the member edited; isOn of the toggle is passed beside it as the
  // component's own member.
  rows.push_back(builder.Component("Toggle_IsOn", "Is On", builder.Of<TogglePropertyConverter>("IsOn"),
                                   builder.Of<Toggle>("isOn"), &converters));
  rows.push_back(builder.Plain("Toggle_ToggleTransition", "Toggle Transition", builder.Of<Toggle>("toggleTransition")));
  rows.push_back(builder.Plain("Toggle_Graphic", "Graphic", builder.Of<Toggle>("graphic")));
  rows.push_back(builder.Plain("Toggle_Group", "Group", builder.Of<Toggle>("group")));
  rows.push_back(
      builder.Plain("Toggle_OnValueChanged", "On Value Changed (Boolean)", builder.Of<Toggle>("onValueChanged")));
}

}  // namespace Arbelt::DaRevadi
