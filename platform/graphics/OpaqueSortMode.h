#pragma once
// How a camera would order opaque objects; stored only, the renderer keeps its own order. The numbers are stored
// with scenes.

namespace VornEngine {

enum class OpaqueSortMode {
  Default = 0,
  FrontToBack = 1,
  NoDistanceSort = 2,
};

}  // namespace VornEngine
