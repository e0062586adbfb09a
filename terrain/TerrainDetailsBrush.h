#pragma once
// Scatters or clears the density of one detail layer: each cell where the shape is above one half is set (1 for a
// positive value, 0 otherwise) with a chance of the opacity, and when none was the middle cell of the block is, so a
// stroke always changes the cell under the cursor. A still cursor repaints the same footprint only after 0.3 s. A
// stroke is one undo step over that layer.

#include <vector>

#include "terrain/Brush.h"

namespace Arbelt::QvTerrain {

class TerrainDetailsBrush : public Brush {
 public:
  TerrainDetailsBrush();

  // Negative: nothing is painted.
  int TerrainDetailIndex = 0;

  // Cells of the detail grid.
  VornEngine::Vector2 Scale() const override;
  void BeginPaint() override;
  void EndPaint() override;

 protected:
  void Modify(BrushCell min, BrushCell max, float value, float opacity) override;

 private:
  // Whether a positive call repeats the stroke's first footprint within its first 0.3 s.
  bool Repeats(BrushCell min, BrushCell max);

  std::vector<int> m_oldDetails;
  int m_oldDetailsLayer = -1;
  bool m_firstModification = true;
  float m_nextModificationTime = 0;
  BrushCell m_minPos;
  BrushCell m_maxPos;
};

}  // namespace Arbelt::QvTerrain
