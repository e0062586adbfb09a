/*
 * Checks that the context menu examples change the hierarchy and folder tree menus, and that the
 * window extensions put the example view models in place. The first tests add a view model
 * directly, open its menu through the fixture's helpers, and run the entry's action to compare the
 * logged lines. The later ones build small window trees to test how a project tree is found and
 * how view models are replaced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "samples/editor_examples/ContextMenuExamples.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "samples/editor_examples/tests/SceneWindows.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "view_models/HierarchyViewModel.h"
#include "view_models/ProjectTreeViewModel.h"
#include "view_models/MenuItemViewModel.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::DaRevadi::ViewModels::MenuItemViewModel;
using Arbelt::QvCommon::RuntimeWindow;
using Arbelt::QvCommon::RuntimeWindowType;
using VornEngine::SceneObject;

class ContextMenuExampleTest : public ExampleMenuTest {
 protected:
  // A view model that produced no menu gives an empty list, so a test compares entries without a
  // null check of its own.
  template <class ViewModel>
  static std::vector<std::shared_ptr<MenuItemViewModel>> OpenMenu(ViewModel& viewModel) {
    viewModel.OpenContextMenu();
    return viewModel.ContextMenu() ? viewModel.ContextMenu()->template As<std::shared_ptr<MenuItemViewModel>>()
                                   : std::vector<std::shared_ptr<MenuItemViewModel>>{};
  }

  static std::vector<std::string> Paths(const std::vector<std::shared_ptr<MenuItemViewModel>>& menu) {
    std::vector<std::string> paths;
    for (const auto& entry : menu) paths.push_back(entry->Path);
    return paths;
  }

  // Starts from true, so an entry counts as valid unless its own validation turns the flag off.
  static bool IsValid(const MenuItemViewModel& entry) {
    MenuItemViewModel::ValidationArgs args;
    args.IsValid = true;
    entry.Validate(args);
    return args.IsValid;
  }
};

TEST_F(ContextMenuExampleTest, TheHierarchyMenuHoldsTheExampleEntryAloneValidOnlyWithASelection) {
  Start("Arbelt.DaRevadi.Examples.Scene10");
  auto* viewModel = SceneObject::Create("HierarchyViewModel")->AddComponent<HierarchyViewModelWithContextMenuExample>();
  Advance(1);
  std::vector<std::shared_ptr<MenuItemViewModel>> menu = OpenMenu(*viewModel);
  ASSERT_EQ(Paths(menu), std::vector<std::string>{"My Context Menu Command"});
  EXPECT_EQ(menu[0]->Command(), "My Command Args");
  // Nothing is selected yet, so the entry is listed but not valid.
  EXPECT_FALSE(IsValid(*menu[0]));

  viewModel->SetSelectedItem(VornEngine::Ref<Arbelt::QvCommon::ExposeToEditor>(
      FindObject("Cube")->GetComponent<Arbelt::QvCommon::ExposeToEditor>()));
  // The menu is opened again after the selection, so the entries checked are those made with Cube
  // selected.
  menu = OpenMenu(*viewModel);
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_TRUE(IsValid(*menu[0]));
  // Throws away the lines logged so far; the next call then returns only what the action logs. The
  // folder tree test does the same.
  TakeLines();
  menu[0]->Action(menu[0]->Command());
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"My Context Menu Command with My Command Args"});
}

TEST_F(ContextMenuExampleTest, TheFolderTreeMenuKeepsItsEntriesAndEndsWithTheExampleEntry) {
  Start("Arbelt.DaRevadi.Examples.Scene10");
  auto* viewModel =
      SceneObject::Create("ProjectTreeViewModel")->AddComponent<ProjectTreeViewModelWithContextMenuExample>();
  Advance(2);
  const std::vector<std::shared_ptr<MenuItemViewModel>> menu = OpenMenu(*viewModel);
  EXPECT_EQ(Paths(menu), (std::vector<std::string>{"Create Folder", "Duplicate", "Delete", "Rename",
                                                   "My Context Menu Command"}));
  // The comparison above only records a failure and goes on, so this stops the test before back()
  // is called on an empty list.
  ASSERT_FALSE(menu.empty());
  // Compared with the view model's own state, so the check holds whether or not the tree starts
  // with a folder selected.
  EXPECT_EQ(IsValid(*menu.back()), viewModel->HasSelectedItems());
  TakeLines();
  menu.back()->Action(menu.back()->Command());
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"My Context Menu Command with My Command Args"});
}

// The search has to go depth first. HiddenTree comes first but is inactive, and Tree, nested in
// Folders, comes before LaterTree although LaterTree sits closer to the project. A level-by-level
// search would return LaterTree.
TEST_F(ContextMenuExampleTest, TheFolderTreeIsTheFirstActiveProjectTreeWindowInHierarchyOrder) {
  Start("Arbelt.DaRevadi.Examples.Scene10");
  const auto window = [](const char* name, SceneObject* parent, RuntimeWindowType type, bool active) {
    SceneObject* object = SceneObject::Create(name);
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    object->AddComponent<RuntimeWindow>()->SetWindowType(type);
    object->SetActive(active);
    return object;
  };
  SceneObject* project = window("Project", nullptr, RuntimeWindowType::Project, true);
  // Asked before any child exists: the project window itself does not count as its own tree.
  EXPECT_EQ(ExtendProjectTreeWindowExample::FindProjectTree(*project), nullptr);
  window("HiddenTree", project, RuntimeWindowType::ProjectTree, false);
  SceneObject* folders = window("Folders", project, RuntimeWindowType::ProjectFolder, true);
  SceneObject* tree = window("Tree", folders, RuntimeWindowType::ProjectTree, true);
  window("LaterTree", project, RuntimeWindowType::ProjectTree, true);
  EXPECT_EQ(ExtendProjectTreeWindowExample::FindProjectTree(*project), tree->GetComponent<RuntimeWindow>());
}

// Windows in their view-model forms: the extensions give the hierarchy and the folder tree the example view models.
TEST_F(ContextMenuExampleTest, TheExtensionsReplaceTheViewModelsOfWindowsInTheirViewModelForms) {
  Start("Arbelt.DaRevadi.Examples.Scene10");
  using Arbelt::DaRevadi::ViewModels::HierarchyViewModel;
  using Arbelt::DaRevadi::ViewModels::ProjectTreeViewModel;
  VornEngine::Transform* hierarchy = OpenWindowWithContent(
      Arbelt::DaRevadi::BuiltInWindowNames::Hierarchy,
      WindowContentTemplate<HierarchyViewModel>("HierarchyForm", RuntimeWindowType::Hierarchy));
  SceneObject* projectContent = WindowContentTemplate<>("ProjectForm", RuntimeWindowType::Project);
  // The tree is placed inside the project content before the window is opened, so the extension
  // can find it when the window is set up.
  WindowContentTemplate<ProjectTreeViewModel>("FolderTree", RuntimeWindowType::ProjectTree, projectContent);
  VornEngine::Transform* project = OpenWindowWithContent(Arbelt::DaRevadi::BuiltInWindowNames::Project, projectContent);
  // Gives the extensions frames to do the replacement before the view models are read.
  Advance(2);
  ASSERT_NE(hierarchy, nullptr);
  ASSERT_NE(project, nullptr);
  auto* hierarchyModel = hierarchy->SceneObject()->GetComponentInChildren<HierarchyViewModel>(true);
  // The lookup is by base class and would also find the stock view model, so the cast is what
  // proves the replacement.
  EXPECT_NE(dynamic_cast<HierarchyViewModelWithContextMenuExample*>(hierarchyModel), nullptr);
  auto* treeModel = project->SceneObject()->GetComponentInChildren<ProjectTreeViewModel>(true);
  EXPECT_NE(dynamic_cast<ProjectTreeViewModelWithContextMenuExample*>(treeModel), nullptr);
  // Exactly one must remain; an example view model added beside the old one would give 2 here.
  EXPECT_EQ(project->SceneObject()->GetComponentsInChildren<ProjectTreeViewModel>(true).size(), 1u);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
