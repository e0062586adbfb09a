#pragma once
// Slides the texture by the pivot's displacement in its own starting frame: right along the handle moves the
// texture the other way, by one UV unit per scene unit of an unscaled object, mirrored where the tangent flips.

#include "mesh/PKTextureTool.h"

namespace Arbelt::PlykitIntegration {

class PKTextureMoveTool : public PKTextureTool {
 public:
  using PKTextureTool::Drag;
  void Drag(VornEngine::Vector3 position, VornEngine::Quaternion rotation, VornEngine::Vector3 scale) override;

  // The length of (1, 1, 1): an unscaled object's world scale.
  static const float k_vector3Magnitude;
};

}  // namespace Arbelt::PlykitIntegration
