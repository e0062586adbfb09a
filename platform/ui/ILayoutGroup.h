#pragma once
// A layout controller that places its children; a rectangle under one belongs to its parent's layout.

#include "platform/ui/ILayoutController.h"

namespace VornEngine::UI {

class ILayoutGroup : public ILayoutController {};

}  // namespace VornEngine::UI
