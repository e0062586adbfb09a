#pragma once
// The point a sprite renderer is sorted by. Stored only.

namespace VornEngine {

enum class SpriteSortPoint {
  Center = 0,
  Pivot = 1,
};

}  // namespace VornEngine
