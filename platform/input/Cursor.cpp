#include "platform/input/Cursor.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/graphics/Texture2D.h"
#include "platform/input/InputSystem.h"

namespace VornEngine {

namespace {

// A hot spot outside the image would point where nothing of the cursor is drawn; one that is no number points at
// the corner.
float IntoImage(float value, int size) {
  return std::isfinite(value) ? std::clamp(value, 0.0f, static_cast<float>(size - 1)) : 0.0f;
}

}  // namespace

// ---- Choosing ----

void Cursor::SetCursor(Texture2D* texture, Vector2 hotspot, CursorMode mode) {
  CursorState state;
  state.mode = mode;
  if (texture) {
    if (!texture->IsReadable()) {
      throw ArgumentException("The cursor image '" + texture->Name() +
                                  "' is not readable; a cursor needs a texture whose pixels can be read.",
                              "texture");
    }
    state.texture = texture;
    state.hotspot = {IntoImage(hotspot.x, texture->Width()), IntoImage(hotspot.y, texture->Height())};
  }
  InputSystem::Current().SetCursor(state);
}

// ---- Reading ----

const CursorState& Cursor::Current() { return InputSystem::Current().CursorChoice(); }

}  // namespace VornEngine
