#pragma once
// When an animator would step; stored only, nothing animates. The numbers are stored with scenes.

namespace VornEngine {

enum class AnimatorUpdateMode {
  Normal = 0,
  AnimatePhysics = 1,
  UnscaledTime = 2,
};

}  // namespace VornEngine
