#pragma once
// The points in a camera's frame where attached command buffers run, in the order they come.

namespace VornEngine {

enum class CameraEvent {
  AfterImageEffectsOpaque,
  AfterForwardAlpha,
  BeforeImageEffects,
  AfterImageEffects,
};

}  // namespace VornEngine
