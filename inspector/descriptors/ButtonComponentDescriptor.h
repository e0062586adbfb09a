#pragma once
// The button's block: the selectables' rows, then its click event.

#include "inspector/descriptors/SelectableComponentDescriptorOf.h"
#include "platform/ui/Button.h"

namespace Arbelt::DaRevadi {

class ButtonComponentDescriptor : public SelectableComponentDescriptorOf<VornEngine::UI::Button> {
 public:
  void AfterBaseClassProperties(ComponentEditor* editor, const Reflection::Value& converter,
                                std::vector<PropertyDescriptor>& rows) override;
};

}  // namespace Arbelt::DaRevadi
