#pragma once
// While an object carrying it exists, loading a scene adds the scene's objects instead of clearing the scene first.

#include "platform/engine/Behaviour.h"

namespace Arbelt::QvSL {

class QvSLAdditive : public VornEngine::ScriptBehaviour {};

}  // namespace Arbelt::QvSL
