#pragma once
// The modelling example's scene-window add-on: an overlay of modelling-tool controls laid over every Scene window.

#include "editor_shell/CreateSceneLayer.h"

namespace Tavrin::Samples {

// The overlay is the shell's scene layer (its template is registered as "m_plykitTools"): a copy over each Scene
// window's view, stretched; none without a template.
class PlykitSceneLayerInitExample final : public Arbelt::DaRevadi::CreateSceneLayer {};

// The overlay template: the modelling toolbar at its own size in the layer's top right corner.
VornEngine::UI::RectTransform* CreatePlykitToolsLayer();

}  // namespace Tavrin::Samples
