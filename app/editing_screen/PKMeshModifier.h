#pragma once
// Marks a modelled object; a hidden one is left out of box selections.

#include "platform/engine/Behaviour.h"

namespace Tavrin {

class PKMeshModifier : public VornEngine::ScriptBehaviour {
 public:
  bool visible = true;
};

}  // namespace Tavrin
