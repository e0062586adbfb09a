#pragma once
// The audio source's block: loop, play on awake, clip and a volume slider.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/graphics/AudioSource.h"
#include "scene_view/AudioSourceGizmo.h"

namespace Arbelt::DaRevadi {

class AudioSourceComponentDescriptor
    : public ComponentDescriptorBase<VornEngine::AudioSource, QvCommon::AudioSourceGizmo> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
