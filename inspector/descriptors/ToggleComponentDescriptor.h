#pragma once
// The toggle's block: the selectables' rows, then Is On (through one TogglePropertyConverter per slot), the
// check-mark transition and graphic, the group and the value-changed event.

#include "inspector/descriptors/SelectableComponentDescriptorOf.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

class ToggleComponentDescriptor : public SelectableComponentDescriptorOf<VornEngine::UI::Toggle> {
 public:
  Reflection::Value CreateConverter(ComponentEditor* editor) override;
  void AfterBaseClassProperties(ComponentEditor* editor, const Reflection::Value& converter,
                                std::vector<PropertyDescriptor>& rows) override;
};

}  // namespace Arbelt::DaRevadi
