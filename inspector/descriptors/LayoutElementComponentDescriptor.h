#pragma once
// The layout element's block: Ignore Layout (rebuilding the block), the six sizes each with an on/off switch
// (only while no edited element ignores layout; the preferred and flexible ones through one
// LayoutElementPropertyConverter per slot) and the layout priority.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/ui/LayoutElement.h"

namespace Arbelt::DaRevadi {

class LayoutElementComponentDescriptor : public ComponentDescriptorBase<VornEngine::UI::LayoutElement> {
 public:
  Reflection::Value CreateConverter(ComponentEditor* editor) override;
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
