#pragma once
// The mesh collider's block: only convex colliders can be triggers, so the trigger row shows only when every
// edited collider is convex (changing Convex rebuilds the block).

#include "inspector/ComponentDescriptorBase.h"
#include "platform/physics/MeshCollider.h"

namespace Arbelt::DaRevadi {

class MeshColliderComponentDescriptor : public ComponentDescriptorBase<VornEngine::MeshCollider> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
