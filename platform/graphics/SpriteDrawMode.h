#pragma once
// How a sprite renderer lays out its sprite. Stored only: the sprite is drawn as one quad.

namespace VornEngine {

enum class SpriteDrawMode {
  Simple = 0,
  Sliced = 1,
  Tiled = 2,
};

}  // namespace VornEngine
