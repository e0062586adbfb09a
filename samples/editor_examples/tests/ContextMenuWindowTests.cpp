// The context menu examples in the live scene: the Hierarchy and Project windows in their view-model form take the
// examples' view models, and pointer input on their trees reaches only those.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/ContextMenu.h"
#include "editor_shell/HierarchyView.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Vesk_InputField.h"
#include "project_store/IProjectAsyncExtensions.h"
#include "samples/editor_examples/ContextMenuExamples.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "ui_controls/MenuItemInfo.h"
#include "ui_controls/TreeViewExpander.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "view_models/ActivateInputFieldOnBeginEdit.h"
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

  // The live Hierarchy window's tree.
  static Arbelt::UIControls::VirtualizingTreeView* HierarchyTree() {
    SceneObject* hierarchy = WindowContent(Arbelt::DaRevadi::BuiltInWindowNames::Hierarchy);
    return hierarchy ? TreeIn(*hierarchy) : nullptr;
  }

  static Reflection::Value ItemOf(SceneObject& object) {
    return Reflection::Value(VornEngine::Ref(object.GetComponent<Arbelt::QvCommon::ExposeToEditor>()));
  }

  // The object's row in the tree; null without one.
  static Arbelt::UIControls::VirtualizingItemContainer* RowOf(Arbelt::UIControls::VirtualizingTreeView& tree,
                                                               SceneObject& object) {
    return tree.GetItemContainer(ItemOf(object));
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

  // The object's row in the live Hierarchy window; null without one.
  static Arbelt::UIControls::VirtualizingItemContainer* HierarchyRowOf(SceneObject& object) {
    Arbelt::UIControls::VirtualizingTreeView* tree = HierarchyTree();
    return tree ? RowOf(*tree, object) : nullptr;
  }

  // The row's rename field: the one its row editor drives.
  static VornEngine::UI::Vesk_InputField* RenameFieldOf(Arbelt::UIControls::VirtualizingItemContainer& row) {
    auto* editor = row.SceneObject()->GetComponentInChildren<Arbelt::DaRevadi::Views::ActivateInputFieldOnBeginEdit>(true);
    return editor ? editor->SceneObject()->GetComponent<VornEngine::UI::Vesk_InputField>() : nullptr;
  }

  // Two clicks on the row, the second once the first has selected it, start editing the row.
  void BeginRowEdit(Arbelt::UIControls::VirtualizingItemContainer& row) {
    const VornEngine::Vector2 centre = CenterOf(*row.SceneObject());
    ClickAt(centre, 0);
    Advance(20);
    ClickAt(centre, 0);
    Advance(20);
  }

  // The store given the folders (paths below the root folder), then the Project window's folder tree; null when the
  // store did not answer or the window has no tree.
  Arbelt::UIControls::VirtualizingTreeView* FolderTreeWith(std::vector<std::string> paths) {
    auto creating = Arbelt::QvSL::IProjectAsyncExtensions::CreateFoldersAsync(*project, std::move(paths));
    if (!TickUntil([&] { return creating.IsCompleted(); })) return nullptr;
    Advance(3);
    SceneObject* content = WindowContent(Arbelt::DaRevadi::BuiltInWindowNames::Project);
    RuntimeWindow* folders = content ? ExtendProjectTreeWindowExample::FindProjectTree(*content) : nullptr;
    return folders ? TreeIn(*folders->SceneObject()) : nullptr;
  }

  // A left click in the tree's window below its rows: the first press into a window makes it the active one.
  void ClickBelowRows(Arbelt::UIControls::VirtualizingTreeView& tree) {
    std::array<VornEngine::Vector3, 4> corners;
    tree.SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
    ClickAt({(corners[0].x + corners[2].x) / 2.0f, corners[0].y + 8.0f}, 0);
  }

  // Whether the row shows itself selected: the graphic its selection toggle drives is drawn, opaque, and before
  // (so behind) the row's label.
  static bool ShowsSelection(Arbelt::UIControls::VirtualizingItemContainer& row) {
    VornEngine::UI::Toggle* toggle = Arbelt::UIControls::TreeViewExpander::SelectionToggleOf(*row.SceneObject());
    VornEngine::UI::Graphic* highlight = toggle ? toggle->Graphic() : nullptr;
    if (!highlight || !highlight->IsActiveAndEnabled() || highlight->Color().a * highlight->CurrentTint().a < 0.5f)
      return false;
    auto* label = row.ItemPresenterObject()->GetComponentInChildren<VornEngine::UI::Text>();
    EXPECT_TRUE(label && highlight->Depth() >= 0 && highlight->Depth() < label->Depth()) << "the highlight is under the label";
    return true;
  }

  // The row of the tree's first item whose name is the name; null without one.
  static Arbelt::UIControls::VirtualizingItemContainer* ProjectRowNamed(Arbelt::UIControls::VirtualizingTreeView& tree,
                                                                        const std::string& name) {
    for (const Reflection::Value& item : *tree.Items()) {
      Arbelt::UIControls::VirtualizingItemContainer* row = tree.GetItemContainer(item);
      auto* label = row ? row->ItemPresenterObject()->GetComponentInChildren<VornEngine::UI::Text>() : nullptr;
      if (label && label->GetText() == name) return row;
    }
    return nullptr;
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
  Arbelt::UIControls::VirtualizingTreeView* tree = HierarchyTree();
  ASSERT_NE(tree, nullptr);
  Editor().Selection()->SetActiveObject(nullptr);
  Advance(1);
  SceneObject* cube = FindObject("Cube");
  Arbelt::UIControls::VirtualizingItemContainer* row = RowOf(*tree, *cube);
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
  EXPECT_EQ(Editor().Selection()->ActiveObject(), cube) << "the row selects its object";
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

// A press on a row of a window that is not active makes the window active and acts on the row as a press in the
// active window does: in a touch-first editor the first tap must not be spent on the activation alone. The folder
// tree is a window inside the Project window, so it shows the fault the hierarchy does not.
TEST_F(ContextMenuWindowTest, TheFirstRightClickOnARowOfAnInactiveWindowActivatesItAndOpensTheRowsMenu) {
  SceneObject* project = WindowContent(Arbelt::DaRevadi::BuiltInWindowNames::Project);
  SceneObject* hierarchy = WindowContent(Arbelt::DaRevadi::BuiltInWindowNames::Hierarchy);
  ASSERT_TRUE(project && hierarchy);
  RuntimeWindow* folders = ExtendProjectTreeWindowExample::FindProjectTree(*project);
  ASSERT_NE(folders, nullptr);
  Arbelt::UIControls::VirtualizingTreeView* folderTree = TreeIn(*folders->SceneObject());
  Arbelt::UIControls::VirtualizingTreeView* hierarchyTree = TreeIn(*hierarchy);
  ASSERT_TRUE(folderTree && hierarchyTree && folderTree->ItemsCount() > 0);
  struct Case {
    const char* name;
    SceneObject* content;
    Arbelt::UIControls::VirtualizingTreeView* tree;
    Reflection::Value item;
    std::string firstEntry;
  } cases[] = {
      {"the project's folder tree", project, folderTree, folderTree->Items()->front(), "Create Folder"},
      {"the hierarchy", hierarchy, hierarchyTree, ItemOf(*FindObject("Sphere")), "My Context Menu Command"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RuntimeWindow* window = c.content->GetComponentInChildren<RuntimeWindow>(true);
    ASSERT_NE(Editor().ActiveWindow(), window) << "the window starts inactive";
    Arbelt::UIControls::VirtualizingItemContainer* row = c.tree->GetItemContainer(c.item);
    ASSERT_NE(row, nullptr);
    ClickAt(CenterOf(*row->SceneObject()), 1);
    EXPECT_EQ(Editor().ActiveWindow(), window);
    EXPECT_EQ(c.tree->SelectedItem(), c.item);
    const std::vector<std::string> paths = EntryPaths(OpenMenuEntries());
    EXPECT_EQ(paths.empty() ? std::string() : paths.front(), c.firstEntry);
    if (auto* menu = VornEngine::FindFirst<Arbelt::DaRevadi::ContextMenu>()) menu->Close();
    Advance(1);
  }
}

// A selected object's row is highlighted, whether the editor's selection or a click on the row chose it, and only
// the selected rows are.
TEST_F(ContextMenuWindowTest, TheHierarchyHighlightsTheRowsOfTheSelectedObjects) {
  SceneObject* cube = FindObject("Cube");
  SceneObject* sphere = FindObject("Sphere");
  Editor().Selection()->SetActiveObject(cube);
  Advance(3);
  Arbelt::UIControls::VirtualizingItemContainer* cubeRow = HierarchyRowOf(*cube);
  Arbelt::UIControls::VirtualizingItemContainer* sphereRow = HierarchyRowOf(*sphere);
  ASSERT_NE(cubeRow, nullptr);
  ASSERT_NE(sphereRow, nullptr);
  EXPECT_TRUE(ShowsSelection(*cubeRow)) << "the editor's selection is shown";
  EXPECT_FALSE(ShowsSelection(*sphereRow));

  ClickAt(CenterOf(*sphereRow->SceneObject()), 0);
  Advance(3);
  ASSERT_EQ(Editor().Selection()->ActiveObject(), sphere);
  EXPECT_TRUE(ShowsSelection(*sphereRow)) << "the clicked row is shown";
  EXPECT_FALSE(ShowsSelection(*cubeRow));
}

// The folder tree highlights the selected folder, the folder's list the selected item.
TEST_F(ContextMenuWindowTest, TheProjectPanesHighlightTheSelectedFolderAndItem) {
  Arbelt::UIControls::VirtualizingTreeView* tree = FolderTreeWith({"Models", "Models/Meshes"});
  ASSERT_NE(tree, nullptr);
  SceneObject* content = WindowContent(Arbelt::DaRevadi::BuiltInWindowNames::Project);
  Arbelt::UIControls::VirtualizingItemContainer* folder = ProjectRowNamed(*tree, "Models");
  ASSERT_NE(folder, nullptr);
  ClickBelowRows(*tree);
  ClickAt(CenterOf(*folder->SceneObject()), 0);
  Advance(3);
  EXPECT_TRUE(ShowsSelection(*folder)) << "the selected folder";
  EXPECT_FALSE(ShowsSelection(*ProjectRowNamed(*tree, "Assets")));

  Arbelt::UIControls::VirtualizingTreeView* list = TreeIn(*content->Transform()->Find("ProjectFolder")->SceneObject());
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(TickUntil([&] { return ProjectRowNamed(*list, "Meshes") != nullptr; }));
  Arbelt::UIControls::VirtualizingItemContainer* item = ProjectRowNamed(*list, "Meshes");
  EXPECT_FALSE(ShowsSelection(*item));
  ClickBelowRows(*list);
  ClickAt(CenterOf(*item->SceneObject()), 0);
  Advance(3);
  EXPECT_TRUE(ShowsSelection(*item)) << "the selected item";
}

// A folder dragged onto another's row moves into it, and the target row opens to show it from the drop on, the view
// model counting it open once the store has moved the folder.
TEST_F(ContextMenuWindowTest, DraggingAFolderOntoAnotherMovesItInAndOpensTheTarget) {
  Arbelt::UIControls::VirtualizingTreeView* tree = FolderTreeWith({"Alpha", "Beta"});
  ASSERT_NE(tree, nullptr);
  SceneObject* content = WindowContent(Arbelt::DaRevadi::BuiltInWindowNames::Project);
  Arbelt::UIControls::VirtualizingItemContainer* alpha = ProjectRowNamed(*tree, "Alpha");
  Arbelt::UIControls::VirtualizingItemContainer* beta = ProjectRowNamed(*tree, "Beta");
  ASSERT_NE(alpha, nullptr);
  ASSERT_NE(beta, nullptr);
  const Reflection::Value betaItem = beta->Item();
  int targetClosings = 0;
  const VornEngine::ScopedConnection watch = tree->ItemCollapsed.Subscribe(
      [&](VornEngine::Object*, Arbelt::UIControls::VirtualizingItemCollapsedArgs& args) {
        if (args.Item == betaItem) ++targetClosings;
      });
  ClickBelowRows(*tree);
  Drag(CenterOf(*alpha->SceneObject()), CenterOf(*beta->SceneObject()), Pointer::Mouse, 12);
  ASSERT_TRUE(TickUntil([&] { return !Editor().IsBusy(); }));
  Advance(3);
  EXPECT_EQ(targetClosings, 0) << "the target row stays open while the store moves the folder";
  const auto moved = project->State().RootFolder()->Get("Beta/Alpha");
  EXPECT_NE(moved, nullptr) << "the store moved the folder";
  EXPECT_TRUE(tree->IsExpanded(betaItem)) << "the target row is open";
  EXPECT_NE(ProjectRowNamed(*tree, "Alpha"), nullptr) << "the moved folder's row shows";
  auto* model = content->GetComponentInChildren<ProjectTreeViewModelWithContextMenuExample>(true);
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->IsExpanded(project->State().RootFolder()->Get("Beta"))) << "the view model counts it open";
}

// The rename field is bound to the row's object: a second click on the selected row starts editing it, Return ends
// the edit with the typed name on the object, and the hierarchy view model records it as one undo step.
TEST_F(ContextMenuWindowTest, ASecondClickOnASelectedHierarchyRowRenamesItsObjectWithUndo) {
  SceneObject* cube = FindObject("Cube");
  Arbelt::UIControls::VirtualizingItemContainer* row = HierarchyRowOf(*cube);
  ASSERT_NE(row, nullptr);
  BeginRowEdit(*row);
  ASSERT_TRUE(row->IsEditing()) << "the second click starts editing the row";
  Input().Type("Box");
  Advance(1);
  VornEngine::UI::Vesk_InputField* rename = RenameFieldOf(*row);
  ASSERT_NE(rename, nullptr);
  // The package text draws a line taller than its box across the box's edges, where the row cuts it.
  VornEngine::UI::Vesk_Text* typed = rename->TextComponent();
  ASSERT_EQ(typed->Layout().LineCount(), 1);
  EXPECT_GE(typed->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->Rect().height,
            typed->Layout().lines[0].height)
      << "the row leaves the typed name room for its line";
  EXPECT_FALSE(typed->Layout().truncated);
  Input().TapKey(VornEngine::KeyCode::Return);
  Advance(3);
  EXPECT_FALSE(row->IsEditing()) << "Return ends the edit";
  EXPECT_EQ(cube->Name(), "Box");
  Editor().Undo()->Undo();
  Advance(1);
  EXPECT_EQ(cube->Name(), "Cube") << "one undo step puts the old name back";
}

// Escape cancels a rename, the typed name forgotten; leaving the field for another row takes what was typed.
TEST_F(ContextMenuWindowTest, EscapeCancelsAHierarchyRenameAndLeavingTheFieldCommitsIt) {
  SceneObject* cube = FindObject("Cube");
  Arbelt::UIControls::VirtualizingItemContainer* row = HierarchyRowOf(*cube);
  ASSERT_NE(row, nullptr);
  // The first click's selection is an undo step of its own.
  ClickAt(CenterOf(*row->SceneObject()), 0);
  Advance(20);
  Editor().Undo()->Purge();
  ClickAt(CenterOf(*row->SceneObject()), 0);
  Advance(20);
  ASSERT_TRUE(row->IsEditing());
  Input().Type("Box");
  Advance(1);
  Input().TapKey(VornEngine::KeyCode::Escape);
  Advance(3);
  EXPECT_FALSE(row->IsEditing()) << "Escape ends the edit";
  EXPECT_EQ(cube->Name(), "Cube");
  EXPECT_FALSE(Editor().Undo()->CanUndo()) << "nothing in the undo list";
  VornEngine::UI::Vesk_InputField* rename = RenameFieldOf(*row);
  ASSERT_NE(rename, nullptr);
  EXPECT_EQ(rename->Text(), "Cube") << "the next edit starts from the name";

  BeginRowEdit(*row);
  ASSERT_TRUE(row->IsEditing());
  Input().Type("Crate");
  Advance(1);
  Arbelt::UIControls::VirtualizingItemContainer* other = HierarchyRowOf(*FindObject("Sphere"));
  ASSERT_NE(other, nullptr);
  ClickAt(CenterOf(*other->SceneObject()), 0);
  Advance(3);
  EXPECT_FALSE(row->IsEditing());
  EXPECT_EQ(cube->Name(), "Crate") << "leaving the field commits";
}

TEST_F(ContextMenuWindowTest, ATouchHoldOnAHierarchyRowMakesItsObjectActiveAndOpensTheExampleMenu) {
  Arbelt::UIControls::VirtualizingTreeView* tree = HierarchyTree();
  ASSERT_NE(tree, nullptr);
  Arbelt::UIControls::VirtualizingItemContainer* row = RowOf(*tree, *FindObject("Sphere"));
  ASSERT_NE(row, nullptr);
  Input().BeginTouch(0, CenterOf(*row->SceneObject()));
  Advance(20);
  const MenuItemList entries = OpenMenuEntries();
  Input().EndTouch(0);
  Advance(2);
  EXPECT_EQ(Editor().Selection()->ActiveObject(), FindObject("Sphere"));
  ASSERT_EQ(EntryPaths(entries), std::vector<std::string>{"My Context Menu Command"});
  EXPECT_TRUE(EntryIsValid(*entries[0]));
}

// A row dragged onto another makes its object a child of the other's, the parent's row opens to show it, and one
// undo step puts it back.
TEST_F(ContextMenuWindowTest, DraggingAHierarchyRowOntoAnotherReparentsItsObjectWithUndo) {
  Arbelt::UIControls::VirtualizingTreeView* tree = HierarchyTree();
  ASSERT_NE(tree, nullptr);
  SceneObject* sphere = FindObject("Sphere");
  SceneObject* cube = FindObject("Cube");
  Arbelt::UIControls::VirtualizingItemContainer* sphereRow = RowOf(*tree, *sphere);
  Arbelt::UIControls::VirtualizingItemContainer* cubeRow = RowOf(*tree, *cube);
  ASSERT_NE(sphereRow, nullptr);
  ASSERT_NE(cubeRow, nullptr);
  Drag(CenterOf(*sphereRow->SceneObject()), CenterOf(*cubeRow->SceneObject()), Pointer::Mouse, 12);
  Advance(3);
  ASSERT_EQ(sphere->Transform()->Parent(), cube->Transform()) << "the drop on the row's middle makes a child";
  EXPECT_NE(RowOf(*tree, *sphere), nullptr) << "the parent's row is open";
  EXPECT_TRUE(tree->IsExpanded(ItemOf(*cube)));
  auto* model = VornEngine::FindFirst<HierarchyViewModelWithContextMenuExample>();
  const auto cubeItem = VornEngine::Ref(cube->GetComponent<Arbelt::QvCommon::ExposeToEditor>());
  EXPECT_TRUE(model->IsExpanded(cubeItem)) << "the view model counts the open parent expanded";

  // Its expander closes and opens it, the view model following.
  auto* expander = RowOf(*tree, *cube)->SceneObject()->GetComponentInChildren<Arbelt::UIControls::TreeViewExpander>();
  ASSERT_NE(expander, nullptr);
  ClickAt(CenterOf(*expander->SceneObject()), 0);
  EXPECT_EQ(RowOf(*tree, *sphere), nullptr) << "the child's row is hidden";
  EXPECT_FALSE(model->IsExpanded(cubeItem));
  ClickAt(CenterOf(*expander->SceneObject()), 0);
  EXPECT_NE(RowOf(*tree, *sphere), nullptr);
  EXPECT_TRUE(model->IsExpanded(cubeItem));

  Editor().Undo()->Undo();
  Advance(3);
  EXPECT_EQ(sphere->Transform()->Parent(), nullptr) << "one undo step";
  EXPECT_NE(RowOf(*tree, *sphere), nullptr) << "the row is back among the roots";
}

// Both windows' filters read as the shell's: the hint shown in the band, and what is typed whole.
TEST_F(ContextMenuWindowTest, TheFilterFieldsShowTheirHintAndTheTypedText) {
  for (const std::string& window :
       {Arbelt::DaRevadi::BuiltInWindowNames::Hierarchy, Arbelt::DaRevadi::BuiltInWindowNames::Project}) {
    SCOPED_TRACE(window);
    SceneObject* content = WindowContent(window);
    ASSERT_NE(content, nullptr);
    auto* filter = content->Transform()->Find("FilterInput")->SceneObject()->GetComponent<VornEngine::UI::InputField>();
    ASSERT_NE(filter, nullptr);
    auto* hint = dynamic_cast<VornEngine::UI::Text*>(filter->Placeholder());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetText(), "Enter text...");
    EXPECT_EQ(hint->Layout().visibleLineCount, 1) << "the band leaves the hint room for its line";
    ClickAt(CenterOf(*filter->SceneObject()), 0);
    ClickAt(CenterOf(*filter->SceneObject()), 0);
    Input().Type("Cub");
    Advance(2);
    EXPECT_EQ(filter->Text(), "Cub");
    EXPECT_EQ(filter->TextComponent()->Layout().visibleLineCount, 1);
    EXPECT_FALSE(filter->TextComponent()->Layout().truncated);
    filter->SetText("");
    Advance(2);
  }
}

TEST_F(ContextMenuWindowTest, TypingInTheHierarchyFilterListsTheMatchingObjectsOnly) {
  SceneObject* hierarchy = WindowContent(Arbelt::DaRevadi::BuiltInWindowNames::Hierarchy);
  ASSERT_NE(hierarchy, nullptr);
  SceneObject* filter = hierarchy->Transform()->Find("FilterInput")->SceneObject();
  ClickAt(CenterOf(*filter), 0);
  Input().Type("sph");
  Advance(2);
  Arbelt::UIControls::VirtualizingTreeView* tree = HierarchyTree();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->ItemsCount(), 1);
  EXPECT_NE(RowOf(*tree, *FindObject("Sphere")), nullptr);
  EXPECT_EQ(hierarchy->GetComponent<HierarchyViewModelWithContextMenuExample>()->FilterText(), "sph");
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
