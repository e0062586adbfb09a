#pragma once
// The modelling toolbar's scene data, built in code: a template "PlykitToolbar" (PlykitToolbar, ToggleGroup, a row
// layout) with the toggles "Object", "Vertex", "Edge" and "Face" in the group, then "PivotMode" and
// "PivotRotation". Each toggle's object holds its Image background, a child "Checkmark" shown while it is on and,
// above it, a child "Icon": the selection modes' own icons, the tool strip's pivot icons.

#include "platform/engine/SceneObject.h"

namespace Arbelt::DeDudaziv {

class PlykitToolbarTemplate {
 public:
  // A fingertip, as the inspector's rows are.
  static constexpr float kToggleSize = 40.0f;
  static constexpr const char* kObjectIcon = "Plykit_Select_Object";
  static constexpr const char* kVertexIcon = "Plykit_Select_Vertex";
  static constexpr const char* kEdgeIcon = "Plykit_Select_Edge";
  static constexpr const char* kFaceIcon = "Plykit_Select_Face";

  // Makes the selection modes' icons resources; the library's type registration calls it once a process.
  static void RegisterIcons();
  // A new template outside the scene; Instantiate places copies.
  static VornEngine::SceneObject* Create();
};

}  // namespace Arbelt::DeDudaziv
