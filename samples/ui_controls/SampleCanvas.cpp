/*
 * Builds the camera, canvas and labels of a sample scene and gives list and tree controls their
 * place and colours. StyleDemoControl goes through PlaceDemoControl, and that through
 * PlaceTopLeft, so both kinds of control get the same inset and panel colour. They differ in where
 * the row template is found: through the scroll rect for a virtualizing control, through
 * ItemContainerTemplate for a simple one.
 */
#include "samples/ui_controls/SampleCanvas.h"

#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Tavrin::Samples {

VornEngine::UI::RectTransform* CreateSampleCanvas() {
  auto* camera = VornEngine::SceneObject::Create("Main Camera")->AddComponent<VornEngine::Camera>();
  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(VornEngine::Color(0.15f, 0.15f, 0.17f, 1.0f));
  VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  VornEngine::UI::UIFactory::CreateEventSystem();
  return canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
}

// With x and y of 20 and a size of 300 by 200, the left edge lies 20 in from the parent's, the top
// edge 20 down, and the part is 300 wide and 200 high.
void PlaceTopLeft(VornEngine::UI::RectTransform& part, float x, float y, VornEngine::Vector2 size) {
  using Edge = VornEngine::UI::RectTransform::Edge;
  part.SetPivot({0.0f, 1.0f});
  part.SetInsetAndSizeFromParentEdge(Edge::Left, x, size.x);
  part.SetInsetAndSizeFromParentEdge(Edge::Top, y, size.y);
}

Arbelt::UIControls::ItemControlTemplates::Options DemoControlOptions(VornEngine::Vector2 size) {
  Arbelt::UIControls::ItemControlTemplates::Options options;
  options.size = size;
  options.rowHeight = 28.0f;
  options.activate = false;
  return options;
}

// The control needs a rect, an Image and a child named "Viewport" with an Image of its own, all
// used without a test; the scroll rect may be absent.
void PlaceDemoControl(VornEngine::Component& control, VornEngine::Vector2 size) {
  PlaceTopLeft(*control.GetComponent<VornEngine::UI::RectTransform>(), 20.0f, 20.0f, size);
  control.GetComponent<VornEngine::UI::Image>()->SetColor(VornEngine::UI::UIPalette::kPanel);
  // The viewport's mask graphic would cover the panel; it only has to take the pointer.
  control.Transform()->Find("Viewport")->SceneObject()->GetComponent<VornEngine::UI::Image>()->SetColor(VornEngine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  if (auto* scroll = control.GetComponent<Arbelt::UIControls::VirtualizingScrollRect>()) {
    Arbelt::UIControls::ItemControlTemplates::ShowRowSelection(*scroll->ContainerTemplate());
  }
}

void StyleDemoControl(Arbelt::UIControls::ItemsControl& control, VornEngine::Vector2 size) {
  PlaceDemoControl(control, size);
  control.ItemContainerTemplate->AddComponent<VornEngine::UI::Image>()->SetColor(VornEngine::Color(1.0f, 1.0f, 1.0f, 0.05f));
  Arbelt::UIControls::ItemControlTemplates::ShowRowSelection(
      *control.ItemContainerTemplate->GetComponent<VornEngine::UI::RectTransform>());
}

VornEngine::UI::Text* CreateLabel(VornEngine::UI::RectTransform& part, const std::string& text) {
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(&part, text);
  label->SetColor(VornEngine::UI::UIPalette::kLabel);
  return label;
}

}  // namespace Tavrin::Samples
