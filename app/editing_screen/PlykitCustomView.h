#pragma once
// Puts the editing screen's controller on the screen the workspace manager's view built: its four toolbars in the
// Edit, Select, UV Edit and Materials panels (grids of 150 x 150 cells that scroll when full), the shape picker in
// the shape panel with each button bound to its shape's entry, the button templates and icons, and the controls the
// controller answers: "Save", "Import", "Export", "Home" and "Selection Size".

#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/UIModalManager.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin {

class PlykitCustomView {
 public:
  // The controller on host, not started yet (its first frame builds the buttons).
  static PlykitCustom* Build(UIModalManager& manager, VornEngine::SceneObject& host);
};

}  // namespace Tavrin
