/*
 * Builds sample layouts for the runtime editor and the scenes that show them. Each layout is an
 * extension component: its hooks set the appearance, may replace the Scene window's content, drop
 * the tools panel, and return a tree of LayoutInfo nodes whose leaves are windows. The window
 * arguments written into the four-scene layout are read back by a second extension, which turns
 * each window's camera to its axis. The scene builders attach these components in the beforeEditor
 * callback of the scene options, and the registration function makes the same classes known to the
 * reflection registry by name.
 */
#include "samples/editor_examples/LayoutExamples.h"

#include <memory>

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/WindowDescriptor.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "ui_controls/LayoutInfo.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::BuiltInWindowNames;
using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;
using Arbelt::UIControls::LayoutInfo;

namespace {

// A leaf of the window type, its tab header shown or not.
std::shared_ptr<LayoutInfo> Leaf(IWindowManager& wm, const std::string& type, bool header, const std::string& args = "") {
  // Empty args select the one-argument overload, so the window is created without arguments rather
  // than with an empty string.
  std::shared_ptr<LayoutInfo> leaf = args.empty() ? wm.CreateLayoutInfo(type) : wm.CreateLayoutInfo(type, args);
  if (leaf) leaf->IsHeaderVisible = header;
  return leaf;
}

// Used by every layout here from OnBeforeBuildLayout.
void NoToolsPanel(IWindowManager& wm) { wm.OverrideTools(nullptr); }

// The editor's UI drawn with the scene rather than on a layer of its own, and the chrome as given.
void SetAppearance(bool mainMenu, bool footer, bool uiBackground) {
  // A static setting, changed even when no appearance service is registered; the three switches
  // below need that service.
  Arbelt::QvCommon::RenderPipelineInfo::UseForegroundLayerForUI = false;
  if (auto* appearance = IOC::Resolve<Arbelt::QvCommon::IQvEAppearance>()) {
    appearance->SetIsMainMenuActive(mainMenu);
    appearance->SetIsFooterActive(footer);
    appearance->SetIsUIBackgroundActive(uiBackground);
  }
}

// Scene windows from the scene's own content.
void OverrideSceneWindow(IWindowManager& wm, VornEngine::SceneObject* content, int maxWindows) {
  // Without content nothing is overridden, so an unassigned m_sceneWindow keeps the registered
  // Scene window.
  if (!content) return;
  auto descriptor = std::make_shared<Arbelt::QvCommon::WindowDescriptor>();
  descriptor->ContentPrefab = content;
  descriptor->MaxWindows = maxWindows;
  wm.OverrideWindow(BuiltInWindowNames::Scene, descriptor);
}

}  // namespace

// ---- Three columns and no layout ----

void ThreeColumsLayoutExample::OnBeforeBuildLayout(IWindowManager& wm) { NoToolsPanel(wm); }

// Builds nested two-way splits: the inspector takes 0.333 of the width, and the remaining 0.667 is
// halved between scene and hierarchy, 0.667 * 0.5 = 0.333 each. Changing the outer ratio alone
// therefore makes the columns uneven.
ThreeColumsLayoutExample::Layout ThreeColumsLayoutExample::GetLayoutInfo(IWindowManager& wm) {
  std::shared_ptr<LayoutInfo> inspector = Leaf(wm, BuiltInWindowNames::Inspector, true);
  std::shared_ptr<LayoutInfo> scene = Leaf(wm, BuiltInWindowNames::Scene, true);
  std::shared_ptr<LayoutInfo> hierarchy = Leaf(wm, BuiltInWindowNames::Hierarchy, true);
  return LayoutInfo::Horizontal(inspector, LayoutInfo::Horizontal(scene, hierarchy, 0.5f), 0.33333334f);
}

void NullLayoutExample::OnBeforeBuildLayout(IWindowManager& wm) {
  LayoutExtension::OnBeforeBuildLayout(wm);
  NoToolsPanel(wm);
}

// ---- Four scenes ----

void MultipleScenesLayoutExample::OnInit() {
  LayoutExtension::OnInit();
  // A name of its own keeps this layout's saved state apart from layouts stored under other names.
  SetPersistentLayoutName("Arbelt.DaRevadi.Examples.Scene4.MultipleScenesLayoutExample");
  SetPersistentLayout(true);
  SetAppearance(false, false, false);
}

void MultipleScenesLayoutExample::OnRegisterWindows(IWindowManager& wm) {
  // The limit equals the four scene leaves made in GetLayoutInfo; a layout with more scene windows
  // needs a higher one.
  OverrideSceneWindow(wm, m_sceneWindow.Get(), 4);
}

void MultipleScenesLayoutExample::OnBeforeBuildLayout(IWindowManager& wm) { NoToolsPanel(wm); }

// Halves the area twice, so each window gets 0.5 * 0.5 = 0.25 of it. The argument given to each
// leaf is the text ScenesSetupExample::Extend compares to choose a camera, so both sides must use
// the SceneArgsExample constants.
MultipleScenesLayoutExample::Layout MultipleScenesLayoutExample::GetLayoutInfo(IWindowManager& wm) {
  const auto scene = [&wm](const char* args) { return Leaf(wm, BuiltInWindowNames::Scene, false, args); };
  std::shared_ptr<LayoutInfo> threeD = scene(SceneArgsExample::ThreeD);
  std::shared_ptr<LayoutInfo> yz = scene(SceneArgsExample::YZ);
  std::shared_ptr<LayoutInfo> xy = scene(SceneArgsExample::XY);
  std::shared_ptr<LayoutInfo> xz = scene(SceneArgsExample::XZ);
  return LayoutInfo::Vertical(LayoutInfo::Horizontal(threeD, yz, 0.5f), LayoutInfo::Horizontal(xy, xz, 0.5f), 0.5f);
}

// Ties the extension to the same window type that MultipleScenesLayoutExample creates its leaves
// with.
std::string ScenesSetupExample::WindowTypeName() const { return BuiltInWindowNames::Scene; }

void ScenesSetupExample::Extend(Arbelt::QvCommon::RuntimeWindow& window) {
  // A window without arguments reads as "", which matches none of the names below: it becomes
  // orthographic but its camera is not moved.
  const std::string args = window.Args.value_or("");
  if (args == SceneArgsExample::ThreeD) return;
  // Resolved from the window's own container, not the global IOC, so each of the four windows
  // configures its own scene component.
  auto* scene = window.IOCContainer().Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>();
  if (!scene) return;
  // The pivot at the origin puts every camera position below on an axis through it.
  scene->SetPivot({0, 0, 0});
  scene->SetIsOrthographic(true);
  scene->SetIsSceneGizmoEnabled(false);
  // With rotation and free movement off, the user cannot turn the view away from its axis.
  scene->SetCanRotate(false);
  scene->SetCanFreeMove(false);
  scene->SetChangeOrthographicSizeOnly(true);
  scene->SetOrthographicSize(5);
  // Each view moves the camera 100 units along the one axis its name leaves out: "XY" goes to z =
  // -100, "XZ" to y = 100 (from above), "YZ" to x = -100.
  if (args == SceneArgsExample::XY) {
    scene->SetCameraPosition({0, 0, -100});
  } else if (args == SceneArgsExample::XZ) {
    scene->SetCameraPosition({0, 100, 0});
  } else if (args == SceneArgsExample::YZ) {
    scene->SetCameraPosition({-100, 0, 0});
  }
  // Moving the camera fits the orthographic size to its distance; these views keep theirs.
  scene->SetOrthographicSize(5);
}

// ---- Minimal layouts ----

template <const MinimalLayoutSettings& S>
void MinimalLayout<S>::OnInit() {
  LayoutExtension::OnInit();
  // S is a compile-time constant, so each instantiation has fixed behaviour:
  // kMinimalLayoutWithMenu calls SetAppearance(true, false, true), while kOnlySceneLayout leaves
  // the appearance as it finds it. The footer is off whenever the switches apply.
  if (S.switches) SetAppearance(S.mainMenu, false, S.uiBackground);
}

template <const MinimalLayoutSettings& S>
void MinimalLayout<S>::OnRegisterWindows(IWindowManager& wm) {
  // One window at most, as GetLayoutInfo places a single scene leaf.
  if (S.sceneTemplate) OverrideSceneWindow(wm, m_sceneWindow.Get(), 1);
}

template <const MinimalLayoutSettings& S>
void MinimalLayout<S>::OnBeforeBuildLayout(IWindowManager& wm) {
  NoToolsPanel(wm);
}

template <const MinimalLayoutSettings& S>
typename MinimalLayout<S>::Layout MinimalLayout<S>::GetLayoutInfo(IWindowManager& wm) {
  // Without a console the scene leaf is itself the whole layout, with no split node around it.
  // With one, the scene gets 0.75 of the width and the console the remaining 0.25, and only the
  // console shows its tab header.
  std::shared_ptr<LayoutInfo> scene = Leaf(wm, BuiltInWindowNames::Scene, false);
  if (!S.console) return scene;
  return LayoutInfo::Horizontal(scene, Leaf(wm, BuiltInWindowNames::Console, true), 0.75f);
}

// The member bodies are defined in this .cpp, so other translation units can link only against the
// instantiations listed here. A new settings constant needs a line of its own.
template class MinimalLayout<kMinimalLayout>;
template class MinimalLayout<kMinimalLayoutWithConsole>;
template class MinimalLayout<kMinimalLayoutWithMenuAndConsole>;
template class MinimalLayout<kMinimalLayoutWithMenu>;
template class MinimalLayout<kOnlySceneLayout>;

// ---- Registration and scenes ----

namespace {

// Registers a minimal layout together with its m_sceneWindow field, under the namespace the
// variants share.
template <class Minimal>
void RegisterMinimal(Reflection::ModuleBuilder& module, const char* name) {
  module.Component<Minimal, Arbelt::DaRevadi::LayoutExtension>("Arbelt.DaRevadi.Examples.Scene1", name)
      .Field("m_sceneWindow", &Minimal::m_sceneWindow);
}

// The scene's own Scene window: the shell's, given as a template of the scene's, as an application would give its
// own.
VornEngine::SceneObject* SceneWindowTemplate() { return Arbelt::DaRevadi::EditorShellTemplates::CreateSceneContent(); }

// Builds an editor scene around one layout extension. The callback adds the component, and the
// requires test compiles the template assignment only for extensions that have an m_sceneWindow;
// for NullLayoutExample, which has none, that statement is discarded.
template <class Extension>
void BuildWith() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    auto* extension = examples.AddComponent<Extension>();
    if constexpr (requires { extension->m_sceneWindow; }) extension->m_sceneWindow = SceneWindowTemplate();
  };
  BuildEditorExampleScene(options);
}

}  // namespace

// The strings are the registered identities and do not follow a C++ rename by themselves.
// ScenesSetupExample is registered with RuntimeWindowExtension as its base, unlike the layouts,
// which use LayoutExtension.
void RegisterLayoutExamples() {
  using Arbelt::DaRevadi::LayoutExtension;
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.LayoutExamples");
  module.Component<ThreeColumsLayoutExample, LayoutExtension>("Arbelt.DaRevadi.Examples.Scene5",
                                                              "ThreeColumsLayoutExample");
  module.Component<NullLayoutExample, LayoutExtension>("Arbelt.DaRevadi.Examples.Scene8", "NullLayoutExample");
  module.Component<MultipleScenesLayoutExample, LayoutExtension>("Arbelt.DaRevadi.Examples.Scene4",
                                                                 "MultipleScenesLayoutExample")
      .Field("m_sceneWindow", &MultipleScenesLayoutExample::m_sceneWindow);
  module.Component<ScenesSetupExample, Arbelt::DaRevadi::RuntimeWindowExtension>("Arbelt.DaRevadi.Examples.Scene4",
                                                                                 "ScenesSetupExample");
  RegisterMinimal<MinimalLayoutExample>(module, "MinimalLayoutExample");
  RegisterMinimal<MinimalLayoutWithConsoleExample>(module, "MinimalLayoutWithConsoleExample");
  RegisterMinimal<MinimalLayoutWithMenuAndConsoleExample>(module, "MinimalLayoutWithMenuAndConsoleExample");
  RegisterMinimal<MinimalLayoutWithMenuExample>(module, "MinimalLayoutWithMenuExample");
  module.Component<OnlySceneLayoutExample, LayoutExtension>("Arbelt.DaRevadi.Examples.Scene1",
                                                            "OnlySceneLayoutExample");
}

// Does not use BuildWith because two components work together: the layout opens the four windows
// and ScenesSetupExample aims their cameras. With the layout alone, no window would be given its
// axis view.
void BuildMultipleScenesScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    examples.AddComponent<MultipleScenesLayoutExample>()->m_sceneWindow = SceneWindowTemplate();
    examples.AddComponent<ScenesSetupExample>();
  };
  BuildEditorExampleScene(options);
}

void BuildNullLayoutScene() { BuildWith<NullLayoutExample>(); }
void BuildMinimalLayoutScene() { BuildWith<MinimalLayoutExample>(); }
void BuildMinimalLayoutWithConsoleScene() { BuildWith<MinimalLayoutWithConsoleExample>(); }
void BuildMinimalLayoutWithMenuAndConsoleScene() { BuildWith<MinimalLayoutWithMenuAndConsoleExample>(); }
void BuildMinimalLayoutWithMenuScene() { BuildWith<MinimalLayoutWithMenuExample>(); }
void BuildOnlySceneLayoutScene() { BuildWith<OnlySceneLayoutExample>(); }

}  // namespace Tavrin::Samples
