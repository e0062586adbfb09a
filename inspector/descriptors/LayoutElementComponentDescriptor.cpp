/*
 * Builds the layout element's rows, with the size rows depending on whether any edited element
 * ignores layout. Minimum sizes are edited on the elements directly, while preferred and flexible
 * sizes go through the converters made by CreateConverter, because switching those on needs a
 * computed starting value.
 */
#include "inspector/descriptors/LayoutElementComponentDescriptor.h"

#include <memory>

#include "inspector/BoolFloat.h"
#include "inspector/descriptors/DescriptorRows.h"
#include "inspector/descriptors/LayoutElementPropertyConverter.h"

namespace Arbelt::DaRevadi {

Reflection::Value LayoutElementComponentDescriptor::CreateConverter(ComponentEditor* editor) {
  return ComponentDescriptorUtils::CreateConverters(
      editor,
      [](const Reflection::Value& component) {
        auto converter = std::make_shared<LayoutElementPropertyConverter>();
        converter->SetLayoutElement(component.ReferenceAs<VornEngine::UI::LayoutElement>());
        return Reflection::Value(converter);
      },
      true);
}

std::vector<PropertyDescriptor> LayoutElementComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                                const Reflection::Value& converter) {
  using Element = VornEngine::UI::LayoutElement;
  using Converter = LayoutElementPropertyConverter;
  const DescriptorRows rows(editor);
  const std::vector<Reflection::Value> converters = ComponentDescriptorUtils::ConverterTargets(converter);
  std::vector<PropertyDescriptor> list;
  list.push_back(rows.Plain("LayoutElement_IgnoreLayout", "Ignore Layout", rows.Of<Element>("ignoreLayout")));
  // The flag decides whether the size rows exist, so changing it has to rebuild the list.
  list.back().ValueChangedCallback = ComponentDescriptorUtils::RebuildCallback(editor);

  // One ignoring element among several is enough to hide the size rows for all of them.
  bool anyIgnores = false;
  for (const Reflection::Value& component : editor->Components())
    if (const Element* element = component.ReferenceAs<Element>()) anyIgnores = anyIgnores || element->IgnoreLayout();
  if (!anyIgnores) {
    const auto sized = [&](PropertyDescriptor row) {
      // The -1 is the value that LayoutElementPropertyConverter treats as a size switched off.
      row.PropertyMetadata = Reflection::Value(BoolFloat(-1, 0));
      list.push_back(std::move(row));
    };
    // One name is looked up on both the converter and the element, so a size needs the same member
    // name on both types or Of() throws.
    const auto converted = [&](std::string_view key, std::string_view fallback, std::string_view name) {
      sized(rows.Component(key, fallback, rows.Of<Converter>(name), rows.Of<Element>(name), &converters));
    };
    // The converter has no minimum sizes, so these two rows write straight to the element.
    sized(rows.Plain("LayoutElement_MinWidth", "Min Width", rows.Of<Element>("minWidth")));
    sized(rows.Plain("LayoutElement_MinHeight", "Min Height", rows.Of<Element>("minHeight")));
    converted("LayoutElement_PreferredWidth", "Preferred Width", "preferredWidth");
    converted("LayoutElement_PreferredHeight", "Preferred Height", "preferredHeight");
    converted("LayoutElement_FlexibleWidth", "Flexible Width", "flexibleWidth");
    converted("LayoutElement_FlexibleHeight", "Flexible Height", "flexibleHeight");
  }
  // Outside the condition, so the priority is shown even when an element ignores layout.
  list.push_back(rows.Plain("LayoutElement_LayoutPriority", "Layout Priority", rows.Of<Element>("layoutPriority")));
  return list;
}

}  // namespace Arbelt::DaRevadi
