/*
 * Runs the project tree inside a started shell and checks its rows, its selection and its requests
 * to the store. The fixture builds a small folder model and a store double; Open then starts the
 * shell with the tree in a window slot and loads the model. Tests act through the tree's logic or
 * raise the control's own events, and compare the visible rows with the model's child lists. Store
 * replies are functions set on the double, so a test can let a call succeed, fail or stay pending.
 * Open has to come before Tree, Rows, Row, Select or ActivateTree is used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/IContextMenu.h"
#include "editor_shell/IProjectTree.h"
#include "editor_shell/ProjectItemRules.h"
#include "editor_shell/ProjectTreeView.h"
#include "editor_shell/ProjectTreeViewImpl.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "editor_shell/tests/RecordingContextMenu.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Find.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "platform/ui/Vesk_Text.h"
#include "project_store/AssetItem.h"
#include "testing/ProjectAsyncDouble.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvSL::ProjectItem;
using VornEngine::LogType;
using VornEngine::SceneObject;
using ItemPtr = std::shared_ptr<ProjectItem>;
using Names = std::vector<std::string>;
using Pointer = VornEngine::UI::PointerEventData;

// The tree control handles its items as reflected values, so an item is wrapped before it goes
// into a selection, a row lookup or event arguments.
Reflection::Value V(const ItemPtr& item) { return Reflection::Value(item); }

class ProjectTreeViewTest : public ShellTest {
 protected:
  // The store double is registered before Open starts the shell. The children of the root are
  // added out of name order (b, A, c.txt, C), so a missing sort shows up in the tests.
  void SetUp() override {
    ShellTest::SetUp();
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    // "Assets" > "b" > "e"; "A" (one asset only); "c.txt" (an asset); "C"
    root = std::make_shared<ProjectItem>("Assets");
    b = Folder(root, "b");
    Folder(b, "e");
    a = Folder(root, "A");
    Asset(a, "x", ".txt");
    Asset(root, "c", ".txt");
    c = Folder(root, "C");
  }
  // The shell is taken down first, while the store is still registered, because its windows were
  // built with that store in place.
  void TearDown() override {
    ShellTest::TearDown();
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
  }

  // The shell with the tree in the Project slot of its layout, the project loaded.
  ProjectTreeViewImpl* Open(bool showRoot = true) {
    auto slot = std::make_shared<QvCommon::WindowDescriptor>();
    slot->ContentPrefab = EditorShellTemplates::CreateProjectTreeContent();
    // The flag is set on the prefab before the shell starts, so the tree made from it has the
    // value from the beginning.
    slot->ContentPrefab->GetComponent<ProjectTreeView>()->ShowRootFolder = showRoot;
    Start({.windows = {.builtIn = {{"project", slot}}}});
    Tick();
    impl = VornEngine::FindFirst<ProjectTreeViewImpl>();
    EXPECT_NE(impl, nullptr);
    // The model is loaded after the Tick that brings up the window, and one more Tick follows
    // before a test looks at the rows.
    impl->LoadProject(root);
    Tick();
    return impl;
  }
  UIControls::VirtualizingTreeView* Tree() const { return impl->TreeView(); }
  // The rows from top to bottom, as names with extension. Folders under a collapsed parent do not
  // appear, so expanding and collapsing can be checked by comparing lists. A tree without an item
  // list gives an empty result.
  Names Rows() const {
    Names names;
    if (const auto& items = Tree()->Items())
      for (const Reflection::Value& item : *items) names.push_back(item.SharedAs<ProjectItem>()->NameExt());
    return names;
  }
  // Reads the model, not the control, so it includes assets and does not depend on which rows are
  // open.
  static Names ChildNames(const ItemPtr& item) { return NamesOf(*item->Children); }
  UIControls::VirtualizingTreeViewItem* Row(const ItemPtr& item) const { return Tree()->GetTreeViewItem(V(item)); }
  // Sets the selection on the control itself, which allows several items at once; the logic's
  // SetSelectedItem takes one item and finds it by path.
  void Select(const std::vector<ItemPtr>& items) {
    UIControls::ItemList list;
    for (const ItemPtr& item : items) list.push_back(V(item));
    Tree()->SetSelectedItems(list);
  }
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }
  // Deletion works on behalf of the active window, so the deletion tests call this first, and
  // again after a dialog has closed.
  void ActivateTree() { Editor()->ActivateWindow(impl->Window()); }
  // Every text shown by the open dialogs.
  static Names DialogTexts() {
    Names texts;
    for (UIControls::Dialog* dialog : VornEngine::FindAll<UIControls::Dialog>())
      for (VornEngine::UI::Vesk_Text* text : dialog->SceneObject()->GetComponentsInChildren<VornEngine::UI::Vesk_Text>(true))
        if (!text->Text().empty()) texts.push_back(text->Text());
    return texts;
  }
  // The whole text has to match, not a part of it.
  static bool Shows(const std::string& text) {
    const Names texts = DialogTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Closes the last dialog found. A failed ASSERT returns from this helper alone, so the calling
  // test goes on after it.
  static void PressOk() {
    std::vector<UIControls::Dialog*> dialogs = VornEngine::FindAll<UIControls::Dialog>();
    ASSERT_FALSE(dialogs.empty());
    dialogs.back()->Close(UIControls::DialogResult::OK);
  }

  Tavrin::Testing::ProjectAsyncDouble project;
  // The member c is the folder "C", not the asset "c.txt", which is reached through root's
  // children.
  ItemPtr root, a, b, c;
  ProjectTreeViewImpl* impl = nullptr;
};

TEST_F(ProjectTreeViewTest, TheShownRootOpensOnItsFoldersInNameOrderAndItsChildListIsResorted) {
  Open();
  ASSERT_NE(Tree(), nullptr);
  EXPECT_EQ(Tree()->SceneObject()->Name(), "ProjectTreeView");
  // The cast makes both sides pointers to the same interface, so the comparison tells whether this
  // very tree is the registered service.
  EXPECT_EQ(QvCommon::IOC::Resolve<IProjectTree>(), static_cast<IProjectTree*>(impl));
  EXPECT_TRUE(Tree()->CanDrag);
  EXPECT_EQ(Rows(), Names{"Assets"});
  EXPECT_TRUE(Row(root)->CanExpand());
  EXPECT_FALSE(Row(root)->CanEdit()) << "the root is neither renamed nor dragged";

  // Selecting the root also opens it: before this call "Assets" is the single row.
  impl->SetSelectedItem(root);
  Tick();
  // An order by character code would give A, C, b, because capitals come before small letters. The
  // expected A, b, C shows that case is ignored.
  EXPECT_EQ(Rows(), (Names{"Assets", "A", "b", "C"})) << "folders only, by name in either case";
  EXPECT_EQ(ChildNames(root), (Names{"A", "b", "C", "c.txt"})) << "the model's list takes the order, assets among it";
  EXPECT_EQ(impl->SelectedItem(), root);
  EXPECT_FALSE(Row(a)->CanExpand()) << "a folder holding only assets shows no expander";
  EXPECT_TRUE(Row(b)->CanExpand());
  EXPECT_TRUE(Row(b)->CanEdit());
}

TEST_F(ProjectTreeViewTest, AHiddenRootShowsItsFoldersAsTopRowsThatNothingDrags) {
  // Without a root row the folders are visible at once, with no selection needed to open them, and
  // the child list is already sorted.
  Open(false);
  EXPECT_EQ(Rows(), (Names{"A", "b", "C"}));
  EXPECT_EQ(ChildNames(root), (Names{"A", "b", "C", "c.txt"}));
  EXPECT_FALSE(Tree()->CanDrag);
  EXPECT_FALSE(Tree()->CanReparent);

  // A null project is valid and empties the tree.
  impl->LoadProject(nullptr);
  EXPECT_TRUE(Rows().empty());
}

TEST_F(ProjectTreeViewTest, SelectionByPathOpensCollapsedAncestorsAndIgnoresAssetsAndMissingPaths) {
  Open();
  std::vector<std::string> selected;
  // The arguments report a user action even though the test sets the selection from code.
  // Listeners see the same flag either way.
  impl->SelectionChanged().Subscribe([&](VornEngine::Object* sender, SelectionChangedArgs<ProjectItem>& args) {
    EXPECT_EQ(sender, impl);
    EXPECT_TRUE(args.IsUserAction);
    selected.push_back(args.NewItem() ? args.NewItem()->NameExt() : "none");
  });
  // Another instance of the same path: the tree's own one is selected.
  auto lookalike = std::make_shared<ProjectItem>("Assets");
  // These folders spell the path Assets/b/e but are other objects than those in the tree, so a
  // search by pointer would find nothing.
  ItemPtr e = Folder(Folder(lookalike, "b"), "e");
  impl->SetSelectedItem(e);
  EXPECT_EQ(Rows(), (Names{"Assets", "A", "b", "e", "C"}));
  ASSERT_NE(impl->SelectedItem(), nullptr);
  // The selected item has to be the tree's own instance, so that later work changes the loaded
  // model and not the copy.
  EXPECT_EQ(impl->SelectedItem(), (*b->Children)[0]);

  auto missing = std::make_shared<ProjectItem>("Assets");
  Folder(missing, "nowhere");
  // The first item is an asset that exists but has no row, the second a folder that is not in the
  // tree. Neither may clear the selection or raise the event, which is why the final list holds
  // just "e" and "none".
  for (const ItemPtr& unchanged : {(*a->Children)[0], (*missing->Children)[0]}) {
    impl->SetSelectedItem(unchanged);
    EXPECT_EQ(impl->SelectedItem(), (*b->Children)[0]) << unchanged->ToString();
  }
  impl->SetSelectedItem(nullptr);
  EXPECT_EQ(impl->SelectedItem(), nullptr);
  EXPECT_EQ(selected, (Names{"e", "none"}));
}

TEST_F(ProjectTreeViewTest, RenamingInPlaceKeepsToTheStoreNameRule) {
  Folder(b, "Old");
  Folder(b, "Taken");
  Asset(b, "Asset", ".txt");
  Open();
  impl->SetSelectedItem(b);
  // Index 1, because "e" comes before it among b's folders and the asset follows the folders. The
  // ASSERT guards this assumption about the order.
  ItemPtr old = (*b->Children)[1];
  ASSERT_EQ(old->NameExt(), "Old");
  impl->SetSelectedItem(old);
  Tick();
  std::vector<std::pair<std::string, std::string>> renamed;
  // The event comes after the change: the old name is in the arguments, while the item already
  // answers with the new one.
  impl->ItemRenamed().Subscribe([&](VornEngine::Object*, ProjectTreeRenamedEventArgs& args) {
    renamed.emplace_back(*args.OldName(), args.ProjectItem()->NameExt());
  });
  struct Case {
    const char* typed;
    const char* name;
  };
  // The cases share one folder, so each starts from the name the last one left. The refused names
  // keep "Old"; then it becomes "Asset", "old" and "Fine". That makes three events for ten
  // attempts.
  for (const Case& k : {Case{"", "Old"}, Case{"   ", "Old"}, Case{"a/b", "Old"}, Case{"..", "Old"}, Case{"Taken", "Old"},
                        Case{"con", "Old"}, Case{"Lpt1.txt", "Old"}, Case{"  Asset ", "Asset"}, Case{"old", "old"}, Case{" Fine  ", "Fine"}}) {
    UIControls::VirtualizingTreeViewItem* row = Row(old);
    ASSERT_NE(row, nullptr);
    auto* input = row->SceneObject()->GetComponentInChildren<VornEngine::UI::InputField>(true);
    // Entering edit mode fills the field with the current name, so the typed text has to be set
    // after this call.
    row->SetIsEditing(true);
    EXPECT_EQ(input->Text(), old->Name().value_or("")) << "the field starts with the name";
    input->SetText(k.typed);
    // Leaving edit mode submits the text. Spaces around it are trimmed, and a refused name
    // restores the old one in the model and in the row's label.
    row->SetIsEditing(false);
    EXPECT_EQ(old->Name().value_or(""), k.name) << "'" << k.typed << "'";
    EXPECT_EQ(row->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true)->GetText(), k.name);
  }
  EXPECT_EQ(renamed, (std::vector<std::pair<std::string, std::string>>{{"Old", "Asset"}, {"Asset", "old"}, {"old", "Fine"}}))
      << "a folder may take an asset's name (another extension) and a change of case";
}

TEST_F(ProjectTreeViewTest, TheMenuOpensForARightClickOrAFirstTouchHoldAndValidatesOnRootAndChild) {
  Open();
  impl->SetSelectedItem(root);
  RecordingContextMenu menu;
  // The recorder is a local object, so it has to be unregistered before the test ends.
  QvCommon::IOC::Register<QvCommon::IContextMenu>(&menu);
  std::vector<ItemPtr> menuFor;
  impl->ContextMenu().Subscribe([&](VornEngine::Object*, ProjectTreeContextMenuEventArgs& args) {
    menuFor = args.ProjectItems;
    EXPECT_EQ(args.MenuItems.size(), 4u);
  });
  Pointer pointer(nullptr);
  struct Gesture {
    bool hold;
    Pointer::InputButton button;
    int pointerId;
    int opens;
  };
  // The opens value is a running total. The left click leaves 0, the right click makes it 1, a
  // hold by pointer 1 leaves it there and a hold by pointer 0 brings it to 2.
  for (const Gesture& g : {Gesture{false, Pointer::InputButton::Left, 0, 0}, Gesture{false, Pointer::InputButton::Right, 1, 1},
                           Gesture{true, Pointer::InputButton::Left, 1, 1}, Gesture{true, Pointer::InputButton::Left, 0, 2}}) {
    pointer.SetButton(g.button);
    pointer.SetPointerId(g.pointerId);
    UIControls::ItemArgs args({V(root)}, &pointer);
    (g.hold ? Tree()->ItemHold : Tree()->ItemClick).Raise(nullptr, args);
    EXPECT_EQ(menu.opens, g.opens) << (g.hold ? "hold " : "click ") << g.pointerId;
  }
  EXPECT_EQ(menuFor, std::vector<ItemPtr>{root});
  // Asks the entries kept from the last opening. Their validity follows the selection at the time
  // of asking, so the same entries answer differently once b is selected, without the menu being
  // opened again.
  const auto validity = [&] {
    std::vector<bool> valid;
    for (const auto& entry : menu.items) {
      UIControls::MenuItemValidationArgs args(entry->Path, false);
      entry->Validate.Invoke(args);
      valid.push_back(args.IsValid);
    }
    return valid;
  };
  Names paths;
  for (const auto& entry : menu.items) paths.push_back(entry->Path);
  EXPECT_EQ(paths, (Names{"Create Folder", "Duplicate", "Delete", "Rename"}));
  // The root can take a new folder but cannot be duplicated, deleted or renamed.
  EXPECT_EQ(validity(), (std::vector<bool>{true, false, false, false})) << "the root";
  impl->SetSelectedItem(b);
  EXPECT_EQ(validity(), (std::vector<bool>{true, true, true, true})) << "a child";

  // Subscribed second, so the first listener still counts four entries before this one removes
  // them.
  impl->ContextMenu().Subscribe([](VornEngine::Object*, ProjectTreeContextMenuEventArgs& args) { args.MenuItems.clear(); });
  UIControls::ItemArgs right({V(b)}, &pointer);
  pointer.SetButton(Pointer::InputButton::Right);
  Tree()->ItemClick.Raise(nullptr, right);
  EXPECT_EQ(menu.opens, 2) << "a listener that empties the list opens nothing";
  QvCommon::IOC::Unregister<QvCommon::IContextMenu>(&menu);
}

TEST_F(ProjectTreeViewTest, ADoubleClickTogglesOnlyWithTheLeftButton) {
  Open();
  Pointer pointer(nullptr);
  // The right button goes first on purpose. If both buttons toggled, the first would open the root
  // and the second close it again, leaving one row instead of four.
  for (auto button : {Pointer::InputButton::Right, Pointer::InputButton::Left}) {
    pointer.SetButton(button);
    UIControls::ItemArgs args({V(root)}, &pointer);
    Tree()->ItemDoubleClick.Raise(nullptr, args);
  }
  EXPECT_EQ(Rows(), (Names{"Assets", "A", "b", "C"}));
  // The folder "e" has no row while b is collapsed, so the call opens b and "e" appears.
  impl->Toggle((*b->Children)[0]);
  EXPECT_EQ(Rows(), (Names{"Assets", "A", "b", "e", "C"})) << "a row-less folder toggles its parent";
  impl->Toggle(root);
  EXPECT_EQ(Rows(), (Names{"Assets"}));
}

TEST_F(ProjectTreeViewTest, NewFoldersTakeUniqueNamesTheirPlaceByNameAndTheSelectionAndBusyEndsEitherWay) {
  ItemPtr empty = Folder(root, "Box");
  Folder(root, "Zed");
  Open();
  impl->SetSelectedItem(root);
  // The double returns a folder without a parent, named as the tree proposed. Placing it in the
  // model and among the rows is left to the tree.
  project.createFolders = [](const std::vector<ItemPtr>&, const Names& names) {
    return VornEngine::Task<std::vector<ItemPtr>>::FromResult({std::make_shared<ProjectItem>(names[0])});
  };
  // The store's task is already complete, so the whole operation ends within this call and the
  // rows can be checked without a Tick.
  impl->CreateFolderAsync().Forget();
  EXPECT_EQ(Rows(), (Names{"Assets", "A", "b", "Box", "C", "Folder", "Zed"}));
  EXPECT_EQ(impl->SelectedItem()->NameExt(), "Folder");
  EXPECT_EQ(impl->SelectedItem()->Parent.lock(), root) << "added to the model";

  for (int i = 0; i < 2; ++i) {
    // A new folder becomes the selection, so the parent has to be selected again. Otherwise the
    // second folder would be made inside the first one and the name "Folder" would not clash.
    impl->SetSelectedItem(empty);
    impl->CreateFolderAsync().Forget();
  }
  EXPECT_EQ(ChildNames(empty), (Names{"Folder", "Folder 1"}));
  EXPECT_EQ(Rows(), (Names{"Assets", "A", "b", "Box", "Folder", "Folder 1", "C", "Folder", "Zed"}));
  EXPECT_FALSE(Editor()->IsBusy());

  // The open task holds the store call halfway, which is the one moment when the busy state can be
  // seen.
  auto pending = std::make_shared<VornEngine::TaskCompletionSource<std::vector<ItemPtr>>>();
  project.createFolders = [pending](const std::vector<ItemPtr>&, const Names&) { return pending->GetTask(); };
  VornEngine::Task<> failing = impl->CreateFolderAsync();
  EXPECT_TRUE(Editor()->IsBusy()) << "while the store works";
  // The failure reaches the waiting operation with the next Tick. It has to release the busy state
  // and still pass the error on to the caller.
  pending->SetException(std::make_exception_ptr(VornEngine::InvalidOperationException("refused")));
  Tick();
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_FALSE(Editor()->IsBusy()) << "released on the failure too";
  EXPECT_NE(failing.Exception(), nullptr);

  impl->SetSelectedItem(nullptr);
  // The call count is compared and not the rows, because it shows that the store was not even
  // asked.
  const int calls = project.createFolderCalls;
  impl->CreateFolderAsync().Forget();
  EXPECT_EQ(project.createFolderCalls, calls) << "nothing selected, nothing made";
}

TEST_F(ProjectTreeViewTest, DeletingAsksFirstRefusesTheRootAndKeepsStaticFolders) {
  ItemPtr fixed = Folder(root, "Fixed");
  project.staticItems = {fixed};
  Open();
  impl->SetSelectedItem(root);
  std::vector<Names> deleted;
  impl->ItemsDeleted().Subscribe([&](VornEngine::Object*, ProjectTreeEventArgs& args) { deleted.push_back(NamesOf(args.ProjectItems)); });
  bool veto = true;
  // The listener reads veto by reference, so changing the variable later switches the answer. The
  // question to listeners comes before the dialog, so a veto means that no dialog opens.
  impl->ItemsDeleting().Subscribe([&](VornEngine::Object*, ProjectTreeCancelEventArgs& args) { args.Cancel = veto; });
  ActivateTree();

  impl->DeleteSelectedItems();
  EXPECT_FALSE(manager->IsDialogOpened()) << "vetoed";
  veto = false;
  // With the veto lifted, the root is still refused, this time by a message. No deletion event
  // follows, as the list checked at the end shows.
  impl->DeleteSelectedItems();
  Tick();
  EXPECT_TRUE(Shows("Unable to remove root folder"));
  manager->DestroyDialogWindow();

  // A static folder is recognised after the user has confirmed, so the question appears first and
  // the refusal second.
  Select({fixed});
  ActivateTree();
  impl->DeleteSelectedItems();
  EXPECT_TRUE(Shows("You cannot undo this action"));
  PressOk();
  EXPECT_TRUE(Shows("Unable to remove folders exposed from editor")) << "only static folders: nothing removed";
  manager->DestroyDialogWindow();

  // In a mixed selection the static folder is left out and the rest is deleted: b goes, "Fixed"
  // stays, and the event names b alone.
  Select({fixed, b});
  ActivateTree();
  impl->DeleteSelectedItems();
  PressOk();
  EXPECT_FALSE(manager->IsDialogOpened());
  EXPECT_EQ(Rows(), (Names{"Assets", "A", "C", "Fixed"}));
  EXPECT_EQ(deleted, std::vector<Names>{Names{"b"}});

  ASSERT_EQ(Editor()->ActiveWindow(), nullptr) << "closing the dialog left no window active";
  // The same steps as before but without ActivateTree. The question can still be confirmed, yet
  // the folder A stays.
  Select({a});
  impl->DeleteSelectedItems();
  PressOk();
  EXPECT_EQ(Rows(), (Names{"Assets", "A", "C", "Fixed"})) << "no active window, nothing removed";
}

TEST_F(ProjectTreeViewTest, RowsTheStoreDeletedLeaveWithoutASecondDeletion) {
  Open();
  impl->SetSelectedItem(root);
  ActivateTree();
  int deletions = 0;
  impl->ItemsDeleted().Subscribe([&](VornEngine::Object*, ProjectTreeEventArgs&) { ++deletions; });
  // The list mixes a folder that has a row with an asset that has none; the asset is passed over.
  // No deletion event is raised, because the store has already done the deleting.
  impl->RemoveProjectItemsFromTree({b, (*a->Children)[0]});
  EXPECT_EQ(Rows(), (Names{"Assets", "A", "C"}));
  EXPECT_EQ(deletions, 0);
}

TEST_F(ProjectTreeViewTest, DropRules) {
  ItemPtr x = Folder(root, "X");
  ItemPtr inner = Folder(x, "Inner");
  ItemPtr holder = Folder(root, "Holder");
  Folder(holder, "X");
  // Its full name is "X.txt", so it does not clash with the folder "X" inside Holder. The
  // extension is part of the comparison.
  ItemPtr asset = Asset(root, "X", ".txt");
  // Three kinds of scene object: one without the editor component, one with it, and one whose
  // component forbids making a template.
  SceneObject* plain = SceneObject::Create("Plain");
  auto* exposed = SceneObject::Create("Exposed")->AddComponent<QvCommon::ExposeToEditor>();
  auto* locked = SceneObject::Create("Locked")->AddComponent<QvCommon::ExposeToEditor>();
  locked->CanCreatePrefab = false;
  // The cast stores the value as a plain engine object pointer, although the variable points to a
  // component.
  const Reflection::Value object(static_cast<VornEngine::Object*>(exposed));
  const Reflection::Value lockedObject(static_cast<VornEngine::Object*>(locked));
  const Reflection::Value plainObject(static_cast<VornEngine::Object*>(plain));
  struct Case {
    const char* name;
    ItemPtr target;
    UIControls::ItemList items;
    bool canDrop;
    bool canCreatePrefab;
  };
  const std::vector<Case> cases = {
      {"a folder into another", c, {V(x)}, true, false},
      {"onto itself", x, {V(x)}, false, false},
      {"into its own child", inner, {V(x)}, false, false},
      {"onto a folder holding the same name", holder, {V(x)}, false, false},
      {"an asset beside a same-named folder", holder, {V(asset)}, true, false},
      {"no target", nullptr, {V(x)}, false, false},
      {"a scene object", c, {object}, false, true},
      {"a scene object not allowed a template", c, {object, lockedObject}, false, false},
      {"an object that is not editable", c, {plainObject}, false, false},
  };
  // The rules are called directly, before a shell exists. One object that may not become a
  // template is enough to refuse the whole list.
  for (const Case& k : cases) {
    EXPECT_EQ(ProjectItemRules::CanDrop(k.target, k.items, NameComparison::Exact), k.canDrop) << k.name;
    EXPECT_EQ(ProjectItemRules::CanCreatePrefab(k.items), k.canCreatePrefab) << k.name;
  }

  Open();
  impl->SetSelectedItem(root);
  struct Enter {
    ItemPtr target;
    ItemPtr dragged;
    bool allowed;
  };
  // The same rules seen through the control's drag event, where a refused target sets Cancel. The
  // last target is an asset, which cannot take a folder.
  for (const Enter& e : {Enter{c, x, true}, Enter{x, x, false}, Enter{holder, x, false}, Enter{asset, x, false}}) {
    UIControls::ItemDropCancelArgs args({V(e.dragged)}, V(e.target), UIControls::ItemDropAction::SetLastChild, false, nullptr);
    Tree()->ItemDragEnter.Raise(nullptr, args);
    EXPECT_EQ(args.Cancel, !e.allowed) << e.target->NameExt();
  }
}

TEST_F(ProjectTreeViewTest, ARowMoveTheStoreRefusesReloadsTheTreeAndKeepsTheSelection) {
  Open();
  impl->SetSelectedItem(root);
  // Selecting "e" opens b as well, so there is an expanded branch and a deep selection to bring
  // back after the refused move.
  impl->SetSelectedItem((*b->Children)[0]);
  std::vector<std::pair<Names, std::string>> moves;
  project.move = [&](const std::vector<ItemPtr>& items, const ItemPtr& target) {
    moves.emplace_back(NamesOf(items), target->NameExt());
    return VornEngine::Task<>::CompletedTask();
  };
  Pointer pointer(nullptr);
  UIControls::ItemDropArgs drop({V(a)}, V(c), UIControls::ItemDropAction::SetLastChild, false, &pointer);
  Tree()->ItemDrop.Raise(nullptr, drop);
  // The same row and target as the drop before, but placed beside the target instead of in it. It
  // must not reach the store, so the list keeps one move.
  UIControls::ItemDropArgs beside({V(a)}, V(c), UIControls::ItemDropAction::SetNextSibling, false, &pointer);
  Tree()->ItemDrop.Raise(nullptr, beside);
  EXPECT_EQ(moves, (std::vector<std::pair<Names, std::string>>{{{"A"}, "C"}})) << "only a drop into a folder moves";

  // The control has moved the row already when the store refuses.
  Tree()->ChangeParent(V(c), V(b));
  // At this point b sits under C in the rows but still under Assets in the model. Reloading from
  // the model is what puts the row back.
  project.move = [](const std::vector<ItemPtr>&, const ItemPtr&) {
    return VornEngine::Task<>::FromException(std::make_exception_ptr(VornEngine::InvalidOperationException("refused")));
  };
  VornEngine::Task<> refused = impl->MoveAsync({b}, c);
  Tick();
  EXPECT_TRUE(refused.IsFaulted());
  EXPECT_EQ(Rows(), (Names{"Assets", "A", "b", "e", "C"})) << "the rows follow the store again";
  // The selection survives the reload, and with it the open state of b, which is why "e" is among
  // the rows.
  EXPECT_EQ(impl->SelectedItem(), (*b->Children)[0]);
  EXPECT_FALSE(Editor()->IsBusy());
  EXPECT_NE(refused.Exception(), nullptr);
}

TEST_F(ProjectTreeViewTest, DropsFromOtherWindowsMoveProjectItemsOrMakeATemplateOfTheFirstObject) {
  Open();
  impl->SetSelectedItem(root);
  QvCommon::IDragDrop* dragDrop = Editor()->DragDrop();
  int moves = 0;
  project.move = [&](const std::vector<ItemPtr>&, const ItemPtr&) {
    ++moves;
    return VornEngine::Task<>::CompletedTask();
  };
  Pointer pointer(nullptr);
  Tick();
  // The row's position is read after a Tick. The event data and the mouse are both put on its
  // centre, so that they agree on which row is the target.
  pointer.SetPosition(Centre(static_cast<VornEngine::UI::RectTransform*>(Row(c)->Transform())));
  Input().MoveMouse(pointer.Position());
  Tick();
  // Replays a drag from another window in its full order: begin, enter, drag, drop, reset. The
  // target is read before the drop, while the drag is still going on.
  const auto dropWith = [&](UIControls::ItemList items) {
    dragDrop->RaiseBeginDrag(nullptr, ::Binding::Sequence::Of(items), pointer, QvCommon::KnownCursor::DropNotAllowed);
    impl->OnDragEnter(pointer);
    impl->OnDrag(pointer);
    const Reflection::Value target = Tree()->DropTarget();
    impl->OnDrop(pointer);
    dragDrop->Reset();
    return target;
  };
  EXPECT_EQ(dropWith({V(a)}).SharedAs<ProjectItem>(), c);
  EXPECT_EQ(moves, 1);
  EXPECT_FALSE(Tree()->IsExternalDragInProgress());

  auto* first = SceneObject::Create("First")->AddComponent<QvCommon::ExposeToEditor>();
  auto* second = SceneObject::Create("Second")->AddComponent<QvCommon::ExposeToEditor>();
  dropWith({Reflection::Value(static_cast<VornEngine::Object*>(first)), Reflection::Value(static_cast<VornEngine::Object*>(second))});
  // Still 1 from the drop before: scene objects take the template path and do not go to the store
  // as a move.
  EXPECT_EQ(moves, 1);
  EXPECT_TRUE(Shows("Include dependencies?")) << "the editor makes the template";
  const std::vector<UIControls::Dialog*> dialogs = VornEngine::FindAll<UIControls::Dialog>();
  ASSERT_EQ(dialogs.size(), 1u) << "of the first object only";
  using Double = Tavrin::Testing::ProjectAsyncDouble;
  // Gives the save an answer that is already complete, so closing the dialog below can finish the
  // drop. An empty result will do, as nothing reads the saved items.
  project.saveNew = [](const Double::Items&, const Double::Objects&) { return VornEngine::Task<Double::Items>::FromResult({}); };
  dialogs.front()->Close(UIControls::DialogResult::Cancel);  // "No": the template is saved alone and the drop ends
}

TEST_F(ProjectTreeViewTest, WithoutAnEditorTheLogicStaysInert) {
  // A tree on its own, without Open: it has no row prefab and no editor runs, so both errors are
  // expected and taken from the log.
  SceneObject* bare = SceneObject::CreateTemplate("Bare");
  bare->AddComponent<VornEngine::UI::RectTransform>();
  bare->AddComponent<ProjectTreeView>();
  SceneObject* live = VornEngine::Object::Instantiate(bare);
  Tick();
  EXPECT_TRUE(TakeLog(LogType::Error, "TreeViewPrefab is null"));
  EXPECT_TRUE(TakeLog(LogType::Error, "Editor is null"));
  // The test added the view alone; the logic component beside it came with the view. It exists,
  // but it has made no tree control and has not registered itself as the project tree service.
  auto* logic = live->GetComponent<ProjectTreeViewImpl>();
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(logic->TreeView(), nullptr);
  EXPECT_EQ(QvCommon::IOC::Resolve<IProjectTree>(), nullptr);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
