#pragma once
// Marks a modelled object: a hidden one is left out of box selections, and its mirror flags show mirrored copies
// that the mesh's bake turns into geometry.

#include "platform/engine/Behaviour.h"

namespace Tavrin {

class PKMeshModifier : public VornEngine::ScriptBehaviour {
 public:
  bool visible = true;
  bool MirrorX = false;
  bool MirrorY = false;
  bool MirrorZ = false;
  // Set when any modifier's flags changed: every modifier rebuilds its mirror copies on its next step.
  static bool StateChanged;
};

}  // namespace Tavrin
