#pragma once
// The direction of a navigation move, from the arrows, WASD or a stick.

namespace VornEngine::UI {

enum class MoveDirection {
  Left = 0,
  Up = 1,
  Right = 2,
  Down = 3,
  None = 4,
};

}  // namespace VornEngine::UI
