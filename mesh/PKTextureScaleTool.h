#pragma once
// Scales each face's texture about its UV centre inversely to the pivot's scale: a larger handle shows the
// texture larger.

#include "mesh/PKTextureTool.h"

namespace Arbelt::PlykitIntegration {

class PKTextureScaleTool : public PKTextureTool {
 public:
  using PKTextureTool::Drag;
  void Drag(VornEngine::Vector3 position, VornEngine::Quaternion rotation, VornEngine::Vector3 scale) override;
};

}  // namespace Arbelt::PlykitIntegration
