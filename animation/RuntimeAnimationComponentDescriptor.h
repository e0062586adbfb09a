#pragma once
// The animation player's block: play on awake, loop and the clips.

#include "animation/RuntimeAnimation.h"
#include "inspector/ComponentDescriptorBase.h"

namespace Arbelt::DaRevadi {

class RuntimeAnimationComponentDescriptor : public ComponentDescriptorBase<QvCommon::RuntimeAnimation> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
