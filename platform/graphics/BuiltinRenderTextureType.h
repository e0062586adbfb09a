#pragma once
// Targets a command buffer names without holding them.

namespace VornEngine {

enum class BuiltinRenderTextureType {
  None = 0,           // the identifier names a temporary id or a texture instead
  CurrentActive = 1,  // whatever is bound when the command runs
  CameraTarget = 2,   // the camera's target (or the screen)
  Depth = 3,          // the camera's depth texture: the depth of its target
};

}  // namespace VornEngine
