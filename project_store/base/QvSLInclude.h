#pragma once
// Marks a scene root the project store saves and clears while it saves marked objects only.

#include "platform/engine/Behaviour.h"

namespace Arbelt::QvSL {

class QvSLInclude : public VornEngine::ScriptBehaviour {};

}  // namespace Arbelt::QvSL
