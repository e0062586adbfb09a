#pragma once
// Where a renderer's motion vectors come from. Stored only: nothing draws motion vectors.

namespace VornEngine {

enum class MotionVectorGenerationMode {
  Camera = 0,         // from the camera's movement alone
  Object = 1,         // from the object's movement too
  ForceNoMotion = 2,  // none
};

}  // namespace VornEngine
