#pragma once

#include "platform/engine/Vector3.h"

namespace Plykit {

// A signed coordinate axis, as the plane generator faces it.
enum class Axis { Right = 0, Left = 1, Up = 2, Down = 3, Forward = 4, Backward = 5 };

// The unit vector of the axis (+X, -X, +Y, -Y, +Z, -Z).
constexpr VornEngine::Vector3 AxisVector(Axis axis) {
  switch (axis) {
    case Axis::Right: return {1, 0, 0};
    case Axis::Left: return {-1, 0, 0};
    case Axis::Up: return {0, 1, 0};
    case Axis::Down: return {0, -1, 0};
    case Axis::Forward: return {0, 0, 1};
    case Axis::Backward: return {0, 0, -1};
  }
  return {0, 1, 0};
}

}  // namespace Plykit
