#pragma once
// Turns each face's texture about its UV centre by the pivot's turn about its forward axis, clockwise, the other
// way where the tangent flips.

#include "mesh/PKTextureTool.h"

namespace Arbelt::PlykitIntegration {

class PKTextureRotateTool : public PKTextureTool {
 public:
  using PKTextureTool::Drag;
  void Drag(VornEngine::Vector3 position, VornEngine::Quaternion rotation, VornEngine::Vector3 scale) override;
};

}  // namespace Arbelt::PlykitIntegration
