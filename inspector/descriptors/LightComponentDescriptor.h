#pragma once
// The light's block: its rows follow the edited lights' common type and shadow mode (both rebuild the block when
// changed); the intensity slider ends at 128000 under the cinematic pipeline, whose lights are in physical units,
// else at 8.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/graphics/Light.h"
#include "scene_view/LightGizmo.h"

namespace Arbelt::DaRevadi {

class LightComponentDescriptor : public ComponentDescriptorBase<VornEngine::Light, QvCommon::LightGizmo> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
