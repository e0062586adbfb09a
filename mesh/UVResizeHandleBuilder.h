#pragma once
// Builds the UV resize handle as the code expects it: its object anchored at the lower-left corner of the view
// image (the handle frame's origin), SelfRect centred on the handle's rectangle, the eight grips on its corners and
// sides, the rotation grip on a stem above the top side, and the four outline lines. Grips and lines take no UI hits.

#include "mesh/UVResizeHandle.h"

namespace Arbelt::PlykitIntegration {

class UVResizeHandleBuilder {
 public:
  // uvRawImage: the view image (its origin the centre of the 512 × 512 panel); content: the view's content
  // transform.
  static UVResizeHandle* Build(VornEngine::UI::RectTransform& uvRawImage, VornEngine::UI::Canvas& uvCanvas,
                               VornEngine::Transform& content);
};

}  // namespace Arbelt::PlykitIntegration
