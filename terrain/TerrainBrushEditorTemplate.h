#pragma once
// The brush panel built in code: the shapes (three rows, the built-in ones) beside the preview, the size and opacity sliders, and one row that is
// either the create, add and delete buttons or, in the create mode, the create and cancel buttons.

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::QvTerrain {

class TerrainBrushEditor;

namespace TerrainBrushEditorTemplate {

// Fills the top of the parent, kHeight high, rows a finger's height.
inline constexpr float kHeight = 48 * 6;
TerrainBrushEditor* Create(VornEngine::UI::RectTransform& parent);

}  // namespace TerrainBrushEditorTemplate

}  // namespace Arbelt::QvTerrain
