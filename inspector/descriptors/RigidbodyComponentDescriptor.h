#pragma once
// The rigid body's block: mass, drags, gravity, kinematic flag, interpolation and collision detection.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/physics/Rigidbody.h"

namespace Arbelt::DaRevadi {

class RigidbodyComponentDescriptor : public ComponentDescriptorBase<VornEngine::Rigidbody> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
