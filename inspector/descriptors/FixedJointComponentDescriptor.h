#pragma once
// The fixed joint's block: the connected body and the break and collision settings.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/physics/FixedJoint.h"

namespace Arbelt::DaRevadi {

class FixedJointComponentDescriptor : public ComponentDescriptorBase<VornEngine::FixedJoint> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
