#pragma once
// The box collider's block: trigger, material, centre and size.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/physics/BoxCollider.h"
#include "scene_view/BoxColliderGizmo.h"

namespace Arbelt::DaRevadi {

class BoxColliderComponentDescriptor : public ComponentDescriptorBase<VornEngine::BoxCollider, QvCommon::BoxColliderGizmo> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
