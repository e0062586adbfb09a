#pragma once
// A layout controller that sets its own rectangle; it runs before the groups on the same object.

#include "platform/ui/ILayoutController.h"

namespace VornEngine::UI {

class ILayoutSelfController : public ILayoutController {};

}  // namespace VornEngine::UI
