#pragma once
// The modelling window's scene data, built in code: "Plykit" (PlykitView) over "ModeSelector" (an EnumEditor with
// "Label" and its drop-down, a 36-unit row along the top) and its faces "CommandsList" (a virtualizing tree of 36-unit
// rows filling the window below the selector), the UV page of the UV editor's
// builder, the palette page "MaterialPalettePage" and the smoothing groups page "SmoothGroupsPage" of their builders, the
// "CustomToolsPanel" (hidden until a custom tool is active), and a template of the modelling toolbar for the scene
// windows.

#include "modelling_tool/ui/PlykitView.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DeDudaziv {

class PlykitViewBuilder {
 public:
  static constexpr VornEngine::Vector2 kSize{320.0f, 480.0f};

  // A live window under the parent (a root when there is none), created once its parts are set.
  static PlykitView* Build(VornEngine::UI::RectTransform* parent);
};

}  // namespace Arbelt::DeDudaziv
