#pragma once
// Builds the 2D UV view as its code expects it, on a canvas of the screen: the panel, the 512 × 512 view image
// centred on the panel (its local origin the panel's centre), the content transform under it with the texture
// preview over the unit square and the view component as its child, the raw image showing what the view camera
// draws, the resize handle anchored at the image's lower-left corner, the show/hide button, and the details modal
// with the texture drop-down and its two fixed options (no texture, the first textured material). The view camera
// renders only what the view draws, when the view repaints.

#include "mesh/CustomUVEditor.h"

namespace Arbelt::PlykitIntegration {

class CustomUVEditorBuilder {
 public:
  // fullUI, minUI and sceneGizmo are the screen's objects that ShowUI and HideUI switch; any may be null.
  static CustomUVEditor* Build(VornEngine::UI::Canvas& canvas, VornEngine::SceneObject* fullUI,
                               VornEngine::SceneObject* minUI, VornEngine::SceneObject* sceneGizmo);
  // The sprites "visible" and "invisible" of the show/hide button, made by code; part of the start-up.
  static void RegisterSprites();
};

}  // namespace Arbelt::PlykitIntegration
