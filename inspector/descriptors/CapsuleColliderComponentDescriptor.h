#pragma once
// The capsule collider's block; its axis is edited as an enumeration through one
// CapsuleColliderPropertyConverter per collider.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/physics/CapsuleCollider.h"
#include "scene_view/CapsuleColliderGizmo.h"

namespace Arbelt::DaRevadi {

class CapsuleColliderComponentDescriptor : public ComponentDescriptorBase<VornEngine::CapsuleCollider, QvCommon::CapsuleColliderGizmo> {
 public:
  Reflection::Value CreateConverter(ComponentEditor* editor) override;
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
