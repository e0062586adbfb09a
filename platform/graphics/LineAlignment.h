#pragma once
// Which way a line renderer's line faces. Stored only: lines are not drawn.

namespace VornEngine {

enum class LineAlignment {
  View = 0,
  TransformZ = 1,
};

}  // namespace VornEngine
