/*
 * Adapts the editor to touch devices with three extensions that reach it through resolved services
 * and leave it unchanged when a service is absent. One is applied to scene windows and gives them
 * touch input; the other two act at initialisation, on the interface scale and on the bars around
 * the windows. BuildMobileLayoutScene adds all three through the beforeEditor callback and
 * supplies the bar templates.
 */
#include "samples/editor_examples/MobileLayoutExamples.h"

#include <algorithm>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/ITouchInput.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Image.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/MobileSceneInput.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::IOC;

std::string MobileSceneExtensionExample::WindowTypeName() const { return Arbelt::DaRevadi::BuiltInWindowNames::Scene; }

// Touch support is checked before the window is looked at, so on a device without it the scene
// window keeps its input and its box selection.
void MobileSceneExtensionExample::Extend(Arbelt::QvCommon::RuntimeWindow& window) {
  auto* editor = IOC::Resolve<Arbelt::QvCommon::IQvE>();
  Arbelt::QvCommon::ITouchInput* touch = editor ? editor->TouchInput() : nullptr;
  if (!touch || !touch->IsTouchSupported()) return;
  // Resolved from the window's own container, not the global one, so the change lands on the scene
  // of the window being extended.
  auto* scene = window.IOCContainer().Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>();
  // The cast goes from the interface to the engine component behind it, which is needed to reach
  // the scene object. A null scene casts to null, so the one check below covers a missing scene as
  // well.
  auto* component = dynamic_cast<VornEngine::Component*>(scene);
  if (!component) return;
  component->SceneObject()->AddComponent<Arbelt::QvHandles::MobileSceneInput>();
  scene->SetIsBoxSelectionEnabled(false);
}

// The field itself keeps its value and only the setting is limited: 0 is applied as 0.5 and 4 as
// 3.
void SetUIScaleExample::OnInit() {
  EditorExtension::OnInit();
  auto* settings = IOC::Resolve<Arbelt::QvCommon::ISettingsComponent>();
  if (!settings) return;
  // The prefix first: the scale is then read from and kept under the example's own key.
  settings->SetSettingsKeyPrefix(kSettingsKeyPrefix);
  // A scale of zero or below would leave no interface to set it back from.
  settings->SetUIScale(std::clamp(m_uiScale, kMinScale, kMaxScale));
}

// Copies of the templates go to the window manager, so the templates themselves are not placed in
// the layout.
void TopAndBottomBarInitExample::OnInit() {
  EditorExtension::OnInit();
  if (!m_bottomBar) return;
  auto* wm = IOC::Resolve<Arbelt::QvCommon::IWindowManager>();
  if (!wm) return;
  if (m_topBar) wm->SetTopBar(VornEngine::Object::Instantiate(m_topBar.Get()));
  wm->SetBottomBar(VornEngine::Object::Instantiate(m_bottomBar.Get()));
}

void RegisterMobileLayoutExamples() {
  using Arbelt::QvCommon::EditorExtension;
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Examples.Scene2";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.MobileLayoutExamples");
  module.Component<MobileSceneExtensionExample, Arbelt::DaRevadi::RuntimeWindowExtension>(kNamespace,
                                                                                         "MobileSceneExtensionExample");
  module.Component<SetUIScaleExample, EditorExtension>(kNamespace, "SetUIScaleExample")
      .Field("m_uiScale", &SetUIScaleExample::m_uiScale);
  module.Component<TopAndBottomBarInitExample, EditorExtension>(kNamespace, "TopAndBottomBarInitExample")
      .Field("m_topBar", &TopAndBottomBarInitExample::m_topBar)
      .Field("m_bottomBar", &TopAndBottomBarInitExample::m_bottomBar);
}

namespace {

// Returns the rect rather than the object because the bar fields refer to a RectTransform.
VornEngine::UI::RectTransform* Bar(const char* name, float height) {
  VornEngine::SceneObject* bar = VornEngine::SceneObject::CreateTemplate(name);
  auto* rect = bar->AddComponent<VornEngine::UI::RectTransform>();
  rect->SetSizeDelta({0, height});
  bar->AddComponent<VornEngine::UI::Image>()->SetColor(VornEngine::Color(0.16f, 0.16f, 0.18f, 1.0f));
  return rect;
}

}  // namespace

void BuildMobileLayoutScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    examples.AddComponent<MobileSceneExtensionExample>();
    // Left at its default of 3, which is also kMaxScale, so this scene asks for the largest scale
    // allowed.
    examples.AddComponent<SetUIScaleExample>();
    auto* bars = examples.AddComponent<TopAndBottomBarInitExample>();
    bars->m_topBar = Bar("MobileTopBar", 48);
    bars->m_bottomBar = Bar("MobileBottomBar", 48);
  };
  BuildEditorExampleScene(options);
}

}  // namespace Tavrin::Samples
