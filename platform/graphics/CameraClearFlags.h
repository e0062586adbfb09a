#pragma once
// What a camera clears before it draws. The numbers are stored with scenes.

namespace VornEngine {

enum class CameraClearFlags {
  Skybox = 1,      // colour and depth, then the sky (or the background colour without one)
  SolidColor = 2,  // the background colour and depth
  Depth = 3,       // depth only
  Nothing = 4,
};

}  // namespace VornEngine
