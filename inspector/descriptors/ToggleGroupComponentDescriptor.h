#pragma once
// The toggle group's block: whether every toggle may be off.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/ui/ToggleGroup.h"

namespace Arbelt::DaRevadi {

class ToggleGroupComponentDescriptor : public ComponentDescriptorBase<VornEngine::UI::ToggleGroup> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
