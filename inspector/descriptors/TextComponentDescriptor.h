#pragma once
// The UI text's block, its rows grouped under the headings Character, Paragraph and Rendering. A heading row
// has no targets and edits the descriptor's own HeaderText, whose type makes the editors map show a heading.

#include "inspector/ComponentDescriptorBase.h"
#include "inspector/HeaderText.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

class TextComponentDescriptor : public ComponentDescriptorBase<VornEngine::UI::Text> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;

  DaRevadi::HeaderText HeaderText;
};

}  // namespace Arbelt::DaRevadi
