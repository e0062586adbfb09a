#pragma once
// The nine values that place an automatic face's planar projection in UV space.

#include <string>

#include "platform/engine/Vector2.h"

namespace Plykit {

enum class Fill { Fit = 0, Tile = 1, Stretch = 2 };

enum class Anchor {
  UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight, None = 9
};

struct AutoUnwrapRecord {
  bool useWorldSpace = false;
  bool flipU = false;
  bool flipV = false;
  bool swapUV = false;
  Fill fill = Fill::Fit;
  VornEngine::Vector2 scale;
  VornEngine::Vector2 offset;
  float rotation = 0;
  Anchor anchor = Anchor::UpperLeft;

  // ---- Presets ----
  // Everything zero or false; what a bare face carries.
  static AutoUnwrapRecord Zero() { return {}; }
  // The projection as it is: what fresh faces carry.
  static AutoUnwrapRecord Tile();

  // ---- Comparison and text ----
  bool operator==(const AutoUnwrapRecord& other) const;
  std::string ToString() const;
};

}  // namespace Plykit
