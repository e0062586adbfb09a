#pragma once
// The block of a plain selectable: the selectables' common rows and nothing else.

#include "inspector/descriptors/SelectableComponentDescriptorOf.h"
#include "platform/ui/Selectable.h"

namespace Arbelt::DaRevadi {

class SelectableComponentDescriptor : public SelectableComponentDescriptorOf<VornEngine::UI::Selectable> {};

}  // namespace Arbelt::DaRevadi
