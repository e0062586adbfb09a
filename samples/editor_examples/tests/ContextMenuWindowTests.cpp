// The context menu examples in the live scene: the Hierarchy and Project windows in their view-model form take the
// examples' view models, and pointer input on their trees reaches only those.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/ContextMenu.h"
#include "editor_shell/HierarchyView.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "samples/editor_examples/ContextMenuExamples.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "ui_controls/MenuItemInfo.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "view_models/HierarchyView.h"
#include "view_models/ProjectTreeViewModel.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::MenuItemList;
using Arbelt::QvCommon::RuntimeWindow;
using VornEngine::SceneObject;

class ContextMenuWindowTest : public ExampleMenuTest {
 protected:
  void SetUp() override {
    ExampleMenuTest::SetUp();
    Start("Arbelt.DaRevadi.Examples.Scene10");
  }

  static SceneObject* WindowContent(const std::string& type) {
    VornEngine::Transform* content = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IWindowManager>()->GetWindow(type);
    return content ? content->SceneObject() : nullptr;
  }

  static Arbelt::UIControls::VirtualizingTreeView* TreeIn(SceneObject& content) {
    return content.GetComponentInChildren<Arbelt::UIControls::VirtualizingTreeView>(false);
  }

  // A click of the mouse button (0 left, 1 right) at the point, and a frame for the menu to open.
  void ClickAt(VornEngine::Vector2 at, int button) {
    Input().MoveMouse(at);
    Advance(1);
    Input().PressMouseButton(button);
    Advance(1);
    Input().ReleaseMouseButton(button);
    Advance(2);
  }

  // The entries of the editor's context menu while it is open; none when it is closed.
  static MenuItemList OpenMenuEntries() {
    auto* menu = VornEngine::FindFirst<Arbelt::DaRevadi::ContextMenu>();
    if (!menu || !menu->IsOpened()) return {};
    return menu->m_menu->Items();
  }

  static std::vector<std::string> EntryPaths(const MenuItemList& entries) {
    std::vector<std::string> paths;
    for (const auto& entry : entries) paths.push_back(entry->Path);
    return paths;
  }

  static bool EntryIsValid(Arbelt::UIControls::MenuItemInfo& entry) {
    Arbelt::UIControls::MenuItemValidationArgs args(entry.Command, false);
    entry.Validate.Invoke(args);
    return args.IsValid;
  }
};

TEST_F(ContextMenuWindowTest, TheHierarchyIsInItsViewModelFormWithTheExampleViewModel) {
  SceneObject* hierarchy = WindowContent(Arbelt::DaRevadi::BuiltInWindowNames::Hierarchy);
  ASSERT_NE(hierarchy, nullptr);
  EXPECT_NE(hierarchy->GetComponentInChildren<HierarchyViewModelWithContextMenuExample>(true), nullptr);
  EXPECT_NE(hierarchy->GetComponentInChildren<Arbelt::DaRevadi::Views::HierarchyView>(true), nullptr);
  EXPECT_EQ(hierarchy->GetComponentInChildren<Arbelt::DaRevadi::HierarchyView>(true), nullptr)
      << "the shell's window logic would answer the same clicks";
}

TEST_F(ContextMenuWindowTest, RightClicksInTheHierarchyOpenTheExampleEntryAloneAndRowsSelectObjects) {
  SceneObject* hierarchy = WindowContent(Arbelt::DaRevadi::BuiltInWindowNames::Hierarchy);
  ASSERT_NE(hierarchy, nullptr);
  Arbelt::UIControls::VirtualizingTreeView* tree = TreeIn(*hierarchy);
  ASSERT_NE(tree, nullptr);
  Editor().Selection()->SetActiveObject(nullptr);
  Advance(1);
  auto* cube = FindObject("Cube")->GetComponent<Arbelt::QvCommon::ExposeToEditor>();
  Arbelt::UIControls::VirtualizingItemContainer* row = tree->GetItemContainer(Reflection::Value(VornEngine::Ref(cube)));
  ASSERT_NE(row, nullptr) << "the cube has a row";

  // Below the last row: nothing selected, the entry shown but not valid.
  const VornEngine::Vector2 rowCentre = CenterOf(*row->SceneObject());
  std::array<VornEngine::Vector3, 4> corners;
  tree->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
  ClickAt({rowCentre.x, corners[0].y + 8.0f}, 1);
  MenuItemList entries = OpenMenuEntries();
  ASSERT_EQ(EntryPaths(entries), std::vector<std::string>{"My Context Menu Command"});
  EXPECT_FALSE(EntryIsValid(*entries[0]));
  VornEngine::FindFirst<Arbelt::DaRevadi::ContextMenu>()->Close();
  Advance(1);

  ClickAt(rowCentre, 0);
  EXPECT_EQ(Editor().Selection()->ActiveObject(), cube->SceneObject()) << "the row selects its object";
  EXPECT_TRUE(OpenMenuEntries().empty()) << "a left click opens no menu";

  ClickAt(rowCentre, 1);
  entries = OpenMenuEntries();
  ASSERT_EQ(EntryPaths(entries), std::vector<std::string>{"My Context Menu Command"});
  ASSERT_TRUE(EntryIsValid(*entries[0]));
  TakeLines();
  entries[0]->Action.Invoke(entries[0]->Command);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"My Context Menu Command with My Command Args"});
}

TEST_F(ContextMenuWindowTest, ARightClickOnTheFolderTreeOpensItsEntriesThenTheExampleEntry) {
  SceneObject* project = WindowContent(Arbelt::DaRevadi::BuiltInWindowNames::Project);
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->GetComponentsInChildren<Arbelt::DaRevadi::ViewModels::ProjectTreeViewModel>(true).size(), 1u);
  auto* treeModel = project->GetComponentInChildren<ProjectTreeViewModelWithContextMenuExample>(true);
  ASSERT_NE(treeModel, nullptr) << "the folder tree took the example's view model";
  RuntimeWindow* folders = ExtendProjectTreeWindowExample::FindProjectTree(*project);
  ASSERT_NE(folders, nullptr);
  Arbelt::UIControls::VirtualizingTreeView* tree = TreeIn(*folders->SceneObject());
  ASSERT_NE(tree, nullptr);
  ASSERT_GT(tree->ItemsCount(), 0) << "the store's root folder has a row";
  Arbelt::UIControls::VirtualizingItemContainer* row = tree->GetItemContainer(tree->Items()->front());
  ASSERT_NE(row, nullptr);

  // The first press into the window makes it the active one.
  std::array<VornEngine::Vector3, 4> corners;
  tree->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
  ClickAt({CenterOf(*row->SceneObject()).x, corners[0].y + 8.0f}, 0);
  ClickAt(CenterOf(*row->SceneObject()), 1);
  MenuItemList entries = OpenMenuEntries();
  EXPECT_EQ(EntryPaths(entries), (std::vector<std::string>{"Create Folder", "Duplicate", "Delete", "Rename",
                                                           "My Context Menu Command"}));
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(EntryIsValid(*entries.back()), treeModel->HasSelectedItems());
  TakeLines();
  entries.back()->Action.Invoke(entries.back()->Command);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"My Context Menu Command with My Command Args"});
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
