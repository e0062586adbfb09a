#pragma once
// The element that drags new objects into the simple tree view (ExternalDragItemOf.h).

#include "samples/ui_controls/ExternalDragItemOf.h"
#include "ui_controls/TreeView.h"

namespace Arbelt::UIControls {

class ExternalDragItem : public ExternalDragItemOf<UIControls::TreeView> {};

}  // namespace Arbelt::UIControls
