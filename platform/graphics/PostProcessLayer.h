#pragma once
// Turns post-processing on for the camera on the same object while enabled (see PostProcessPasses).

#include "platform/engine/Behaviour.h"

namespace VornEngine {

class PostProcessLayer : public Behaviour {
 public:
  PostProcessLayer() = default;
};

}  // namespace VornEngine
