#pragma once
// The modelling toolbar's scene data, built in code: a template "PlykitToolbar" (PlykitToolbar, ToggleGroup, a row
// layout) with the toggles "Object", "Vertex", "Edge" and "Face" in the group, then "PivotMode" and
// "PivotRotation". Each toggle's object holds its Image background and a child "Checkmark" shown while it is on.

#include "platform/engine/SceneObject.h"

namespace Arbelt::DeDudaziv {

class PlykitToolbarTemplate {
 public:
  static constexpr float kToggleSize = 32.0f;

  // A new template outside the scene; Instantiate places copies.
  static VornEngine::SceneObject* Create();
};

}  // namespace Arbelt::DeDudaziv
