#include "samples/ui_controls/SampleCanvas.h"

#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"

namespace Tavrin::Samples {

VornEngine::UI::RectTransform* CreateSampleCanvas() {
  auto* camera = VornEngine::SceneObject::Create("Main Camera")->AddComponent<VornEngine::Camera>();
  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(VornEngine::Color(0.15f, 0.15f, 0.17f, 1.0f));
  VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  VornEngine::UI::UIFactory::CreateEventSystem();
  return canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
}

void PlaceTopLeft(VornEngine::UI::RectTransform& control, float x, float y) {
  control.SetAnchorMin({0.0f, 1.0f});
  control.SetAnchorMax({0.0f, 1.0f});
  control.SetPivot({0.0f, 1.0f});
  control.SetAnchoredPosition({x, -y});
}

}  // namespace Tavrin::Samples
