#pragma once
// Paint settings of the mesh on this object. With FixSeamsAutomatically every dab also spreads the texels it painted
// two texels out into texels no triangle covers, so that filtering at UV seams shows no background. Which texels a
// mesh covers is worked out once per mesh and texture size; ClearSeamCache forgets all of it.

#include "platform/engine/Behaviour.h"

namespace Painting {

class PaintableMesh : public VornEngine::Behaviour {
 public:
  bool FixSeamsAutomatically = true;

  static void ClearSeamCache();
};

}  // namespace Painting
