#pragma once
// Marks a scene camera as one the game window shows. The game window reads the mark; the camera itself is unchanged.

#include "platform/engine/Behaviour.h"

namespace Arbelt::DaRevadi {

class GameViewCamera : public VornEngine::ScriptBehaviour {};

}  // namespace Arbelt::DaRevadi
