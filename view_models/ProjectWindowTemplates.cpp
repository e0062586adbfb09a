/*
 * Builds the Project window as a template in code and gives it to the window manager in place of
 * the one registered under the built-in Project name. OverrideProjectWindow asks ProjectWindow for
 * a descriptor, which takes its content from CreateProjectContent; that runs ProjectPane twice and
 * parents both panes to one root. The panes share their row construction and differ in view model,
 * view, icon setter and the flat flag. Views and view models meet through names held as strings,
 * so a renamed type or property has to be renamed here too; the compiler does not check it.
 */
#include "view_models/ProjectWindowTemplates.h"

#include <string>

#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/Vesk_InputField.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/OneWayPropertyBindingSlim.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/SelectableBinding.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "view_models/ContextMenuView.h"
#include "view_models/HierarchicalDataView.h"
#include "view_models/ProjectFolderView.h"
#include "view_models/ProjectFolderViewModel.h"
#include "view_models/ProjectItemIconSelector.h"
#include "view_models/ProjectTreeViewModel.h"
#include "view_models/ProjectView.h"
#include "view_models/ProjectViewModel.h"
#include "view_models/TreeWindowParts.h"

namespace Arbelt::DaRevadi::ViewModels {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

// Only the filter field is given this height. PlaceProjectPane does not receive it, so a change
// here does not by itself move the panes below.
constexpr float kProjectFilterHeight = 24.0f;
// Common prefix of the row bindings. The icon path, for one, becomes
// "Arbelt.QvSL.ProjectItem.Self".
constexpr const char* kProjectRow = "Arbelt.QvSL.ProjectItem";

// The icon of a row in either presenter: the folder icon in the tree, in the list the item's kind's icon.
using ProjectRowIconSetter = void (*)(VornEngine::UI::Image& icon);

// The sprite is the same for each row, so it is set once on the template and needs no binding.
void FolderRowIcon(VornEngine::UI::Image& icon) {
  icon.SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("FolderLarge"));
}

// Here the sprite depends on the row's item, so the template gets a selector beside the image and
// a binding that hands the selector the item.
void ItemKindRowIcon(VornEngine::UI::Image& icon) {
  auto* selector = icon.SceneObject()->AddComponent<Views::ProjectItemIconSelector>();
  selector->m_image = &icon;
  UIControls::OneWayPropertyBindingSlim item;
  item.ViewPropertyName = "ProjectItemIconSelector.ProjectItem";
  item.ViewModelPropertyName = std::string(kProjectRow) + ".Self";
  // The list is built from one moved binding, so item must not be used after this call.
  icon.SceneObject()->AddComponent<UIControls::SelectableBinding>()->SetOneWayPropertyBindings(
      std::vector{std::move(item)});
}

// A pane: a window of its own type with the view model, the view and the context menu, its tree or list (flat: rows
// without the expander) filling it, each row an icon and the item's name, and the rename field in its place while
// editing.
template <class ViewModel, class View>
SceneObject* ProjectPane(const char* name, QvCommon::RuntimeWindowType type, const std::string& viewModelType,
                         ProjectRowIconSetter setIcon, bool flat) {
  // The view model is added by its C++ type but bound by viewModelType, so both arguments must
  // name matching types.
  SceneObject* pane = SceneObject::CreateTemplate(name);
  auto* paneRect = pane->AddComponent<RectTransform>();
  pane->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(type);
  pane->AddComponent<ViewModel>();
  pane->AddComponent<View>();
  pane->AddComponent<Views::ContextMenuView>();

  // The tree is created inactive and switched on only after its row template and bindings are
  // complete, so it does not become active half built.
  UIControls::ItemControlTemplates::Options options;
  options.activate = false;
  options.flat = flat;
  UIControls::VirtualizingTreeView* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(paneRect, options);
  UIControls::RectTransformExtensions::Stretch(*tree->SceneObject()->GetComponent<RectTransform>());
  // This is the template rows are made from, so children and bindings added to it below belong to
  // the rows, not to one item.
  RectTransform* row = tree->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  UIControls::ItemControlTemplates::ShowRowSelection(*row);
  // Children are found by name, so these strings must agree with the names in the row that
  // CreateVirtualizingTreeView builds.
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  setIcon(*EditorShellTemplates::CreateProjectRowIcon(presenter));
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(presenter, "");
  EditorShellTemplates::PlaceBesideProjectRowIcon(*static_cast<RectTransform*>(label->Transform()));
  TreeWindowParts::BindRowName(*label, kProjectRow);
  auto* editorPresenter = static_cast<RectTransform*>(row->Find("EditorPresenter"));
  // The editing presenter gets an icon of its own, because it replaces the item presenter and the
  // row would otherwise lose its icon during a rename.
  setIcon(*EditorShellTemplates::CreateProjectRowIcon(editorPresenter));
  VornEngine::UI::Vesk_InputField* rename = TreeWindowParts::AddRenameField(*editorPresenter);
  EditorShellTemplates::PlaceBesideProjectRowIcon(*static_cast<RectTransform*>(rename->Transform()));
  // Needs the rename field made above, so it comes after both presenters are filled.
  TreeWindowParts::BindRowPresenters(*tree, kProjectRow, *rename);
  TreeWindowParts::BindTree(*tree, viewModelType);
  tree->SceneObject()->SetActive(true);
  TreeWindowParts::BindView(*pane, viewModelType);
  return pane;
}

}  // namespace

SceneObject* ProjectWindowTemplates::CreateProjectContent() {
  SceneObject* root = SceneObject::CreateTemplate("Project");
  auto* rootRect = root->AddComponent<RectTransform>();
  rootRect->SetSizeDelta({700, 400});
  root->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(QvCommon::RuntimeWindowType::Project);
  root->AddComponent<ProjectViewModel>();
  root->AddComponent<Views::ProjectView>();
  TreeWindowParts::AddFilterField(*rootRect, kProjectFilterHeight, "Arbelt.DaRevadi.ViewModels.ProjectViewModel.FilterText");
  // The last argument, flat, is false here to keep the expanders that a folder hierarchy needs;
  // the folder pane below passes true.
  SceneObject* tree = ProjectPane<ProjectTreeViewModel, Views::HierarchicalDataView>(
      "ProjectTree", QvCommon::RuntimeWindowType::ProjectTree, "Arbelt.DaRevadi.ViewModels.ProjectTreeViewModel",
      &FolderRowIcon, false);
  auto* treeRect = tree->GetComponent<RectTransform>();
  treeRect->SetParent(rootRect, false);
  // The flag picks the side: true for the tree, false for the folder pane.
  EditorShellTemplates::PlaceProjectPane(*treeRect, true);
  SceneObject* folder = ProjectPane<ProjectFolderViewModel, Views::ProjectFolderView>(
      "ProjectFolder", QvCommon::RuntimeWindowType::ProjectFolder,
      "Arbelt.DaRevadi.ViewModels.ProjectFolderViewModel", &ItemKindRowIcon, true);
  auto* folderRect = folder->GetComponent<RectTransform>();
  folderRect->SetParent(rootRect, false);
  EditorShellTemplates::PlaceProjectPane(*folderRect, false);
  return root;
}

// Nothing is cached: each call builds a new content template.
std::shared_ptr<QvCommon::WindowDescriptor> ProjectWindowTemplates::ProjectWindow() {
  return EditorShellTemplates::Descriptor("Project", CreateProjectContent(), "QvE_View_Project");
}

// The content is built during this call, not when a Project window is first opened.
void ProjectWindowTemplates::OverrideProjectWindow(QvCommon::IWindowManager& windows) {
  windows.OverrideWindow(BuiltInWindowNames::Project, ProjectWindow());
}

}  // namespace Arbelt::DaRevadi::ViewModels
