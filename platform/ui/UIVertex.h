#pragma once
// One corner of the triangles a UI graphic draws: position in the graphic's own space, colour, texture coordinate.

#include "platform/engine/Color32.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine::UI {

struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;
};

}  // namespace VornEngine::UI
