#pragma once
// Where sounds are heard from, kept as data: nothing is played.

#include "platform/engine/Behaviour.h"

namespace VornEngine {

class AudioListener : public Behaviour {
 public:
  AudioListener() = default;
};

}  // namespace VornEngine
