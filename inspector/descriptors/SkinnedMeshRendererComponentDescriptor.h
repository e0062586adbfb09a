#pragma once
// The skinned mesh renderer's block: shadows and materials; its gizmo shows the bounds.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "scene_view/SkinnedMeshGizmo.h"

namespace Arbelt::DaRevadi {

class SkinnedMeshRendererComponentDescriptor : public ComponentDescriptorBase<VornEngine::SkinnedMeshRenderer, QvCommon::SkinnedMeshGizmo> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
