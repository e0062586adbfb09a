#pragma once
// How a line renderer lays its texture along the line. Stored only: lines are not drawn.

namespace VornEngine {

enum class LineTextureMode {
  Stretch = 0,
  Tile = 1,
  DistributePerSegment = 2,
  RepeatPerSegment = 3,
};

}  // namespace VornEngine
