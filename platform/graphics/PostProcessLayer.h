#pragma once
// Turns post-processing on for the camera on the same object while enabled. The effects' image passes do not run
// yet; what a camera would apply is recorded with its render.

#include "platform/engine/Behaviour.h"

namespace VornEngine {

class PostProcessLayer : public Behaviour {
 public:
  PostProcessLayer() = default;
};

}  // namespace VornEngine
