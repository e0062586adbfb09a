/*
 * Builds the inspector rows for layout groups. The value made by CreateConverters is what Padding
 * unpacks into the targets of its row, with four side rows beneath. AppendHorizontalOrVertical
 * needs no converters, since its rows name members of the group type directly.
 */
#include "inspector/descriptors/LayoutGroupRows.h"

#include <memory>

#include "inspector/ComponentDescriptorUtils.h"
#include "inspector/descriptors/DescriptorRows.h"
#include "inspector/descriptors/LayoutGroupPropertyConverter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Arbelt::DaRevadi {

Reflection::Value LayoutGroupRows::CreateConverters(ComponentEditor* editor) {
  return ComponentDescriptorUtils::CreateConverters(
      editor,
      [](const Reflection::Value& component) {
        // Each converter holds one group and one record, so every component needs its own; a
        // shared one would edit only the last group set.
        auto converter = std::make_shared<LayoutGroupPropertyConverter>();
        // A converter with a null group still works: it reads and writes just its own record.
        converter->SetLayoutElement(component.ReferenceAs<VornEngine::UI::LayoutGroup>());
        return Reflection::Value(converter);
      },
      true);
}

PropertyDescriptor LayoutGroupRows::Padding(ComponentEditor* editor, const Reflection::Value& converter) {
  const DescriptorRows rows(editor);
  const std::vector<Reflection::Value> converters = ComponentDescriptorUtils::ConverterTargets(converter);
  PropertyDescriptor padding =
      rows.Component("LayoutGroup_Padding", "Padding", rows.Of<LayoutGroupPropertyConverter>("Padding"),
                     rows.Of<VornEngine::UI::LayoutGroup>("padding"), &converters);
  // These members belong to the LayoutGroupPadding record, not to the group. Changing Left in the
  // record alone does not reach the group: the record must go back through SetPadding, or the next
  // read replaces the change with the group's value.
  padding.ChildDesciptors = {
      rows.Child("LayoutGroup_Padding_Left", "Left", rows.Of<LayoutGroupPadding>("Left")),
      rows.Child("LayoutGroup_Padding_Right", "Right", rows.Of<LayoutGroupPadding>("Right")),
      rows.Child("LayoutGroup_Padding_Top", "Top", rows.Of<LayoutGroupPadding>("Top")),
      rows.Child("LayoutGroup_Padding_Bottom", "Bottom", rows.Of<LayoutGroupPadding>("Bottom"))};
  return padding;
}

void LayoutGroupRows::AppendHorizontalOrVertical(ComponentEditor* editor, std::vector<PropertyDescriptor>& list) {
  using Group = VornEngine::UI::HorizontalOrVerticalLayoutGroup;
  const DescriptorRows rows(editor);
  list.push_back(rows.Plain("HVLayoutGroup_Spacing", "Spacing", rows.Of<Group>("spacing")));
  list.push_back(rows.Plain("HVLayoutGroup_ChildAlignment", "Child Alignment", rows.Of<Group>("childAlignment")));
  list.push_back(
      rows.Plain("HVLayoutGroup_ReverseArrangement", "Reverse Arrangement", rows.Of<Group>("reverseArrangement")));
  list.push_back(
      rows.Plain("HVLayoutGroup_ControlChildWidth", "Control Child Width", rows.Of<Group>("childControlWidth")));
  list.push_back(
      rows.Plain("HVLayoutGroup_ControlChildHeight", "Control Child Height", rows.Of<Group>("childControlHeight")));
  // Label and member use different words for one axis: X goes with Width, Y with Height. Keep the
  // pairs matched when adding rows.
  list.push_back(rows.Plain("HVLayoutGroup_UseChildScaleX", "Use Child Scale X", rows.Of<Group>("childScaleWidth")));
  list.push_back(rows.Plain("HVLayoutGroup_UseChildScaleY", "Use Child Scale Y", rows.Of<Group>("childScaleHeight")));
  list.push_back(rows.Plain("HVLayoutGroup_ChildForceExpandWidth", "Child Force Expand Width",
                            rows.Of<Group>("childForceExpandWidth")));
  list.push_back(rows.Plain("HVLayoutGroup_ChildForceExpandHeight", "Child Force Expand Height",
                            rows.Of<Group>("childForceExpandHeight")));
}

}  // namespace Arbelt::DaRevadi
