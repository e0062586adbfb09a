#pragma once
// The cursor the application asked for: what the system shows, and what the UI draws itself in software mode.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Texture2D.h"
#include "platform/input/CursorMode.h"

namespace VornEngine {

struct CursorState {
  Ref<Texture2D> texture;  // none: the system arrow
  Vector2 hotspot;         // pixels from the image's top left, inside the image
  CursorMode mode = CursorMode::Auto;
};

}  // namespace VornEngine
