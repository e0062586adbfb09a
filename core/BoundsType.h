#pragma once

#include <cstdint>

namespace Arbelt::QvCommon {

// How an editable object's bounds are taken.
enum class BoundsType : std::int32_t {
  Any = 0,
  Mesh = 1,
  SkinnedMesh = 2,
  Custom = 3,
  None = 4,
  Sprite = 5,
  RectTransform = 6,
};

}  // namespace Arbelt::QvCommon
