#include "samples/editor_examples/ContextMenuExamples.h"

#include <memory>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/WindowManager.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/ToolExampleObjects.h"
#include "ui_controls/LayoutInfo.h"
#include "view_models/HierarchyWindowTemplates.h"
#include "view_models/ProjectWindowTemplates.h"
#include "view_models/ViewModelBase.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::ViewModels::MenuItemViewModel;
using Arbelt::DaRevadi::ViewModels::MenuItemViewModelList;
using Arbelt::QvCommon::RuntimeWindow;

namespace {

// The entry both menus get. It holds its view model weakly: a menu kept after the window went does nothing.
template <class ViewModel>
std::shared_ptr<MenuItemViewModel> ExampleContextMenuEntry(ViewModel& viewModel) {
  auto entry = std::make_shared<MenuItemViewModel>();
  entry->Path = "My Context Menu Command";
  entry->SetCommand("My Command Args");
  const VornEngine::Ref<ViewModel> owner(&viewModel);
  entry->Action = [owner](const std::string& arg) {
    if (const ViewModel* live = owner.Get()) live->MenuCmd(arg);
  };
  entry->Validate = [owner](MenuItemViewModel::ValidationArgs& args) {
    if (const ViewModel* live = owner.Get()) live->ValidateMenuCmd(args);
  };
  return entry;
}

void ValidateSelection(bool hasSelection, MenuItemViewModel::ValidationArgs& args) {
  if (!hasSelection) args.IsValid = false;
}

void LogMenuCmd(const std::string& arg) { VornEngine::Debug::Log("My Context Menu Command with " + arg); }

}  // namespace

// ---- The view models ----

void HierarchyViewModelWithContextMenuExample::OnContextMenu(MenuItemViewModelList& menuItems) {
  HierarchyViewModel::OnContextMenu(menuItems);
  menuItems.clear();
  menuItems.push_back(ExampleContextMenuEntry(*this));
}

void HierarchyViewModelWithContextMenuExample::ValidateMenuCmd(MenuItemViewModel::ValidationArgs& args) const {
  ValidateSelection(HasSelectedItems(), args);
}

void HierarchyViewModelWithContextMenuExample::MenuCmd(const std::string& arg) const { LogMenuCmd(arg); }

void ProjectTreeViewModelWithContextMenuExample::OnContextMenu(MenuItemViewModelList& menuItems) {
  ProjectTreeViewModel::OnContextMenu(menuItems);
  menuItems.push_back(ExampleContextMenuEntry(*this));
}

void ProjectTreeViewModelWithContextMenuExample::ValidateMenuCmd(MenuItemViewModel::ValidationArgs& args) const {
  ValidateSelection(HasSelectedItems(), args);
}

void ProjectTreeViewModelWithContextMenuExample::MenuCmd(const std::string& arg) const { LogMenuCmd(arg); }

// ---- The window extensions ----

void ExtendHierarchyWindowExample::Extend(RuntimeWindow& window) {
  Arbelt::DaRevadi::ViewModels::ViewModelBase::ReplaceWith<HierarchyViewModelWithContextMenuExample>(window);
}

RuntimeWindow* ExtendProjectTreeWindowExample::FindProjectTree(VornEngine::SceneObject& window) {
  for (RuntimeWindow* candidate : window.GetComponentsInChildren<RuntimeWindow>(false))
    if (candidate->WindowType() == Arbelt::QvCommon::RuntimeWindowType::ProjectTree) return candidate;
  return nullptr;
}

void ExtendProjectTreeWindowExample::Extend(RuntimeWindow& window) {
  if (RuntimeWindow* tree = FindProjectTree(*window.SceneObject()))
    Arbelt::DaRevadi::ViewModels::ViewModelBase::ReplaceWith<ProjectTreeViewModelWithContextMenuExample>(*tree);
}

// ---- The layout ----

void SceneWithProjectAndHierarchyLayoutExample::OnBeforeBuildLayout(Arbelt::QvCommon::IWindowManager& wm) {
  LayoutExtension::OnBeforeBuildLayout(wm);
  wm.OverrideTools(nullptr);
  if (auto* appearance = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvEAppearance>())
    appearance->SetIsMainMenuActive(false);
}

SceneWithProjectAndHierarchyLayoutExample::Layout SceneWithProjectAndHierarchyLayoutExample::GetLayoutInfo(
    Arbelt::QvCommon::IWindowManager& wm) {
  using Arbelt::DaRevadi::BuiltInWindowNames;
  using Arbelt::UIControls::LayoutInfo;
  std::shared_ptr<LayoutInfo> scene = wm.CreateLayoutInfo(BuiltInWindowNames::Scene);
  if (scene) scene->IsHeaderVisible = false;
  constexpr float kTwoThirds = 0.6666667f;
  return LayoutInfo::Vertical(
      LayoutInfo::Horizontal(scene, wm.CreateLayoutInfo(BuiltInWindowNames::Hierarchy), kTwoThirds),
      wm.CreateLayoutInfo(BuiltInWindowNames::Project), kTwoThirds);
}

// ---- Registration and scene ----

void RegisterContextMenuExamples() {
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Examples.Scene10";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.EditorExamples");
  const auto bindable = [] { return std::make_shared<::Binding::BindableAttribute>(); };
  module
      .Component<HierarchyViewModelWithContextMenuExample, Arbelt::DaRevadi::ViewModels::HierarchyViewModel>(
          kNamespace, "HierarchyViewModelWithContextMenuExample")
      .Attribute(bindable());
  module
      .Component<ProjectTreeViewModelWithContextMenuExample, Arbelt::DaRevadi::ViewModels::ProjectTreeViewModel>(
          kNamespace, "ProjectTreeViewModelWithContextMenuExample")
      .Attribute(bindable());
  using Arbelt::DaRevadi::RuntimeWindowExtension;
  module.Component<ExtendHierarchyWindowExample, RuntimeWindowExtension>(kNamespace, "ExtendHierarchyWindowExample");
  module.Component<ExtendProjectTreeWindowExample, RuntimeWindowExtension>(kNamespace,
                                                                           "ExtendProjectTreeWindowExample");
  module.Component<SceneWithProjectAndHierarchyLayoutExample, Arbelt::DaRevadi::LayoutExtension>(
      kNamespace, "SceneWithProjectAndHierarchyLayoutExample");
}

void BuildContextMenuExampleScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  VornEngine::SceneObject& examples = BuildEditorExampleScene(options);
  // The menus change through the windows' view models: the Hierarchy and Project windows come in their
  // view-model form, set before the layout is built at the editor's first frame.
  if (auto* windows = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>()) {
    Arbelt::DaRevadi::ViewModels::HierarchyWindowTemplates::OverrideHierarchyWindow(*windows);
    Arbelt::DaRevadi::ViewModels::ProjectWindowTemplates::OverrideProjectWindow(*windows);
  }
  MakeEditableShape(PrimitiveShape::Cube, "Cube", {-1.5f, 0.5f, 0});
  MakeEditableShape(PrimitiveShape::Sphere, "Sphere", {1.5f, 0.5f, 0});
  examples.AddComponent<ExtendHierarchyWindowExample>();
  examples.AddComponent<ExtendProjectTreeWindowExample>();
  examples.AddComponent<SceneWithProjectAndHierarchyLayoutExample>();
}

}  // namespace Tavrin::Samples
