#pragma once
// The mesh filter's block: its shared mesh.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/graphics/MeshFilter.h"

namespace Arbelt::DaRevadi {

class MeshFilterComponentDescriptor : public ComponentDescriptorBase<VornEngine::MeshFilter> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
