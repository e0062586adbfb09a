/*
 * Drives the folder tree's view model the way the tree control would: set a target or source
 * items, call the gesture's handler, then look at the rows, the selection and the notices raised.
 * The fixture puts a programmable store double behind the tree and records what the tree announces
 * in three lists. A test hands the double a finished, failed or still pending task, which decides
 * whether the effect shows at once or after a Tick. Dialogs are real ones, found by their label
 * text and closed with a chosen result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Find.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/ui/Vesk_Text.h"
#include "testing/ProjectAsyncDouble.h"
#include "ui_controls/Dialog.h"
#include "view_models/ProjectTreeViewModel.h"
#include "view_models/base/IProjectTreeModel.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using DaRevadi::Testing::Asset;
using DaRevadi::Testing::Folder;
using QvSL::ProjectItem;
using Action = UIControls::HierarchicalDataChangedAction;
using Flags = UIControls::HierarchicalDataItemFlags;
using ItemPtr = std::shared_ptr<ProjectItem>;
using Items = std::vector<ItemPtr>;
using Names = std::vector<std::string>;
using Double = Tavrin::Testing::ProjectAsyncDouble;

// Order matters in SetUp: the store is registered before the shell starts, the folders exist
// before the tree is given its root, and the listeners are attached before the first frame so that
// no later notice is missed. Tests that count notices clear the list after their own preparation,
// because selecting and expanding may add to it.
class ProjectTreeViewModelTest : public DaRevadi::Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    Start();
    // "Assets" > "b" > "e"; "A" (an asset "x.txt" only); "c.txt" (an asset); "C"; "Static" (static)
    root = std::make_shared<ProjectItem>("Assets");
    b = Folder(root, "b");
    e = Folder(b, "e");
    a = Folder(root, "A");
    // Gives "A" a child that is not a folder, so that having children in the project and having
    // child rows can be told apart.
    Asset(a, "x", ".txt");
    Asset(root, "c", ".txt");
    c = Folder(root, "C");
    fixed = Folder(root, "Static");
    project.staticItems.insert(fixed);
    project.rootFolder = root;
    tree = VornEngine::SceneObject::Create("Tree")->AddComponent<ProjectTreeViewModel>();
    tree->HierarchicalDataChanged().Subscribe(
        [this](UIControls::INotifyHierarchicalDataChanged*, const UIControls::HierarchicalDataChangedEventArgs& args) {
          // The remove-selected notice is a removal of no particular item.
          const bool selected = args.Action() == Action::Remove && args.Item().IsEmpty();
          // Recorded under its own action, so Count(Remove) sees removals of named rows and
          // Count(RemoveSelected) sees confirmed deletes, with no overlap.
          notices.push_back(selected ? Action::RemoveSelected : args.Action());
        });
    tree->ItemsRemoved.Subscribe([this](const Items& items) { removed.push_back(items); });
    tree->ItemRenamed.Subscribe([this](const ItemPtr& item, const std::string& old) {
      renamed.push_back(item->Name().value_or("") + " from " + old);
    });
    Tick();
    tree->SetRootFolder(root);
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }

  static Names NamesOf(const std::vector<ItemPtr>& items) { return DaRevadi::Testing::NamesOf(items); }
  static std::shared_ptr<const ::Binding::Sequence> Drag(const Items& items) { return ::Binding::Sequence::Of(items); }
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }
  void Select(const Items& items) { tree->SetSelectedItems(std::make_shared<const Items>(items)); }
  int Count(Action action) const { return static_cast<int>(std::count(notices.begin(), notices.end(), action)); }
  // True when a label in some open dialog has exactly this text; a part of a longer message does
  // not match.
  static bool Shows(const std::string& text) {
    for (UIControls::Dialog* dialog : VornEngine::FindAll<UIControls::Dialog>())
      for (auto* label : dialog->SceneObject()->GetComponentsInChildren<VornEngine::UI::Vesk_Text>(true))
        if (label->Text() == text) return true;
    return false;
  }
  // Closes the open dialog (there is one at a time here); the frame after lets it go.
  void Close(UIControls::DialogResult result) {
    std::vector<UIControls::Dialog*> dialogs = VornEngine::FindAll<UIControls::Dialog>();
    // A failed ASSERT leaves this helper only, and the calling test runs on.
    ASSERT_EQ(dialogs.size(), 1u);
    dialogs.front()->Close(result);
    Tick();
  }
  // The rename gesture: begin, the control writes the typed text, end.
  void Rename(const ItemPtr& item, const std::string& text) {
    tree->SetTargetItem(item);
    tree->OnItemBeginEdit();
    // The item already carries the typed text when the edit ends, so the name to restore, or to
    // report as the old one, has to be taken when the edit begins.
    item->SetName(text);
    tree->OnItemEndEdit();
  }

  Double project;
  ItemPtr root, a, b, c, e, fixed;
  ProjectTreeViewModel* tree = nullptr;
  std::vector<Action> notices;
  std::vector<Items> removed;
  Names renamed;
};

TEST_F(ProjectTreeViewModelTest, ShowsOnlyFoldersInNameOrderAndIsTheFallbackTreeModelWhileItLives) {
  EXPECT_EQ(QvCommon::IOC::Resolve<Models::IProjectTreeModel>(), static_cast<Models::IProjectTreeModel*>(tree));
  EXPECT_EQ(static_cast<int>(tree->GetFlags()), -103);
  EXPECT_EQ(*tree->GetChildren(nullptr), Items{root});
  // The order ignores case: by character code "b" would come after "C" and "Static". The asset
  // "c.txt" is filtered out.
  EXPECT_EQ(NamesOf(*tree->GetChildren(root)), (Names{"A", "b", "C", "Static"}));
  EXPECT_EQ(NamesOf(*root->Children), (Names{"A", "b", "C", "c.txt", "Static"})) << "sorted in place, assets kept";
  EXPECT_EQ(tree->IndexOf(root, c), 2);
  // The index refers to the item's full child list, not to the visible rows: A 0, b 1, C 2, c.txt
  // 3, Static 4. Among the rows alone "Static" would be at 3.
  EXPECT_EQ(tree->IndexOf(root, fixed), 4) << "counted among the assets";
  EXPECT_FALSE(tree->HasChildren(a)) << "an asset is no row";
  EXPECT_TRUE(tree->HasChildren(b));
  EXPECT_EQ(tree->GetParent(e), b);
  // Destroying the tree must also withdraw its registration, otherwise the container would hand
  // out a dead model. The member still points at the destroyed component until it is assigned
  // again below.
  VornEngine::Object::DestroyImmediate(tree->SceneObject());
  EXPECT_EQ(QvCommon::IOC::Resolve<Models::IProjectTreeModel>(), nullptr);
  // Every tree runs its first frame, not only the type's first.
  tree = VornEngine::SceneObject::Create("Tree")->AddComponent<ProjectTreeViewModel>();
  Tick();
  EXPECT_EQ(QvCommon::IOC::Resolve<Models::IProjectTreeModel>(), static_cast<Models::IProjectTreeModel*>(tree));
}

TEST_F(ProjectTreeViewModelTest, ItemFlagsFollowTheItemAndWhetherTheDragMayDropThere) {
  // "models" lies inside "C" while "Models" lies beside it, so dragging the second onto "C"
  // clashes only if case is ignored.
  ItemPtr models = Folder(c, "models");
  ItemPtr upper = Folder(root, "Models");
  struct Case {
    const char* name;
    ItemPtr item;
    Items dragged;  // empty: no drag
    int flags;
  };
  // The expected numbers are bit masks. -1 has every bit set, -177 lacks 128, 32 and 16, and -145
  // lacks 128 and 16. A refused drop clears 256 and nothing else, giving -257, while a permitted
  // drag leaves the folder at -1.
  const std::vector<Case> cases = {
      {"static", fixed, {}, -177},
      {"root", root, {}, -145},
      {"folder", b, {}, -1},
      {"folder receiving a drag", b, {c}, -1},
      {"onto itself", b, {b}, -1 & ~256},
      {"below the dragged folder", e, {b}, -1 & ~256},
      {"holding a child of that name in another case", c, {upper}, -1 & ~256},
  };
  for (const Case& k : cases) {
    // Set for each case, with null when there is no drag, so that the items dragged in one case
    // don't affect the next.
    tree->SetSourceItems(k.dragged.empty() ? nullptr : Drag(k.dragged));
    EXPECT_EQ(static_cast<int>(tree->GetItemFlags(k.item)), k.flags) << k.name;
  }
}

TEST_F(ProjectTreeViewModelTest, SelectingAnEqualFolderOfAnotherTreeSelectsTheOwnNodeAndOpensItsParent) {
  // A second tree with the same names but different objects. Selecting its "e" has to end at this
  // tree's own node, which the pointer comparison below proves.
  ItemPtr otherRoot = std::make_shared<ProjectItem>("Assets");
  ItemPtr otherE = Folder(Folder(otherRoot, "b"), "e");
  tree->SetSelectedItem(otherE);
  EXPECT_EQ(tree->SelectedItem(), e);
  EXPECT_TRUE(tree->IsExpanded(b));
  // From here the calls go through the interface, so its view of the selection is checked as well.
  Models::IProjectTreeModel& model = *tree;
  model.SetSelectedItem(Asset(otherRoot, "c", ".txt"));
  // The refused asset leaves the earlier selection standing; it is the null below that clears it.
  EXPECT_EQ(model.SelectedItem(), e) << "an asset selects nothing";
  model.SetSelectedItem(nullptr);
  EXPECT_FALSE(model.HasSelectedItems());
}

TEST_F(ProjectTreeViewModelTest, DoubleClickOpensAndClosesAFolderAndSelectAllTakesTheFoldersShownInRowOrder) {
  std::vector<Names> reported;
  tree->SelectionChanged.Subscribe([&](const auto&, const auto& selected) {
    reported.push_back(selected ? NamesOf(*selected) : Names{});
  });
  tree->Expand(root);
  tree->SetTargetItem(b);
  tree->OnItemDoubleClick();
  EXPECT_TRUE(tree->IsExpanded(b));
  tree->OnSelectAll();
  // Rows are listed depth first, so "e" follows its open parent "b" directly and comes before "C".
  EXPECT_EQ(NamesOf(*tree->SelectedItems()), (Names{"Assets", "A", "b", "e", "C", "Static"})) << "no asset rows";
  // One entry in all: expanding and double clicking reported no selection change, and selecting
  // everything reported one change and not one per row.
  EXPECT_EQ(reported, std::vector<Names>{(Names{"Assets", "A", "b", "e", "C", "Static"})}) << "the project window is told";

  tree->SetTargetItem(b);
  tree->OnItemDoubleClick();
  EXPECT_FALSE(tree->IsExpanded(b));
  tree->OnSelectAll();
  EXPECT_EQ(NamesOf(*tree->SelectedItems()), (Names{"Assets", "A", "b", "C", "Static"})) << "a closed folder's rows are hidden";

  // Drops the notices of the steps above, so that an empty list says something about the double
  // click without a target.
  notices.clear();
  tree->SetTargetItem(nullptr);
  tree->OnItemDoubleClick();
  EXPECT_TRUE(notices.empty()) << "a double click beside the rows opens nothing";
}

TEST_F(ProjectTreeViewModelTest, CreateFolderTakesTheFirstFreeNameThroughTheLockedStoreAndSelectsTheNewRow) {
  // Both names block a candidate although the first differs in case: "Folder" clashes with
  // "folder", "Folder 1" is free, and "Folder 2" is never needed.
  Folder(b, "folder");
  Folder(b, "Folder 2");
  Items parents;
  Names names;
  // The double returns a new item without attaching it to a parent. Finding it among the children
  // of "b" afterwards shows that the tree does the attaching.
  project.createFolders = [&](const Items& p, const Names& n) {
    parents = p;
    names = n;
    return VornEngine::Task<Items>::FromResult({std::make_shared<ProjectItem>(n.front())});
  };
  Select({b});
  notices.clear();
  // The store's task is already finished, so the whole operation completes inside this call and no
  // Tick is needed before the checks.
  tree->CreateFolderAsync().Forget();
  EXPECT_EQ(parents, Items{b});
  EXPECT_EQ(names, Names{"Folder 1"});
  ASSERT_EQ(project.createFolderCalls, 1);
  EXPECT_EQ(NamesOf(*tree->GetChildren(b)), (Names{"e", "folder", "Folder 1", "Folder 2"}));
  EXPECT_EQ(tree->SelectedItem()->Name(), "Folder 1");
  EXPECT_EQ(Count(Action::Add), 1);
  EXPECT_EQ(Count(Action::SetNextSibling), 1) << "placed after \"folder\", as the rows show";
  EXPECT_TRUE(tree->IsExpanded(b));
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_F(ProjectTreeViewModelTest, AFailingStoreCallLeavesTheEditorNotBusyAndTellsTheUser) {
  // Keeps the store call open, so the busy state can be seen both while waiting and after the
  // failure.
  VornEngine::TaskCompletionSource<Items> pending;
  project.createFolders = [&](const Items&, const Names&) { return pending.GetTask(); };
  Select({b});
  tree->CreateFolderAsync().Forget();
  EXPECT_TRUE(Editor()->IsBusy());
  pending.TrySetException(std::make_exception_ptr(std::runtime_error("disk full")));
  // The waiting operation resumes in this frame; the busy flag, the log and the dialog are checked
  // after it.
  Tick();
  EXPECT_FALSE(Editor()->IsBusy());
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, "disk full"));
  EXPECT_TRUE(Shows("Create Folder failed"));
  // Nothing was added ahead of the answer, so a failed creation leaves no row to take back.
  EXPECT_EQ(NamesOf(*b->Children), Names{"e"});
}

TEST_F(ProjectTreeViewModelTest, RefusedRenamesKeepTheOldNameAndRaiseNothing) {
  // The clash is with an asset, not a folder: names must be unique among all siblings, including
  // those the tree does not show.
  Asset(root, "Taken", "");
  struct Case {
    const char* name;
    ItemPtr item;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"case-only change", c, "c"},       {"sibling clash in another case", c, "TAKEN"},
      {"unchanged", c, "C"},              {"empty", c, ""},
      {"blanks", c, "  "},                {"reserved device name", c, "con"},
      {"over 255 bytes", c, std::string(256, 'n')},
      {"the root", root, "Root"},
  };
  for (const Case& k : cases) {
    // Read before the gesture, because Rename overwrites the name on the item itself.
    const std::string old = k.item->Name().value_or("");
    Rename(k.item, k.text);
    EXPECT_EQ(k.item->Name(), old) << k.name;
  }
  EXPECT_TRUE(renamed.empty());
  // The one accepted rename also shows that surrounding blanks are cut: " Cubes " is stored as
  // "Cubes". Exactly one notice follows, carrying the name from before the edit.
  Rename(c, " Cubes ");
  EXPECT_EQ(c->Name(), "Cubes");
  EXPECT_EQ(renamed, Names{"Cubes from C"});
}

TEST_F(ProjectTreeViewModelTest, DragEnterDropsAnInvalidTargetAndOnlyADropOntoAFolderMovesThroughTheLock) {
  tree->SetSourceItems(Drag({b}));
  tree->SetTargetItem(e);
  // "e" lies inside the dragged "b", and moving a folder into itself is impossible, so entering
  // clears the target.
  tree->OnItemDragEnter();
  EXPECT_EQ(tree->TargetItem(), nullptr) << "below the dragged folder";

  Items moved;
  ItemPtr movedTo;
  project.move = [&](const Items& items, const ItemPtr& target) {
    moved = items;
    movedTo = target;
    return VornEngine::Task<>::CompletedTask();
  };
  tree->OnItemsBeginDrag();
  tree->SetTargetItem(c);
  // Marks the drop as one between two rows. Rows are sorted by name and have no place of their own
  // to drop into, so the store must not be called.
  tree->OnItemsSetNextSibling();
  tree->OnItemsDrop();
  EXPECT_EQ(project.moveCalls, 0) << "between rows";
  // The same drag, now dropped onto the row. Source and target are not set again, so the first
  // drop must have left both in place.
  tree->OnItemsSetLastChild();
  tree->OnItemsDrop();
  EXPECT_EQ(project.moveCalls, 1);
  EXPECT_EQ(moved, Items{b});
  EXPECT_EQ(movedTo, c);
  EXPECT_FALSE(Editor()->IsBusy());
}

// The tree shows the dropped folder in the target's row, opened, before the store answers: until then the target
// counts as a parent (rows bound again keep it open and the view model takes it as expanded); a refusal leaves it
// closed again, since it has no children.
TEST_F(ProjectTreeViewModelTest, ADropTargetCountsAsAParentUntilTheStoreAnswers) {
  // Holds the move open: the checks before the answer see the pending state, and those after the
  // Tick see the refusal.
  VornEngine::TaskCompletionSource<> answer;
  project.move = [&](const Items&, const ItemPtr&) { return answer.GetTask(); };
  tree->OnItemsBeginDrag();
  tree->SetSourceItems(Drag({b}));
  tree->SetTargetItem(c);
  tree->OnItemsSetLastChild();
  tree->OnItemsDrop();
  ASSERT_EQ(project.moveCalls, 1);
  EXPECT_TRUE(tree->HasChildren(c)) << "the target of the pending move";
  // "C" has no children of its own, so opening it relies on the pending move.
  tree->Expand(c);
  EXPECT_TRUE(tree->IsExpanded(c));

  answer.SetException(Double::StorageFailure(QvSL::Error::E_NotFound));
  Tick();
  EXPECT_FALSE(tree->HasChildren(c));
  EXPECT_FALSE(tree->IsExpanded(c)) << "no open row without children";
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, ""));
  EXPECT_TRUE(Shows("Move failed"));
}

TEST_F(ProjectTreeViewModelTest, AMoveTheStoreRefusesReloadsTheTreeAndKeepsTheSelection) {
  // The task has already failed when it is returned, so the refusal needs no separate step to
  // trigger it.
  project.move = [](const Items&, const ItemPtr&) {
    return VornEngine::Task<>::FromException(Double::StorageFailure(QvSL::Error::E_NotFound));
  };
  // The selected folder lies inside the one being moved, so a reload that lost the selection, or
  // failed to open "b" again, would show up below.
  Select({e});
  notices.clear();
  tree->MoveAsync({b}, c).Forget();
  Tick();
  EXPECT_EQ(tree->SelectedItem(), e);
  EXPECT_TRUE(tree->IsExpanded(b)) << "the reload forgot the open rows and the selection opened them again";
  EXPECT_FALSE(Editor()->IsBusy());
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, ""));
  EXPECT_TRUE(Shows("Move failed"));
}

TEST_F(ProjectTreeViewModelTest, DeleteAsksAndRemovesOnlyOnConfirmationNeverTheRoot) {
  // The root is selected together with a folder that could be removed. The whole request is
  // refused, not just the root's part of it.
  Select({root, b});
  tree->RemoveSelectedItems();
  EXPECT_TRUE(Shows("Unable to remove root folder"));
  Close(UIControls::DialogResult::OK);
  EXPECT_EQ(Count(Action::RemoveSelected), 0);

  Select({b});
  tree->RemoveSelectedItems();
  EXPECT_TRUE(Shows("You cannot undo this action"));
  Close(UIControls::DialogResult::Cancel);
  EXPECT_EQ(Count(Action::RemoveSelected), 0);

  // There is no new Select: cancelling has to leave "b" selected, or the question would not be
  // asked again.
  tree->RemoveSelectedItems();
  EXPECT_TRUE(Shows("You cannot undo this action"));
  Close(UIControls::DialogResult::OK);
  EXPECT_EQ(Count(Action::RemoveSelected), 1);
  // With its only selected row gone, the tree selects the root instead of nothing.
  EXPECT_EQ(tree->SelectedItem(), root);
}

TEST_F(ProjectTreeViewModelTest, RowsTheStoreDeletedGoWithoutAskingItAgainAndAnEmptySelectionFallsBackToTheRoot) {
  Select({b});
  // One folder and one asset are passed. The asset has no row, so a single Remove notice is
  // expected for the two items.
  tree->RemoveProjectItemsFromTree({b, Asset(c, "z", ".txt")});
  EXPECT_EQ(Count(Action::Remove), 1) << "folders only";
  // ItemsRemoved stays silent here because the store already knows of the deletion. Below,
  // OnItemsRemoved does raise it, with the selected items as its content.
  EXPECT_TRUE(removed.empty());
  EXPECT_EQ(tree->SelectedItem(), root);
  Select({c});
  tree->OnItemsRemoved();
  EXPECT_EQ(removed, std::vector<Items>{Items{c}}) << "a removal the control makes on a confirmed delete is told";
}

TEST_F(ProjectTreeViewModelTest, ExternalDropsMoveProjectItemsAndMakeTemplatesOfSceneObjects) {
  project.move = [](const Items&, const ItemPtr&) { return VornEngine::Task<>::CompletedTask(); };
  // A project item coming from outside the tree control is handled as a move, so it reaches the
  // same store call as a drag within the tree.
  ItemPtr loose = Folder(a, "loose");
  tree->SetExternalDragObjects(Drag({loose}));
  tree->SetTargetItem(c);
  tree->OnExternalObjectDrop();
  EXPECT_EQ(project.moveCalls, 1);
  // The drop ends the external drag, so the tree must not go on accepting objects after it.
  EXPECT_FALSE(tree->CanDropExternalObjects());

  auto* exposed = VornEngine::SceneObject::Create("Exposed")->AddComponent<QvCommon::ExposeToEditor>();
  // The component is boxed as a plain engine object, so the tree has to work out from the value
  // itself that this is no project item.
  tree->SetExternalDragObjects(
      ::Binding::Sequence::Of(std::vector<Reflection::Value>{Reflection::Value(static_cast<VornEngine::Object*>(exposed))}));
  tree->OnExternalObjectEnter();
  EXPECT_TRUE(tree->CanDropExternalObjects());
  tree->OnExternalObjectDrop();
  // Still the one move from the first half: the scene object took the other path.
  EXPECT_EQ(project.moveCalls, 1);
  EXPECT_TRUE(Shows("Include dependencies?")) << "the editor makes the template";
  EXPECT_FALSE(tree->CanDropExternalObjects());
  // Installed before the dialog is closed, so that a save started by the answer finds a finished,
  // empty result.
  project.saveNew = [](const Double::Items&, const Double::Objects&) { return VornEngine::Task<Double::Items>::FromResult({}); };
  Close(UIControls::DialogResult::Cancel);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
