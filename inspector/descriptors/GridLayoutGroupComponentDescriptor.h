#pragma once
// The grid layout group's block: the padding, then spacing, cell size, start corner and axis, alignment and the
// constraint (its count has no row).

#include "inspector/descriptors/LayoutGroupComponentDescriptor.h"
#include "platform/ui/GridLayoutGroup.h"

namespace Arbelt::DaRevadi {

class GridLayoutGroupComponentDescriptor : public LayoutGroupComponentDescriptor<VornEngine::UI::GridLayoutGroup> {
 public:
  void AfterBaseClassProperties(ComponentEditor* editor, const Reflection::Value& converter,
                                std::vector<PropertyDescriptor>& rows) override;
};

}  // namespace Arbelt::DaRevadi
