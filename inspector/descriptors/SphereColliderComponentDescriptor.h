#pragma once
// The sphere collider's block: trigger, material, centre and radius.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/physics/SphereCollider.h"
#include "scene_view/SphereColliderGizmo.h"

namespace Arbelt::DaRevadi {

class SphereColliderComponentDescriptor : public ComponentDescriptorBase<VornEngine::SphereCollider, QvCommon::SphereColliderGizmo> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
