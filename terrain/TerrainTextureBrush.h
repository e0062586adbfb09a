#pragma once
// Paints the splat weight of one terrain layer: the layer gains what the others lose, each weight kept to 0..1, and a
// cell whose weights sum below 1 gives the rest to layer 0 (weights may sum above 1 after erasing with three or more
// layers; nothing scales them down). A stroke is one undo step over the whole splat map.

#include <vector>

#include "terrain/Brush.h"
#include "terrain/BrushStroke.h"

namespace Arbelt::QvTerrain {

class TerrainTextureBrush : public Brush {
 public:
  TerrainTextureBrush();

  // Negative: nothing is painted.
  int TerrainLayerIndex = 0;

  // Cells of the splat map.
  VornEngine::Vector2 Scale() const override;
  void BeginPaint() override;
  void EndPaint() override;

 protected:
  void Modify(BrushCell min, BrushCell max, float value, float opacity) override;

 private:
  StrokeSnapshot<std::vector<float>> m_oldAlphamaps;
};

}  // namespace Arbelt::QvTerrain
