/*
 * Declares the descriptor that supplies a spring joint's rows; it names no gizmo type and
 * overrides just the row list.
 */
#pragma once
// The spring joint's block.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/physics/SpringJoint.h"

namespace Arbelt::DaRevadi {

class SpringJointComponentDescriptor : public ComponentDescriptorBase<VornEngine::SpringJoint> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
