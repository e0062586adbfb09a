/*
 * Appends the click event row to those the selectable base class contributes.
 */
#include "inspector/descriptors/ButtonComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

void ButtonComponentDescriptor::AfterBaseClassProperties(ComponentEditor* editor, const Reflection::Value& converter,
                                                         std::vector<PropertyDescriptor>& rows) {
  // The base call comes first so that its rows stand above the click event; rows already in the
  // vector are kept.
  SelectableComponentDescriptorOf::AfterBaseClassProperties(editor, converter, rows);
  const DescriptorRows builder(editor);
  rows.push_back(builder.Plain("OnClick", "On Click()", builder.Of<VornEngine::UI::Button>("onClick")));
}

}  // namespace Arbelt::DaRevadi
