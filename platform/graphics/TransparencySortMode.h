#pragma once
// How a camera would order transparent objects; stored only, the renderer keeps its own order. The numbers are
// stored with scenes.

namespace VornEngine {

enum class TransparencySortMode {
  Default = 0,
  Perspective = 1,
  Orthographic = 2,
  CustomAxis = 3,
};

}  // namespace VornEngine
