#pragma once
// The heights of one frame of an area lift: the area's samples that lie on the terrain, each lifted by the drag
// weighted by the brush alpha under it (none below the threshold). The brush spans the whole area, the samples off
// the terrain's edges included, so an area half off the terrain shows the brush's half that lies on it.

#include <array>
#include <vector>

#include "platform/graphics/Texture2D.h"

namespace Arbelt::QvTerrain {

struct AreaLiftBlock {
  // The samples on the terrain, row by row, as the lift began.
  std::vector<float> beginHeights;
  int width = 0;
  int height = 0;
  // The area's samples off the terrain: rows before, columns before, rows after, columns after.
  std::array<int, 4> paddings{};
};

// `lifted` becomes the block's heights raised by `dh` (heightmap units) under the brush; no brush lifts evenly.
void LiftAreaHeights(const AreaLiftBlock& block, float dh, const VornEngine::Texture2D* brush, float threshold,
                     std::vector<float>& lifted);

}  // namespace Arbelt::QvTerrain
