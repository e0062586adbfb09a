#pragma once
// The audio listener's block: nothing to edit.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/graphics/AudioListener.h"

namespace Arbelt::DaRevadi {

class AudioListenerComponentDescriptor : public ComponentDescriptorBase<VornEngine::AudioListener> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor*, const Reflection::Value&) override { return {}; }
};

}  // namespace Arbelt::DaRevadi
