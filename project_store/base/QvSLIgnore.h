#pragma once
// Marks a scene root the project store neither saves with the scene nor clears with it.

#include "platform/engine/Behaviour.h"

namespace Arbelt::QvSL {

class QvSLIgnore : public VornEngine::ScriptBehaviour {};

}  // namespace Arbelt::QvSL
