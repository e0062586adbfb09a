#pragma once
// The horizontal layout group's block.

#include "inspector/descriptors/LayoutGroupComponentDescriptor.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace Arbelt::DaRevadi {

class HorizontalLayoutGroupComponentDescriptor
    : public HVLayoutGroupComponentDescriptor<VornEngine::UI::HorizontalLayoutGroup> {};

}  // namespace Arbelt::DaRevadi
