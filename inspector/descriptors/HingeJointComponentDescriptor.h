#pragma once
// The hinge joint's block; its limits row shows the five limit values as child rows.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/physics/HingeJoint.h"

namespace Arbelt::DaRevadi {

class HingeJointComponentDescriptor : public ComponentDescriptorBase<VornEngine::HingeJoint> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
