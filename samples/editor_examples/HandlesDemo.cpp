/*
 * Builds the demo scene and equips its windows with a touch sensitivity control. The scene builder
 * is handed a callback that adds the extension to the examples object. When the extension is given
 * a window, it finds or adds the touch driver beside the scene component, lays out a slider with a
 * label, and joins slider and driver through a SensitivitySlider component.
 */
#include "samples/editor_examples/HandlesDemo.h"

#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "samples/editor_examples/EditorEventScenes.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/MobileSceneInput.h"
#include "scene_view/SensitivitySlider.h"

namespace Tavrin::Samples {

namespace {

// Finger-sized: a thumb's width high, long enough to set a value with a drag.
constexpr float kSliderWidth = 280;
constexpr float kSliderHeight = 48;
constexpr float kMargin = 16;
constexpr float kLabelHeight = 28;

// Goes from the scene interface to its component to reach the owning object; a window whose scene
// does not resolve to a component gives null. An existing driver is reused, so the object does not
// end up with a second one.
Arbelt::QvHandles::MobileSceneInput* TouchDriverOf(Arbelt::QvCommon::RuntimeWindow& window) {
  auto* scene = dynamic_cast<VornEngine::Component*>(
      window.IOCContainer().Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>());
  if (scene == nullptr) return nullptr;
  VornEngine::SceneObject* owner = scene->SceneObject();
  auto* driver = owner->GetComponent<Arbelt::QvHandles::MobileSceneInput>();
  return driver ? driver : owner->AddComponent<Arbelt::QvHandles::MobileSceneInput>();
}

}  // namespace

void SensitivityDemoExtension::Extend(Arbelt::QvCommon::RuntimeWindow& window) {
  VornEngine::UI::RectTransform* view = window.ViewRoot();
  Arbelt::QvHandles::MobileSceneInput* driver = TouchDriverOf(window);
  if (view == nullptr || driver == nullptr) return;
  using Edge = VornEngine::UI::RectTransform::Edge;
  VornEngine::UI::Slider* slider = VornEngine::UI::UIFactory::CreateSlider(view);
  slider->SceneObject()->SetName("Sensitivity");
  auto* rect = static_cast<VornEngine::UI::RectTransform*>(slider->Transform());
  rect->SetInsetAndSizeFromParentEdge(Edge::Right, kMargin, kSliderWidth);
  rect->SetInsetAndSizeFromParentEdge(Edge::Bottom, kMargin, kSliderHeight);
  slider->SetMinValue(kMinSensitivity);
  slider->SetMaxValue(kMaxSensitivity);
  // Starts at 1, inside the 0.1 to 3 range, as the factor for unchanged sensitivities.
  slider->SetValue(1);
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(view, "Sensitivity");
  auto* labelRect = static_cast<VornEngine::UI::RectTransform*>(label->Transform());
  labelRect->SetInsetAndSizeFromParentEdge(Edge::Right, kMargin, kSliderWidth);
  // The slider covers 16 to 64 from the bottom edge, so the label starts at 16 + 48 = 64 and ends
  // at 92, directly above it.
  labelRect->SetInsetAndSizeFromParentEdge(Edge::Bottom, kMargin + kSliderHeight, kLabelHeight);

  // The start values are taken as the component is made, so its references are set first.
  slider->SceneObject()->SetActive(false);
  auto* sensitivity = slider->SceneObject()->AddComponent<Arbelt::QvHandles::SensitivitySlider>();
  sensitivity->m_mobileInput = driver;
  sensitivity->m_sensitivity = slider;
  slider->SceneObject()->SetActive(true);
}

void BuildHandlesDemoScene() {
  EditorExampleOptions options;
  // DemoEditor is added first, in keeping with its rule of running before the demo's other
  // components.
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    examples.AddComponent<DemoEditor>();
    examples.AddComponent<SensitivityDemoExtension>();
  };
  BuildEditorExampleScene(options);
  CreateCube("Cube");
}

}  // namespace Tavrin::Samples
