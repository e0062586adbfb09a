#pragma once
// The transform's block: position (in the user's units), rotation as Euler angles and scale, edited through one
// TransformPropertyConverter per transform.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/engine/Transform.h"

namespace Arbelt::DaRevadi {

class TransformComponentDescriptor : public ComponentDescriptorBase<VornEngine::Transform> {
 public:
  Reflection::Value CreateConverter(ComponentEditor* editor) override;
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
