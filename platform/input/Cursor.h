#pragma once
// The mouse cursor of the running engine (InvalidOperationException when none runs). Without a window the choice
// is only recorded, so tests can read it back.

#include "platform/engine/Vector2.h"
#include "platform/input/CursorMode.h"
#include "platform/input/CursorState.h"

namespace VornEngine {

class Texture2D;

class Cursor {
 public:
  // ---- Choosing ----
  // The image with its hot spot in pixels from its top left, clamped into the image; none is the system arrow.
  // Auto lets the system draw the image; ForceSoftware hides the system's cursor and the UI draws the image above
  // its overlay canvases. A texture whose pixels cannot be read throws ArgumentException and changes nothing.
  static void SetCursor(Texture2D* texture, Vector2 hotspot, CursorMode mode);

  // ---- Reading ----
  // What was chosen last; the texture reads as none once it is destroyed.
  static const CursorState& Current();
};

}  // namespace VornEngine
