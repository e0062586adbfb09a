#pragma once
// The mesh renderer's block: shadows and materials.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/graphics/MeshRenderer.h"

namespace Arbelt::DaRevadi {

class MeshRendererComponentDescriptor : public ComponentDescriptorBase<VornEngine::MeshRenderer> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
