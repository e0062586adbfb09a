#pragma once
// The vertical layout group's block.

#include "inspector/descriptors/LayoutGroupComponentDescriptor.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Arbelt::DaRevadi {

class VerticalLayoutGroupComponentDescriptor
    : public HVLayoutGroupComponentDescriptor<VornEngine::UI::VerticalLayoutGroup> {};

}  // namespace Arbelt::DaRevadi
