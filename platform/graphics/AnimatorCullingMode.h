#pragma once
// What an animator would skip while unseen; stored only, nothing animates. The numbers are stored with scenes.

namespace VornEngine {

enum class AnimatorCullingMode {
  AlwaysAnimate = 0,
  CullUpdateTransforms = 1,
  CullCompletely = 2,
};

}  // namespace VornEngine
