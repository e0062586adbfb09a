#pragma once
// The height brushes. TerrainBrush adds, clamps towards a height (the Clamp blend with Max the target) or smooths;
// TerrainStampBrush adds its shape scaled to Height once per stroke. A stroke is one undo step over the whole
// heightmap.

#include <vector>

#include "terrain/Brush.h"
#include "terrain/BrushStroke.h"

namespace Arbelt::QvTerrain {

class TerrainBrush : public Brush {
 public:
  TerrainBrush();

  // ---- Settings ----
  // False: negative values (Shift) are ignored.
  bool AllowNegativeValue = true;
  bool InvertValue = false;

  // ---- Stroke ----
  void BeginPaint() override;
  void EndPaint() override;
  // Warns "Terrain is null" without a terrain.
  void Paint(const VornEngine::Vector3& position, float value, float opacity) override;
  // The projector's value (frame time x 100) in normalised heights: full strength at opacity 1 moves 10 world units
  // a second.
  virtual float ClampValue(float value) const;

 protected:
  void Modify(BrushCell min, BrushCell max, float value, float opacity) override;
  void Smooth(BrushCell min, BrushCell max, float value, float opacity) override;

 private:
  StrokeSnapshot<std::vector<float>> m_oldHeightmap;
};

class TerrainStampBrush : public TerrainBrush {
 public:
  // World units one stamp adds at full strength and opacity.
  float Height = 0;

  void BeginPaint() override;
  void EndPaint() override;
  // Only the first call of a stroke paints.
  void Paint(const VornEngine::Vector3& position, float value, float opacity) override;
  float ClampValue(float value) const override;

 private:
  bool m_allowPaint = false;
};

}  // namespace Arbelt::QvTerrain
