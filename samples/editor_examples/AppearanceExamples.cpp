#include "samples/editor_examples/AppearanceExamples.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/ISettingsComponent.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/Region.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;
using Arbelt::UIControls::LayoutInfo;

namespace {

IWindowManager* WindowManager() { return IOC::Resolve<IWindowManager>(); }
Arbelt::QvCommon::ISettingsComponent* Settings() { return IOC::Resolve<Arbelt::QvCommon::ISettingsComponent>(); }

bool IsEditorOpened() {
  auto* editor = IOC::Resolve<Arbelt::QvCommon::IQvE>();
  return editor && editor->IsOpened();
}

// A new copy of the template, or none.
VornEngine::Transform* CopyOf(const VornEngine::Ref<VornEngine::Transform>& prefab) {
  return prefab ? VornEngine::Object::Instantiate(prefab.Get()) : nullptr;
}

void OverrideLayout() {
  if (IWindowManager* wm = WindowManager())
    wm->OverrideDefaultLayout(&LayoutOverrideExample::DefaultLayout, Arbelt::DaRevadi::BuiltInWindowNames::Scene);
}

}  // namespace

// ---- The layout ----

IWindowManager::Layout LayoutOverrideExample::DefaultLayout(IWindowManager* wm) {
  using N = Arbelt::DaRevadi::BuiltInWindowNames;
  const auto leaf = [wm](const std::string& type) -> IWindowManager::Layout {
    std::shared_ptr<Arbelt::QvCommon::WindowDescriptor> descriptor;
    VornEngine::Transform* content = wm->CreateWindow(type, descriptor);
    return content && descriptor ? wm->CreateLayoutInfo(content, *descriptor) : nullptr;
  };
  IWindowManager::Layout scene = leaf(N::Scene);
  IWindowManager::Layout game = leaf(N::Game);
  IWindowManager::Layout inspector = leaf(N::Inspector);
  IWindowManager::Layout hierarchy = leaf(N::Hierarchy);
  return LayoutInfo::Horizontal(LayoutInfo::Group({scene, game}), LayoutInfo::Vertical(inspector, hierarchy, 0.5f),
                                0.75f);
}

void LayoutOverrideExample::OnEditorCreated(VornEngine::Object*) { OverrideLayout(); }

void LayoutOverrideExample::OnEditorExist() {
  OverrideLayout();
  if (IWindowManager* wm = WindowManager(); wm && IsEditorOpened())
    wm->SetLayout(&LayoutOverrideExample::DefaultLayout, Arbelt::DaRevadi::BuiltInWindowNames::Scene);
}

// ---- Theme and scale ----

void SetThemeExample::OnEditorExist() {
  EditorOverride::OnEditorExist();
  if (auto* settings = Settings()) settings->SetSelectedTheme(Theme.Get());
}

void UIScaleOverrideExample::OnEditorExist() {
  if (auto* settings = Settings()) settings->SetUIScale(Scale);
}

// ---- Window size ----

void SetWindowSizeExample::OnEditorExist() {
  EditorExtension::OnEditorExist();
  m_wm = WindowManager();
  if (m_wm) m_windowCreated = m_wm->WindowCreated().Subscribe([this](VornEngine::Transform* c) { OnWindowCreated(c); });
}

void SetWindowSizeExample::OnEditorClosed() {
  EditorExtension::OnEditorClosed();
  Unsubscribe();
}

void SetWindowSizeExample::OnDestroy() {
  EditorExtension::OnDestroy();
  Unsubscribe();
}

void SetWindowSizeExample::Unsubscribe() {
  m_windowCreated.Reset();
  m_wm = nullptr;
}

void SetWindowSizeExample::OnWindowCreated(VornEngine::Transform* content) {
  Arbelt::UIControls::Region* region = content ? Arbelt::UIControls::Region::FindRegion(content) : nullptr;
  if (!region) {
    // A window placed nowhere yet (a tab made for a layout still being built) has no region to size.
    VornEngine::Debug::LogWarning("SetWindowSizeExample: the new window is in no region");
    return;
  }
  region->SetMinHeight(300);
  region->SetMinWidth(300);
  auto* rect = region->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  rect->SetSizeWithCurrentAnchors(VornEngine::UI::RectTransform::Axis::Horizontal, 400);
  rect->SetSizeWithCurrentAnchors(VornEngine::UI::RectTransform::Axis::Vertical, 400);
}

// ---- Bars and tools ----

void ToolbarsOverrideExample::OnEditorExist() {
  IWindowManager* wm = WindowManager();
  if (!wm || !IsEditorOpened()) return;
  wm->SetTopBar(CopyOf(m_topBarPrefab));
  wm->SetBottomBar(CopyOf(m_bottomBarPrefab));
  wm->SetLeftBar(CopyOf(m_leftBarPrefab));
  wm->SetRightBar(CopyOf(m_rightBarPrefab));
}

void ToolsPanelOverrideExample::OverrideTools() {
  if (IWindowManager* wm = WindowManager()) wm->OverrideTools(m_toolsPrefab.Get());
}

void ToolsPanelOverrideExample::OnEditorCreated(VornEngine::Object*) { OverrideTools(); }

void ToolsPanelOverrideExample::OnEditorExist() {
  OverrideTools();
  if (IWindowManager* wm = WindowManager(); wm && IsEditorOpened()) wm->SetTools(CopyOf(m_toolsPrefab));
}

// ---- Registration and scenes ----

void RegisterAppearanceExamples() {
  using Arbelt::QvCommon::EditorExtension;
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Demo";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.AppearanceExamples");
  module.Component<LayoutOverrideExample, EditorExtension>(kNamespace, "LayoutOverrideExample");
  module.Component<SetThemeExample, Arbelt::DaRevadi::EditorOverride>(kNamespace, "SetThemeExample")
      .Field("Theme", &SetThemeExample::Theme);
  module.Component<UIScaleOverrideExample, EditorExtension>(kNamespace, "UIScaleOverrideExample")
      .Field("Scale", &UIScaleOverrideExample::Scale);
  module.Component<SetWindowSizeExample, EditorExtension>(kNamespace, "SetWindowSizeExample");
  module.Component<ToolbarsOverrideExample, EditorExtension>(kNamespace, "ToolbarsOverrideExample")
      .Field("m_topBarPrefab", &ToolbarsOverrideExample::m_topBarPrefab)
      .Field("m_bottomBarPrefab", &ToolbarsOverrideExample::m_bottomBarPrefab)
      .Field("m_leftBarPrefab", &ToolbarsOverrideExample::m_leftBarPrefab)
      .Field("m_rightBarPrefab", &ToolbarsOverrideExample::m_rightBarPrefab);
  module.Component<ToolsPanelOverrideExample, EditorExtension>(kNamespace, "ToolsPanelOverrideExample")
      .Field("m_toolsPrefab", &ToolsPanelOverrideExample::m_toolsPrefab);
}

namespace {

// A bar template: a strip of one colour, a row high or wide.
VornEngine::Transform* BarTemplate(const char* name, VornEngine::Vector2 size, VornEngine::Color color) {
  VornEngine::SceneObject* bar = VornEngine::SceneObject::CreateTemplate(name);
  bar->AddComponent<VornEngine::UI::RectTransform>()->SetSizeDelta(size);
  bar->AddComponent<VornEngine::UI::Image>()->SetColor(color);
  return bar->Transform();
}

}  // namespace

void BuildLayoutOverrideScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  options.beforeEditor = [](VornEngine::SceneObject& examples) { examples.AddComponent<LayoutOverrideExample>(); };
  VornEngine::SceneObject& examples = BuildEditorExampleScene(options);
  examples.AddComponent<SetWindowSizeExample>();
}

void BuildAppearanceScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  VornEngine::SceneObject& examples = BuildEditorExampleScene(options);
  auto* theme = VornEngine::DataAsset::Create<Arbelt::DaRevadi::ThemeAsset>();
  theme->SetName("Example Theme");
  examples.AddComponent<SetThemeExample>()->Theme = theme;
  examples.AddComponent<UIScaleOverrideExample>();
  auto* bars = examples.AddComponent<ToolbarsOverrideExample>();
  const VornEngine::Color blue(0.2f, 0.35f, 0.55f, 1.0f);
  bars->m_topBarPrefab = BarTemplate("ExampleTopBar", {0, 24}, blue);
  bars->m_bottomBarPrefab = BarTemplate("ExampleBottomBar", {0, 24}, blue);
  bars->m_leftBarPrefab = BarTemplate("ExampleLeftBar", {24, 0}, blue);
  bars->m_rightBarPrefab = BarTemplate("ExampleRightBar", {24, 0}, blue);
  auto* tools = VornEngine::SceneObject::CreateTemplate("ExampleTools");
  tools->AddComponent<VornEngine::UI::RectTransform>();
  examples.AddComponent<ToolsPanelOverrideExample>()->m_toolsPrefab = tools->Transform();
}

}  // namespace Tavrin::Samples
