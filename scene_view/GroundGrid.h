#pragma once
// The scene window's ground grid as the screens place it: half-unit cells with a major line every unit, 80 lines
// each way (20 units from the origin, well past where a starting view looks), drawn as one line mesh twice: the
// minor material every cell, the major one only every major step.

#include "platform/engine/SceneObject.h"
#include "scene_view/SceneGrid.h"

namespace Arbelt::QvCommon {

class GroundGrid {
 public:
  static constexpr float kCellSize = 0.5f;
  static constexpr int kLines = 80;

  // A child "Grid" of parent at the given height, its lines in a child "Lines".
  static SceneGrid* Create(VornEngine::SceneObject& parent, float floor);
};

}  // namespace Arbelt::QvCommon
