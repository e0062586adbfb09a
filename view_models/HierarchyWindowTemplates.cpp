/*
 * Builds the Hierarchy window as a template object tree and gives it to the window manager.
 * OverrideHierarchyWindow takes a descriptor from HierarchyWindow, which wraps the root made by
 * CreateHierarchyContent; that root gets its components first, then the filter field, the tree and
 * the view's own bindings. Controls and view model meet through type and property names held in
 * strings, which the compiler does not check against the classes. One colour options object is
 * shared by the view and the row label's binding.
 */
#include "view_models/HierarchyWindowTemplates.h"

#include <string>
#include <vector>

#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/IWindowManager.h"
#include "platform/binding/BoolToColorAdapterOptions.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "platform/ui/Vesk_InputField.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/OneWayPropertyBindingSlim.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/SelectableBinding.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "view_models/ContextMenuView.h"
#include "view_models/HierarchyView.h"
#include "view_models/HierarchyViewModel.h"
#include "view_models/TreeWindowParts.h"
#include "view_models/ViewInput.h"

namespace Arbelt::DaRevadi::ViewModels {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

// Sizes the filter field and also offsets the tree below it, so both follow a change here.
constexpr float kHierarchyFilterHeight = 24.0f;
// Binding paths are made by appending a property to these names, as in
// "Arbelt.DaRevadi.ViewModels.HierarchyViewModel.FilterText"; renaming the class, its namespace or
// a bound property means changing the string too.
constexpr const char* kHierarchyViewModel = "Arbelt.DaRevadi.ViewModels.HierarchyViewModel";
constexpr const char* kHierarchyRow = "Arbelt.DaRevadi.ViewModels.HierarchyViewModel.ExposeToEditorViewModel";

// Rows as the shell's: the name, read light or dimmed for an inactive object (the view's colours), and the rename
// field in its place while editing.
void AddHierarchyTree(RectTransform& root, ::Binding::BoolToColorAdapterOptions* colors) {
  // The tree is requested inactive and switched on by the last line, once its row template and
  // bindings are in place.
  UIControls::ItemControlTemplates::Options options;
  options.activate = false;
  UIControls::VirtualizingTreeView* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(&root, options);
  tree->SceneObject()->SetName("HierarchyTreeView");
  EditorShellTemplates::PlaceInBand(*tree->SceneObject()->GetComponent<RectTransform>(), -kHierarchyFilterHeight);
  // Everything below edits the one container template, not single rows.
  RectTransform* row = tree->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  UIControls::ItemControlTemplates::ShowRowSelection(*row);
  // Children are looked up by name, so "ItemPresenter" here and "EditorPresenter" below must match
  // the names in the row template.
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(presenter, "");
  UIControls::RectTransformExtensions::Stretch(*static_cast<RectTransform*>(label->Transform()));
  UIControls::OneWayPropertyBindingSlim color;
  color.ViewPropertyName = "Text.color";
  // The adapter turns this bool into a colour: true gives TrueColor, false gives FalseColor.
  color.ViewModelPropertyName = std::string(kHierarchyRow) + ".ActiveInHierarchy";
  color.ViewAdapterTypeName = "Binding.BoolToColorAdapter";
  color.ViewAdapterOptions = colors;
  // The colour joins the binding that already carries the row's name, so one label has both.
  TreeWindowParts::BindRowName(*label, kHierarchyRow)->OneWayPropertyBindings()->push_back(std::move(color));
  auto* editorPresenter = static_cast<RectTransform*>(row->Find("EditorPresenter"));
  VornEngine::UI::Vesk_InputField* rename = TreeWindowParts::AddRenameField(*editorPresenter);
  UIControls::RectTransformExtensions::Stretch(*static_cast<RectTransform*>(rename->Transform()));
  TreeWindowParts::BindRowPresenters(*tree, kHierarchyRow, *rename);
  TreeWindowParts::BindTree(*tree, kHierarchyViewModel);
  tree->SceneObject()->SetActive(true);
}

}  // namespace

SceneObject* HierarchyWindowTemplates::CreateHierarchyContent() {
  SceneObject* root = SceneObject::CreateTemplate("Hierarchy");
  auto* rootRect = root->AddComponent<RectTransform>();
  rootRect->SetSizeDelta({300, 400});
  root->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(QvCommon::RuntimeWindowType::Hierarchy);
  root->AddComponent<HierarchyViewModel>();
  // Created before the view and the tree because both receive this same object.
  auto* colors = VornEngine::DataAsset::Create<::Binding::BoolToColorAdapterOptions>();
  colors->TrueColor = VornEngine::UI::UIPalette::kLabel;
  colors->FalseColor = VornEngine::UI::UIPalette::kHint;
  auto* view = root->AddComponent<Views::HierarchyView>();
  view->m_activeSelfToColorOptions = colors;
  view->m_baseViewInput = root->AddComponent<Views::ViewInput>();
  root->AddComponent<Views::ContextMenuView>();
  TreeWindowParts::AddFilterField(*rootRect, kHierarchyFilterHeight, std::string(kHierarchyViewModel) + ".FilterText");
  AddHierarchyTree(*rootRect, colors);
  // Comes last, when the components and controls it ties together are already on the root.
  TreeWindowParts::BindView(*root, kHierarchyViewModel);
  return root;
}

std::shared_ptr<QvCommon::WindowDescriptor> HierarchyWindowTemplates::HierarchyWindow() {
  return EditorShellTemplates::Descriptor("Hierarchy", CreateHierarchyContent(), "QvE_View_Hierarchy");
}

void HierarchyWindowTemplates::OverrideHierarchyWindow(QvCommon::IWindowManager& windows) {
  // The content template is built during this call, not when a window is first opened.
  windows.OverrideWindow(BuiltInWindowNames::Hierarchy, HierarchyWindow());
}

}  // namespace Arbelt::DaRevadi::ViewModels
