#pragma once
// The paint tools' panels built in code: each scrolls its brush panel and the tool's own rows (its list, Height and
// Flatten, the trees' sizes) and carries the tool's panel component.

#include "terrain/TerrainEditor.h"

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::QvTerrain::TerrainPaintPanelTemplates {

void Build(TerrainEditor::PaintTool tool, VornEngine::UI::RectTransform& panel);

}  // namespace Arbelt::QvTerrain::TerrainPaintPanelTemplates
