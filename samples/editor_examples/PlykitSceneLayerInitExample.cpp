/*
 * Builds an inactive-by-design template for the overlay: a root rectangle with the modelling
 * toolbar as its child, fixed to the top right corner.
 */
#include "samples/editor_examples/PlykitSceneLayerInitExample.h"

#include "modelling_tool/ui/PlykitToolbarTemplate.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin::Samples {

VornEngine::UI::RectTransform* CreatePlykitToolsLayer() {
  // The toolbar's width is counted in toggles, so this number has to follow the toolbar's content.
  constexpr int kToggles = 6;
  constexpr float kMargin = 8;
  VornEngine::SceneObject* layer = VornEngine::SceneObject::CreateTemplate("PlykitTools");
  auto* rect = layer->AddComponent<VornEngine::UI::RectTransform>();
  VornEngine::SceneObject* toolbar = Arbelt::DeDudaziv::PlykitToolbarTemplate::Create();
  auto* toolbarRect = toolbar->GetComponent<VornEngine::UI::RectTransform>();
  toolbarRect->SetParent(rect, false);
  // The top right corner: the modelling window's own bar takes the top left one.
  using Edge = VornEngine::UI::RectTransform::Edge;
  constexpr float kSize = Arbelt::DeDudaziv::PlykitToolbarTemplate::kToggleSize;
  // The pivot is set before the insets, which place the rectangle by it. The toolbar then ends 8
  // units from the layer's right and top edges.
  toolbarRect->SetPivot({1.0f, 1.0f});
  toolbarRect->SetInsetAndSizeFromParentEdge(Edge::Right, kMargin, kSize * kToggles);
  toolbarRect->SetInsetAndSizeFromParentEdge(Edge::Top, kMargin, kSize);
  return rect;
}

}  // namespace Tavrin::Samples
