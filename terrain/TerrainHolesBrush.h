#pragma once
// Cuts holes where the shape is at least as strong as the opacity (the opacity is a threshold here), and closes them
// with a negative value. The terrain collider keeps a copy without holes throughout, so pointer rays still hit the
// cut areas and they can be painted closed again. A stroke is one undo step over the whole holes map.

#include <vector>

#include "terrain/Brush.h"
#include "terrain/BrushStroke.h"

namespace Arbelt::QvTerrain {

class TerrainHolesBrush : public Brush {
 public:
  TerrainHolesBrush();

  void BeginPaint() override;
  void EndPaint() override;

 protected:
  // Cells one holes-map cell each, over the heightmap's spacing.
  void Modify(BrushCell min, BrushCell max, float value, float opacity) override;

 private:
  StrokeSnapshot<std::vector<bool>> m_oldHoles;
};

}  // namespace Arbelt::QvTerrain
