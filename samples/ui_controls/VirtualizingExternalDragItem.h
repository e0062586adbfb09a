#pragma once
// The element that drags new objects into the virtualizing tree view (ExternalDragItemOf.h).

#include "samples/ui_controls/ExternalDragItemOf.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::UIControls {

class VirtualizingExternalDragItem : public ExternalDragItemOf<UIControls::VirtualizingTreeView> {};

}  // namespace Arbelt::UIControls
