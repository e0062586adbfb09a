#pragma once
// The wire overlay of one mesh; found and removed by the duplicate handler so that a copy never shares its source's
// overlay.

#include "platform/engine/Behaviour.h"

namespace Arbelt::DeDudaziv {

class WireframeMesh : public VornEngine::ScriptBehaviour {};

}  // namespace Arbelt::DeDudaziv
