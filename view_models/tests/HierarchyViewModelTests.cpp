/*
 * Runs a HierarchyViewModel against a started editor shell and checks that objects, selection,
 * undo, drops and menu commands agree on both sides. The fixtures build on each other: the base
 * makes two exposed roots and the view model, the next adds children and records change notices,
 * and the later ones replace services such as the asset store or the window manager. Replacement
 * services have to be registered before the view model is made, since it resolves them then. Tests
 * act either on the editor or on the view model and read the result from the other side, with Tick
 * letting deferred work run.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IQvStudyoExt.h"
#include "editor_shell/test_support/RecordingProject.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "editor_shell/tests/ShellFixture.h"
#include "project_store/AssetItem.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "testing/ProjectAsyncDouble.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflection/TypeOf.h"
#include "platform/binding/Sequence.h"
#include "platform/reflection/Registry.h"
#include "view_models/HierarchyView.h"
#include "view_models/HierarchyViewModel.h"
#include "view_models/MenuItemViewModel.h"
#include "view_models/base/IProjectTreeModel.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using QvCommon::ExposeToEditor;
using Item = HierarchyViewModel::Item;
using Action = UIControls::HierarchicalDataChangedAction;

// The base fixture keeps two counters that later tests compare before and after a step: binds
// rises with each DataSource notice, which means the tree is rebuilt, and selectNotices with each
// Select notice. Tests compare differences, not totals, because setting up already moves the
// counters.
class HierarchyViewModelTest : public DaRevadi::Testing::ShellTest {
 protected:
  // The order matters. The shell is started first, Provide then registers a subclass's services,
  // and only after that is the view model added. A is made active before the view model exists, so
  // its selection must be copied from the editor without any change event to announce it.
  void SetUp() override {
    ShellTest::SetUp();
    Start();
    Provide();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
    a = Exposed("A");
    b = Exposed("B");
    editor->Selection()->SetActiveObject(a->SceneObject());
    vm = VornEngine::SceneObject::Create("Hierarchy")->AddComponent<HierarchyViewModel>();
    vm->PropertyChanged().Subscribe([this](auto*, const auto& args) {
      if (args.PropertyName == "DataSource") ++binds;
    });
    vm->HierarchicalDataChanged().Subscribe(
        [this](UIControls::INotifyHierarchicalDataChanged*, const UIControls::HierarchicalDataChangedEventArgs& args) {
          if (args.Action() == Action::Select) ++selectNotices;
        });
    Tick();
  }

  // Services the view model resolves when it is made.
  virtual void Provide() {}
  static ExposeToEditor* Exposed(const char* name) {
    return VornEngine::SceneObject::Create(name)->AddComponent<ExposeToEditor>();
  }
  // A null selection and an empty one both give an empty list here, so this helper cannot tell
  // them apart.
  std::vector<std::string> TreeSelection() const {
    std::vector<std::string> names;
    if (const auto& items = vm->SelectedItems())
      for (const Item& item : *items) names.push_back(item->SceneObject()->Name());
    return names;
  }
  using Names = std::vector<std::string>;

  QvCommon::IQvStudio* editor = nullptr;
  ExposeToEditor* a = nullptr;
  ExposeToEditor* b = nullptr;
  HierarchyViewModel* vm = nullptr;
  int binds = 0;
  int selectNotices = 0;
};

TEST_F(HierarchyViewModelTest, SelectionGoesBothWaysWithoutEcho) {
  EXPECT_EQ(TreeSelection(), Names{"A"}) << "the editor selection is in the tree from the first frame";
  int editorChanges = 0;
  // The handler writes to a local counter, so it is disconnected at the end of the test; the
  // editor's selection outlives that local.
  auto counting = editor->Selection()->SelectionChanged().Subscribe([&](const QvCommon::ObjectArray&) { ++editorChanges; });

  editor->Selection()->SetActiveObject(b->SceneObject());
  EXPECT_EQ(TreeSelection(), Names{"B"});
  EXPECT_EQ(editorChanges, 1) << "the copied selection is not sent back";

  // One selection of two items has to arrive as one change, taking the counter from 1 to 2. The
  // order is kept as well, so b ends up at index 1.
  vm->SetSelectedItems(std::make_shared<const std::vector<Item>>(std::vector<Item>{a, b}));
  EXPECT_EQ(editorChanges, 2) << "a tree selection reaches the editor once";
  ASSERT_EQ(editor->Selection()->Objects().size(), 2u);
  EXPECT_EQ(editor->Selection()->Objects()[1].Get(), b->SceneObject());

  vm->SetSelectedItems(nullptr);
  EXPECT_TRUE(editor->Selection()->Objects().empty());
  counting.Disconnect();
}

TEST_F(HierarchyViewModelTest, WhileASceneLoadsTheTreeListensToNothing) {
  editor->SceneLoading().Raise();
  // Both counters are taken after SceneLoading, so whatever that event itself causes is not
  // counted against the silence that follows.
  const int bindsBefore = binds, noticesBefore = selectNotices;
  editor->Selection()->SetActiveObject(b->SceneObject());
  editor->PlaymodeStateChanged().Raise();
  EXPECT_EQ(TreeSelection(), Names{"A"});
  EXPECT_EQ(binds, bindsBefore);
  EXPECT_EQ(selectNotices, noticesBefore);

  editor->SceneLoaded().Raise();
  EXPECT_EQ(TreeSelection(), Names{"B"}) << "the loaded scene's selection is taken again";
  EXPECT_EQ(binds, bindsBefore + 1);
  // SceneLoaded gives the first extra bind and this event the second. If loading had subscribed
  // the view model twice, one event would bind twice and the difference would be 3.
  editor->PlaymodeStateChanged().Raise();
  EXPECT_EQ(binds, bindsBefore + 2) << "live again, and subscribed once";
}

TEST_F(HierarchyViewModelTest, DisablingRemovesEverySubscriptionAndEnablingAddsThemOnce) {
  vm->SceneObject()->SetActive(false);
  const int bindsBefore = binds;
  editor->Selection()->SetActiveObject(b->SceneObject());
  editor->PlaymodeStateChanged().Raise();
  // SceneLoaded normally makes the view model listen again, so it is raised here to show that a
  // disabled one does not come back to life through it.
  editor->SceneLoaded().Raise();
  EXPECT_EQ(TreeSelection(), Names{"A"});
  EXPECT_EQ(binds, bindsBefore);

  vm->SceneObject()->SetActive(true);
  EXPECT_EQ(TreeSelection(), Names{"B"});
  EXPECT_EQ(vm->Project(), QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  // The count is taken again after enabling because the test does not fix how many binds enabling
  // itself costs. Only the single bind for the next event matters, since a leftover subscription
  // would add another.
  const int afterEnable = binds;
  editor->PlaymodeStateChanged().Raise();
  EXPECT_EQ(binds, afterEnable + 1);
}

// Three roots, the second with two children, and a recording of every change notice but selections.
class HierarchyTreeTest : public HierarchyViewModelTest {
 protected:
  // The rows are A, B with C1 and C2 below it, then R3. The Tick comes before the recording
  // handler is added, so the notices about these objects' own creation and parenting stay out of
  // the lists that the tests compare.
  void SetUp() override {
    HierarchyViewModelTest::SetUp();
    // a ("A") and b ("B") are the first two roots.
    c1 = Child("C1", b);
    c2 = Child("C2", b);
    r3 = Exposed("R3");
    Tick();
    vm->HierarchicalDataChanged().Subscribe(
        [this](UIControls::INotifyHierarchicalDataChanged*, const UIControls::HierarchicalDataChangedEventArgs& args) {
          if (args.Action() != Action::Select) notices.push_back(Describe(args));
        });
  }
  // The object is first made as a root and gets its parent afterwards. A child added while the
  // tree listens therefore causes two notices, an Add and then a Parent.
  static ExposeToEditor* Child(const char* name, ExposeToEditor* parent) {
    ExposeToEditor* child = Exposed(name);
    child->SceneObject()->Transform()->SetParent(parent->SceneObject()->Transform(), true);
    return child;
  }
  // A dash stands for an empty value, such as no target, and a question mark for a value that
  // holds no ExposeToEditor.
  static std::string NameOf(const Reflection::Value& value) {
    if (value.IsEmpty()) return "-";
    const ExposeToEditor* object = value.ReferenceAs<ExposeToEditor>();
    return object ? object->SceneObject()->Name() : "?";
  }
  // Gives "action item target". The target's role depends on the action: Add names the new parent,
  // Parent the old one, and Next and Prev the row that moved, with the item as the row it is
  // placed against. "Next C1 Ca" thus says that Ca now follows C1.
  static std::string Describe(const UIControls::HierarchicalDataChangedEventArgs& args) {
    // The enum value is used directly as an index, so the names must stay in the order of the
    // enumerators, without gaps.
    static const char* const kNames[] = {"Add", "Insert", "Remove", "RemoveSelected", "Next", "Prev", "Parent",
                                         "Expand", "Collapse", "Select", "Reset", "DataBindVisible"};
    return std::string(kNames[static_cast<int>(args.Action())]) + " " + NameOf(args.Item()) + " " +
           NameOf(args.TargetItem());
  }
  // An empty Item asks for the roots. A missing answer from GetChildren counts as no rows.
  Names Rows(const Item& parent = Item()) {
    Names names;
    for (const Item& item : vm->GetChildren(parent).value_or(std::vector<Item>()))
      names.push_back(item->SceneObject()->Name());
    return names;
  }
  // Reading also empties the record, so each check sees only what happened since the one before
  // it.
  Names TakeNotices() { return std::exchange(notices, {}); }
  // One undo step of its own.
  void RenameRecorded(ExposeToEditor* object, const char* name) {
    const Reflection::MemberInfo* member = Reflection::TypeOf<ExposeToEditor>().GetMember("Name");
    // The old value is captured at the begin and the new one at the end, so the name has to change
    // between the two calls. The tests use this step as a marker: if a single undo takes it back,
    // the action in between recorded nothing.
    editor->Undo()->BeginRecordValue(Reflection::Value(Item(object)), member);
    object->SetName(name);
    editor->Undo()->EndRecordValue(Reflection::Value(Item(object)), member);
  }

  ExposeToEditor* c1 = nullptr;
  ExposeToEditor* c2 = nullptr;
  ExposeToEditor* r3 = nullptr;
  Names notices;
};

using Flags = UIControls::HierarchicalDataItemFlags;

TEST_F(HierarchyTreeTest, TheTreeShowsLiveObjectsInSiblingOrder) {
  r3->SceneObject()->Transform()->SetSiblingIndex(0);
  EXPECT_EQ(Rows(), (Names{"R3", "A", "B"}));
  EXPECT_EQ(Rows(b), (Names{"C1", "C2"}));
  EXPECT_TRUE(vm->HasChildren(b));
  EXPECT_FALSE(vm->HasChildren(a));
  EXPECT_EQ(vm->GetParent(c2), Item(b));
  EXPECT_EQ(vm->IndexOf(b, c2), 1);

  // A child marked as destroyed is skipped both in the rows and in the counting, so C2 moves from
  // index 1 to 0 although C1 still exists.
  vm->Remove(b, c1);
  EXPECT_TRUE(c1->MarkAsDestroyed()) << "a removal is a soft delete";
  EXPECT_EQ(Rows(b), Names{"C2"});
  EXPECT_EQ(vm->IndexOf(b, c2), 0);
  // Inserting under the empty Item reverses the soft delete and also detaches C1 from B, which is
  // why B still lists only C2 afterwards.
  vm->Insert(Item(), c1, 0);
  EXPECT_FALSE(c1->MarkAsDestroyed());
  EXPECT_EQ(c1->SceneObject()->Transform()->Parent(), nullptr);
  EXPECT_EQ(Rows().front(), "C1");
  EXPECT_EQ(Rows(b), Names{"C2"});
}

TEST_F(HierarchyTreeTest, ItemFlagsFollowTheObjectAndTheFilter) {
  c1->CanDelete = false;
  c2->CanRename = false;
  const auto flags = [this](ExposeToEditor* object) { return vm->GetItemFlags(Item(object)); };
  EXPECT_EQ(flags(a), Flags::Default);
  EXPECT_EQ(flags(c1), Flags::Default & ~Flags::CanRemove);
  EXPECT_EQ(flags(c2), Flags::Default & ~Flags::CanEdit);
  // The filter takes flags away on top of those the object already lacks, so c1 loses three in
  // all. The flags of a are still answered although its name does not match the text.
  vm->SetFilterText("c");
  EXPECT_EQ(flags(a), Flags::Default & ~(Flags::CanEdit | Flags::CanChangeParent));
  EXPECT_EQ(flags(c1), Flags::Default & ~(Flags::CanEdit | Flags::CanChangeParent | Flags::CanRemove));
  vm->SetFilterText("  ");
  EXPECT_EQ(flags(a), Flags::Default) << "white space is no filter";
}

TEST_F(HierarchyTreeTest, AFilterGivesAFlatNameSortedList) {
  std::vector<std::string> changed;
  vm->PropertyChanged().Subscribe([&](auto*, const auto& args) { changed.push_back(std::string(args.PropertyName)); });
  vm->SetFilterText("C");
  EXPECT_EQ(changed, (Names{"FilterText", "DataSource"}));
  vm->SetFilterText("C");
  EXPECT_EQ(changed.size(), 2u) << "the same text changes nothing";
  // The lower-case name shows that sorting ignores case: by character code "C1" would come before
  // "c0", yet c0 is expected first. The notices of the rename are thrown away, as only the
  // resulting list matters here.
  c2->SetName("c0");
  TakeNotices();
  EXPECT_EQ(Rows(), (Names{"c0", "C1"}));
  // In a flat list not even the root reports children, and B reports none although C1 and C2 are
  // still its children in the scene.
  EXPECT_FALSE(vm->HasChildren(Item()));
  EXPECT_FALSE(vm->HasChildren(b));
  vm->ExpandTo(c1);
  EXPECT_FALSE(vm->IsExpanded(b)) << "nothing opens in a flat list";
}

TEST_F(HierarchyTreeTest, RegistryChangesBecomeTreeNotices) {
  ExposeToEditor* d = Child("D", b);
  Tick();
  EXPECT_EQ(TakeNotices(), (Names{"Add D -", "Parent D -"})) << "awaked as a root, then moved under B";

  b->SetMarkAsDestroyed(true);
  EXPECT_EQ(TakeNotices(), (Names{"Remove B -"}));
  // Two notices are needed to restore a row: the Add alone does not say where it belongs, so the
  // Prev that follows puts B in front of R3.
  b->SetMarkAsDestroyed(false);
  EXPECT_EQ(TakeNotices(), (Names{"Add B -", "Prev R3 B"})) << "back before its next root sibling";

  // The notice names B, the parent that C1 has just left. In "Parent D -" above the dash means
  // that D came from the roots.
  c1->SceneObject()->Transform()->SetParent(nullptr, true);
  EXPECT_EQ(TakeNotices(), (Names{"Parent C1 B"}));

  std::vector<std::string> rowNotices;
  auto row = r3->PropertyChanged().Subscribe(
      [&](auto*, const auto& args) { rowNotices.push_back(std::string(args.PropertyName)); });
  r3->SceneObject()->SetActive(false);
  EXPECT_EQ(rowNotices, (Names{"ActiveSelf", "ActiveInHierarchy"}));
  row.Disconnect();

  // Three different changes are made while loading: a new object, a move and a soft delete. None
  // may be reported, not even later, and the single Remove after SceneLoaded proves that the
  // subscription is back and that nothing was queued.
  editor->SceneLoading().Raise();
  ExposeToEditor* late = Exposed("Late");
  Tick();
  d->SceneObject()->Transform()->SetParent(nullptr, true);
  a->SetMarkAsDestroyed(true);
  EXPECT_TRUE(TakeNotices().empty()) << "nothing while a scene loads";
  editor->SceneLoaded().Raise();
  late->SetMarkAsDestroyed(true);
  EXPECT_EQ(TakeNotices(), (Names{"Remove Late -"}));
}

TEST_F(HierarchyTreeTest, WithAFilterARenameLeavesTheListOrMovesToItsSortedPlace) {
  vm->SetFilterText("c");
  // The renamed object is selected first, so the test can see its selection survive being added to
  // the list again.
  editor->Selection()->SetActiveObject(c2->SceneObject());
  TakeNotices();
  c2->SetName("Ca");  // rows "C1", then "Ca" goes after it
  EXPECT_EQ(TakeNotices(), (Names{"Add Ca -", "Next C1 Ca"}));
  EXPECT_EQ(TreeSelection(), Names{"Ca"}) << "the editor selection is taken again";
  c1->SetName("Cb");  // now before nothing: "Ca" < "Cb", so after "Ca"
  EXPECT_EQ(TakeNotices(), (Names{"Add Cb -", "Next Ca Cb"}));
  // "0c" still contains the filter text and sorts before "Ca". With no row in front of it to
  // follow, it is placed by Prev against the row after it.
  c1->SetName("0c");
  EXPECT_EQ(TakeNotices(), (Names{"Add 0c -", "Prev Ca 0c"})) << "first in the list";
  // "Gone" contains no "c", so the row drops out. This is sent as a Parent notice, not a Remove,
  // because the object itself still exists.
  c2->SetName("Gone");
  EXPECT_EQ(TakeNotices(), (Names{"Parent Gone -"})) << "it leaves the list";

  Exposed("xc");
  Exposed("other");
  Tick();
  EXPECT_EQ(TakeNotices(), (Names{"Add xc -"})) << "only objects that pass are added, without a parent";
}

TEST_F(HierarchyTreeTest, TemplatesAndHiddenObjectsAreNeverSelectedInTheTree) {
  VornEngine::SceneObject* prefab = VornEngine::SceneObject::CreateTemplate("Template");
  prefab->AddComponent<ExposeToEditor>();
  ExposeToEditor* hidden = Exposed("Hidden");
  hidden->SceneObject()->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
  // Three objects are selected in the editor, but the template and the hidden object have no row,
  // so only C1 reaches the tree. Its parent B must open for the row to be visible.
  editor->Selection()->SetObjects({prefab, hidden->SceneObject(), c1->SceneObject()});
  EXPECT_EQ(TreeSelection(), Names{"C1"});
  EXPECT_TRUE(vm->IsExpanded(b)) << "a selected row's parent opens";
}

TEST_F(HierarchyTreeTest, SelectAllTakesTheVisibleRowsAndHoldMakesTheRowActive) {
  vm->OnSelectAll();
  EXPECT_EQ(TreeSelection(), (Names{"A", "B", "R3"})) << "B's children are not shown";
  EXPECT_EQ(editor->Selection()->Objects().size(), 3u);

  // The held row is the target item, not the selection. C2 becomes the active object although
  // select-all has just taken the three roots.
  vm->SetTargetItem(c2);
  vm->OnItemHold();
  EXPECT_EQ(editor->Selection()->ActiveObject(), c2->SceneObject());
  EXPECT_NE(vm->ContextMenu(), nullptr);
}

TEST_F(HierarchyTreeTest, DeleteAndDuplicateTakeTheEditorSelection) {
  std::vector<std::string> seen;
  // Builds a handler for each event that writes "what name" into one shared list, so the order
  // across both events can be checked. The handlers refer to the local list and are therefore
  // disconnected at the end.
  const auto record = [&seen](const char* what) {
    return [&seen, what](const QvCommon::GameObjectArray& objects) {
      for (VornEngine::SceneObject* object : objects) seen.push_back(std::string(what) + " " + object->Name());
    };
  };
  auto duplicated = editor->ObjectsDuplicated().Subscribe(record("duplicated"));
  auto deleted = editor->ObjectsDeleted().Subscribe(record("deleted"));
  editor->Selection()->SetObjects({c1->SceneObject()});
  vm->OnDuplicate();
  editor->Selection()->SetObjects({c2->SceneObject()});
  vm->OnDelete();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), "deleted C2");
  // Only the start of the text is compared, so the test does not depend on what may follow the
  // name in the reported object.
  EXPECT_EQ(seen.front().rfind("duplicated C1", 0), 0u);
  duplicated.Disconnect();
  deleted.Disconnect();
}

TEST_F(HierarchyTreeTest, ARenameIsUndoneOnTheEditedRowEvenWhenAnotherObjectIsActive) {
  QvCommon::IRuntimeUndo* undo = editor->Undo();
  ASSERT_EQ(editor->Selection()->ActiveObject(), a->SceneObject());
  // The edited row c1 and the active object a differ on purpose. A recording made on the active
  // object would leave c1 renamed after the undo.
  vm->SetTargetItem(c1);
  vm->OnItemBeginEdit();
  c1->SetName("Renamed");
  vm->OnItemEndEdit();
  ASSERT_TRUE(undo->CanUndo());
  undo->Undo();
  EXPECT_EQ(c1->SceneObject()->Name(), "C1");
  EXPECT_EQ(a->SceneObject()->Name(), "A");
  undo->Redo();
  EXPECT_EQ(c1->SceneObject()->Name(), "Renamed");

  // The empty name is replaced by the old one and must leave no step. If it left one, the next
  // undo would use that up and the name would still read "Renamed" instead of "C1".
  vm->OnItemBeginEdit();
  c1->SetName("");
  vm->OnItemEndEdit();
  EXPECT_EQ(c1->SceneObject()->Name(), "Renamed") << "an empty name keeps the old one";
  undo->Undo();
  EXPECT_EQ(c1->SceneObject()->Name(), "C1") << "the empty edit left no step of its own";
}

// Every object's place, "parent/index", in the order of the fixture's objects.
std::vector<std::string> Places(const std::vector<ExposeToEditor*>& objects) {
  std::vector<std::string> places;
  for (ExposeToEditor* object : objects) {
    const VornEngine::Transform* transform = object->SceneObject()->Transform();
    const VornEngine::Transform* parent = transform->Parent();
    // Gives for example "B/0" for C1 in the fresh fixture. Comparing these strings for all objects
    // also catches a sibling whose index shifted and was not put back.
    places.push_back((parent ? parent->SceneObject()->Name() : std::string("-")) + "/" +
                     std::to_string(transform->GetSiblingIndex()));
  }
  return places;
}

enum class Place { Before, After, LastChild };

TEST_F(HierarchyTreeTest, DropsMoveTheRowsAndOneUndoOrRedoReplaysTheMove) {
  // Each case is one drop with the order of rows it should give. In the first, C2 is dropped
  // before B, its own parent, so it joins the roots between A2 and B. The cases share one scene,
  // so each must undo everything it did before the next begins.
  struct Case {
    const char* name;
    int dragged;  // indexes into the fixture's objects a, b, c1, c2, r3
    Place place;
    int target;
    bool beginDrop;  // false: a drop below the last row, which comes without it
    int parent;  // -1: the roots
    Names rows;  // the new parent's rows after the drop ("A2": A renamed as the step before)
  };
  const Case cases[] = {
      {"before its own parent", 3, Place::Before, 1, true, -1, {"A2", "C2", "B", "R3"}},
      {"after a preceding sibling", 4, Place::After, 0, true, -1, {"A2", "R3", "B"}},
      {"after a following sibling", 0, Place::After, 1, true, -1, {"B", "A2", "R3"}},
      {"as last child", 0, Place::LastChild, 1, true, 1, {"C1", "C2", "A2"}},
      {"below the last row", 2, Place::After, 4, false, -1, {"A2", "B", "R3", "C1"}},
  };
  QvCommon::IRuntimeUndo* undo = editor->Undo();
  const std::vector<ExposeToEditor*> all{a, b, c1, c2, r3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExposeToEditor* dragged = all[static_cast<std::size_t>(c.dragged)];
    editor->Selection()->SetObjects({dragged->SceneObject()});
    // This rename is the step just before the drop. If one undo also changed the name back, or if
    // the drop took two steps, the checks below would show it. The places are noted after it, so
    // they describe the state right before the drop.
    RenameRecorded(a, "A2");
    const std::vector<std::string> before = Places(all);
    vm->SetSourceItems(::Binding::Sequence::Of(std::vector<Item>{dragged}));
    vm->OnItemsBeginDrag();
    // The calls follow the order of a drag: source and begin, target, place, begin of the drop,
    // drop, end. One of the three place calls runs for each case, and it has to come after the
    // target because it is relative to it.
    vm->SetTargetItem(all[static_cast<std::size_t>(c.target)]);
    if (c.place == Place::Before) vm->OnItemsSetPrevSibling();
    if (c.place == Place::After) vm->OnItemsSetNextSibling();
    if (c.place == Place::LastChild) vm->OnItemsSetLastChild();
    if (c.beginDrop) vm->OnItemsBeginDrop();
    vm->OnItemsDrop();
    vm->OnItemsEndDrag();
    EXPECT_EQ(Rows(c.parent == 1 ? Item(b) : Item()), c.rows);
    const std::vector<std::string> after = Places(all);

    // The rebuild counter starts here, after the drop itself. The undo adds one bind and the redo
    // another, hence +1 and then +2.
    const int bindsBefore = binds;
    undo->Undo();
    EXPECT_EQ(Places(all), before) << "every parent and index back";
    EXPECT_EQ(a->SceneObject()->Name(), "A2") << "one undo covers the drop only";
    EXPECT_EQ(binds, bindsBefore + 1) << "the tree is rebuilt once";
    EXPECT_EQ(TreeSelection(), Names{dragged->SceneObject()->Name()}) << "the editor's selection";
    undo->Redo();
    EXPECT_EQ(Places(all), after);
    EXPECT_EQ(binds, bindsBefore + 2);
    // The first undo takes back the redone drop and the second the rename, so the next case starts
    // with A and the original places.
    undo->Undo();
    undo->Undo();
    EXPECT_EQ(a->SceneObject()->Name(), "A");
    EXPECT_EQ(Places(all), before);
    vm->SetTargetItem(Item());
  }
}

TEST_F(HierarchyTreeTest, ADropWithNoPlaceRecordsNothing) {
  RenameRecorded(a, "A2");
  vm->SetSourceItems(::Binding::Sequence::Of(std::vector<Item>{c1}));
  vm->OnItemsBeginDrag();
  // A target is set but none of the place calls follows, so the drop has nowhere to go. C1 stays
  // at "B/0", and the one undo reaches the rename made before it.
  vm->SetTargetItem(a);
  vm->OnItemsBeginDrop();
  vm->OnItemsDrop();
  EXPECT_EQ(Places({c1}).front(), "B/0");
  editor->Undo()->Undo();
  EXPECT_EQ(a->SceneObject()->Name(), "A") << "the drop added no step of its own";
}

class HierarchyTemplateDropTest : public HierarchyTreeTest {
 protected:
  class MessageWindows : public QvCommon::Testing::RecordingWindowManager {
   public:
    // Keeps header and text as one string and shows nothing, so a test can compare whole messages
    // or check that none came.
    void MessageBox(const std::string& header, const std::string& text, DialogAction) override {
      boxes.push_back(header + ": " + text);
    }
    std::vector<std::string> boxes;
  };

  // Both doubles are members of the fixture, so TearDown has to unregister them before they are
  // destroyed.
  void Provide() override {
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    HierarchyTreeTest::TearDown();
  }
  // A drag of one object template (and a folder, which is no template) over the row, dropped at the place.
  void DropTemplate(const Item& target, void (HierarchyViewModel::*place)()) {
    // What makes the asset a template is its entry in itemTypes with the scene object type. The
    // folder has no entry, so the drag mixes an item that can be dropped with one that cannot.
    auto asset = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    project.itemTypes[asset] = Reflection::FindTypeOf<VornEngine::SceneObject>();
    vm->SetExternalDragObjects(::Binding::Sequence::Of(
        std::vector<Reflection::Value>{Reflection::Value(std::make_shared<QvSL::ProjectItem>("Folder")),
                                       Reflection::Value(std::shared_ptr<QvSL::ProjectItem>(asset))}));
    vm->OnExternalObjectEnter();
    vm->SetTargetItem(target);
    // A null place skips the call, which is how a drop on empty space is made.
    if (place) (vm->*place)();
    // A failed ASSERT leaves only this helper, not the calling test, so the test's own checks
    // still run afterwards.
    ASSERT_TRUE(vm->CanDropExternalObjects());
    vm->OnExternalObjectDrop();
    // The load is a task, so the Tick gives the code waiting for it the chance to make the copies
    // before the caller looks for them.
    Tick();
    vm->SetExternalDragObjects(nullptr);
  }
  void LoadsTemplate(const char* name) {
    VornEngine::SceneObject* prefab = VornEngine::SceneObject::CreateTemplate(name);
    // The task is already complete when it is returned. Tests that need a slow or a failing load
    // set project.load themselves.
    project.load = [prefab](const QvSL::ProjectItems&) {
      return VornEngine::Task<QvSL::VornObjects>::FromResult(QvSL::VornObjects{prefab});
    };
  }
  std::vector<VornEngine::SceneObject*> Named(const std::string& name) const {
    std::vector<VornEngine::SceneObject*> found;
    for (ExposeToEditor* exposed : editor->Object()->Get(false, false))
      if (exposed->SceneObject()->Name() == name) found.push_back(exposed->SceneObject());
    return found;
  }

  Tavrin::Testing::ProjectAsyncDouble project;
  MessageWindows windows;
};

TEST_F(HierarchyTemplateDropTest, ATemplateDroppedOnEmptySpaceBecomesARootAtThePivot) {
  LoadsTemplate("Crate");
  DropTemplate(Item(), nullptr);
  const auto copies = Named("Crate");
  ASSERT_EQ(copies.size(), 1u);
  VornEngine::SceneObject* copy = copies.front();
  EXPECT_EQ(copy->Transform()->Parent(), nullptr);
  EXPECT_TRUE(copy->ActiveSelf());
  QvCommon::IRuntimeSelectionComponent* pivot = IQvStudyoExt::GetScenePivot(*editor);
  // The pivot may be missing, in which case the copy belongs at the origin. The expected value is
  // worked out the same way, so the test holds in both situations.
  const VornEngine::Vector3 expected = pivot ? pivot->SecondaryPivot() : VornEngine::Vector3::zero;
  EXPECT_EQ(copy->Transform()->Position(), expected);
  EXPECT_EQ(TakeNotices(), (Names{"Add Crate -"})) << "added once: the copy's own awake is not a second row";
  EXPECT_FALSE(vm->CanDropExternalObjects());
  EXPECT_FALSE(editor->IsBusy());
}

TEST_F(HierarchyTemplateDropTest, ATemplateDroppedAsLastChildOpensTheTarget) {
  LoadsTemplate("Crate");
  DropTemplate(a, &HierarchyViewModel::OnItemsSetLastChild);
  const auto copies = Named("Crate");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies.front()->Transform()->Parent(), a->SceneObject()->Transform());
  const Names seen = TakeNotices();
  ASSERT_GE(seen.size(), 2u);
  // Only the last two notices are pinned down: the copy is added under A, and A is opened after
  // that, when it has a child to show. Whatever comes earlier is left open.
  EXPECT_EQ(Names(seen.end() - 2, seen.end()), (Names{"Add Crate A", "Expand A -"}));
  EXPECT_TRUE(vm->IsExpanded(a));
}

TEST_F(HierarchyTemplateDropTest, AFailedLoadIsReportedAndChangesNothing) {
  project.load = [](const QvSL::ProjectItems&) {
    // The failure travels inside the task and is not thrown by the load call. It has to come out
    // as one message box and one logged exception, with the busy state ended and no row added.
    return VornEngine::Task<QvSL::VornObjects>::FromException(std::make_exception_ptr(VornEngine::Exception("disk gone")));
  };
  const Names rows = Rows();
  DropTemplate(b, &HierarchyViewModel::OnItemsSetNextSibling);
  EXPECT_EQ(windows.boxes, Names{"Unable to load asset items: disk gone"});
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, "disk gone"));
  EXPECT_FALSE(editor->IsBusy());
  EXPECT_EQ(Rows(), rows);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(HierarchyTemplateDropTest, ALoadEndingAfterDisableMakesNothingAndLeavesTheEditorIdle) {
  VornEngine::TaskCompletionSource<QvSL::VornObjects> pending;
  // The task stays open until the test sets its result, so the drop returns with the editor still
  // busy. The view model is disabled in between, and the late result must then make no object, yet
  // still end the busy state.
  project.load = [&pending](const QvSL::ProjectItems&) { return pending.GetTask(); };
  DropTemplate(Item(), nullptr);
  EXPECT_TRUE(editor->IsBusy());
  vm->SceneObject()->SetActive(false);
  pending.TrySetResult(QvSL::VornObjects{VornEngine::SceneObject::CreateTemplate("Crate")});
  Tick(2);
  EXPECT_TRUE(Named("Crate").empty());
  EXPECT_FALSE(editor->IsBusy());
  EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(HierarchyTemplateDropTest, WithAFilterNoRowTakesAnOutsideDrop) {
  vm->SetFilterText("b");
  auto asset = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  project.itemTypes[asset] = Reflection::FindTypeOf<VornEngine::SceneObject>();
  vm->SetExternalDragObjects(::Binding::Sequence::Of(
      std::vector<Reflection::Value>{Reflection::Value(std::shared_ptr<QvSL::ProjectItem>(asset))}));
  vm->OnExternalObjectEnter();
  EXPECT_TRUE(vm->CanDropExternalObjects()) << "empty space takes it";
  // The filter "b" keeps the row of B, and still it refuses the drop, since a place relative to a
  // row means nothing in a flat list. Clearing the filter makes a row take the same drag.
  vm->SetTargetItem(b);
  EXPECT_FALSE(vm->CanDropExternalObjects());
  vm->SetFilterText("");
  vm->SetTargetItem(a);
  EXPECT_TRUE(vm->CanDropExternalObjects()) << "a template on a row without a filter";
  vm->SetExternalDragObjects(nullptr);
}

class HierarchyContextMenuTest : public HierarchyTreeTest {
 protected:
  // Keeps the prompts it is asked to show, to answer them later.
  class PromptWindows : public QvCommon::Testing::RecordingWindowManager {
   public:
    // Both callbacks are kept instead of called, so a test can change the selection while the
    // prompt is open and answer it afterwards. A later prompt replaces them.
    void Prompt(const std::string& header, const std::string& text, PromptAction ok, PromptAction cancel,
                const std::string& okText, const std::string& cancelText) override {
      shown.push_back(header + "|" + text + "|" + okText + "|" + cancelText);
      this->ok = std::move(ok);
      this->cancel = std::move(cancel);
    }
    // Calls the stored action as a closing dialog would, with the typed text in the arguments and
    // no sender.
    void Answer(const PromptAction& action, const std::string& text) {
      PromptDialogArgs args(text);
      action(nullptr, args);
    }
    std::vector<std::string> shown;
    PromptAction ok, cancel;
  };

  void Provide() override { QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows); }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    HierarchyTreeTest::TearDown();
  }
  void Select(const std::vector<ExposeToEditor*>& objects) {
    auto items = std::make_shared<std::vector<Item>>();
    for (ExposeToEditor* object : objects) items->emplace_back(object);
    vm->SetSelectedItems(std::move(items));
  }
  // Which of the seven entries are enabled, as a string of 0s and 1s.
  std::string Enabled() {
    // The menu is opened anew each time, so the answer belongs to the current selection. Each
    // entry is asked with IsValid preset to true, and an entry that does not object counts as
    // enabled. The digits follow the menu's order, Create Prefab first and Ungroup last.
    vm->OpenContextMenu();
    std::string bits;
    for (const Reflection::Value& value : *vm->ContextMenu()) {
      const std::shared_ptr<MenuItemViewModel> entry = value.SharedAs<MenuItemViewModel>();
      MenuItemViewModel::ValidationArgs args;
      args.IsValid = true;
      entry->Validate(args);
      bits += args.IsValid ? '1' : '0';
    }
    return bits;
  }
  // The index is the entry's position in the menu: 0 is Create Prefab, 4 is Group and 5 is Group
  // (Local).
  std::shared_ptr<MenuItemViewModel> Entry(std::size_t index) {
    vm->OpenContextMenu();
    return vm->ContextMenu()->At(static_cast<int>(index)).SharedAs<MenuItemViewModel>();
  }
  static std::string ParentName(ExposeToEditor* object) {
    const VornEngine::Transform* parent = object->SceneObject()->Transform()->Parent();
    return parent ? parent->SceneObject()->Name() : "-";
  }

  PromptWindows windows;
};

TEST_F(HierarchyContextMenuTest, TheEntriesComeInOrderAndAreEnabledByTheSelection) {
  vm->OpenContextMenu();
  Names paths;
  for (const Reflection::Value& value : *vm->ContextMenu()) paths.push_back(value.SharedAs<MenuItemViewModel>()->Path);
  EXPECT_EQ(paths, (Names{"Create Prefab", "Duplicate", "Delete", "Rename", "Grouping/Group", "Grouping/Group (Local)",
                          "Grouping/Ungroup"}));
  EXPECT_EQ(Entry(5)->Command(), "Local");

  c1->CanDuplicate = false;
  c1->CanDelete = false;
  c1->CanRename = false;
  // An object with only a transform and its marker is a group: these are not.
  for (ExposeToEditor* object : {c1, c2, r3}) object->SceneObject()->AddComponent<VornEngine::BoxCollider>();
  struct Case {
    const char* name;
    std::vector<ExposeToEditor*> selection;
    std::string enabled;
  };
  // Read by position, "1000110" means that c1 can become a prefab and be grouped, but not
  // duplicated, deleted, renamed or ungrouped. With c2 added, duplicate and delete come back
  // because one object that allows them is enough, while rename still follows the first. Only B,
  // which has no collider, can be ungrouped.
  const Case cases[] = {
      {"nothing", {}, "0000000"},
      {"a plain object", {r3}, "1111110"},
      {"an object that may not be changed", {c1}, "1000110"},
      {"the first may not be renamed, the other may be deleted", {c1, c2}, "1110110"},
      {"a group", {b}, "1111111"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Select(c.selection);
    EXPECT_EQ(Enabled(), c.enabled);
  }
}

TEST_F(HierarchyContextMenuTest, TheGroupPromptGroupsTheObjectsSelectedWhenItOpened) {
  Select({a, r3});
  Entry(4)->Action("");
  ASSERT_EQ(windows.shown, Names{"Enter Group Name|Group|OK|Cancel"});
  // The selection changes while the prompt is open. The answer must still group A and R3, as
  // chosen when it opened, and leave C1 under B.
  Select({c1});
  windows.Answer(windows.ok, "Pair");
  EXPECT_EQ(ParentName(a), "Pair");
  EXPECT_EQ(ParentName(r3), "Pair");
  EXPECT_EQ(ParentName(c1), "B");

  editor->Selection()->SetActiveObject(c1->SceneObject());
  Select({c1, c2});
  editor->Selection()->SetActiveObject(c1->SceneObject());
  Entry(5)->Action("Local");
  windows.Answer(windows.ok, "  ");
  EXPECT_EQ(ParentName(c1), "Group") << "a blank name gives the default";
  // Looks one level above the new group, whose own parent has to be B. If C1 had no parent, the
  // fallback to C1 itself would give a plain mismatch instead of a null access.
  EXPECT_EQ(ParentName(c1->GetParent(false) ? c1->GetParent(false) : c1), "B") << "local: under the active object's parent";

  Select({r3});
  Entry(4)->Action("");
  // The cancel action gets a text too, which must be ignored: R3 stays in the group made earlier.
  windows.Answer(windows.cancel, "Other");
  EXPECT_EQ(ParentName(r3), "Pair") << "cancelled";
}

// The shell's own window manager asks about dependencies; closing its question takes the path without them.
class HierarchyCreatePrefabTest : public HierarchyTreeTest {
 protected:
  // Only the selected folder is read.
  class SelectedFolder : public Models::IProjectTreeModel {
   public:
    ContextMenuEvent& ContextMenuOpened() override { return m_opened; }
    bool HasSelectedItems() const override { return item != nullptr; }
    ItemPtr SelectedItem() const override { return item; }
    void SetSelectedItem(std::shared_ptr<QvSL::ProjectItem> selected) override { item = std::move(selected); }
    const Items& SelectedItems() const override { return m_items; }
    ItemPtr item;

   private:
    ContextMenuEvent m_opened;
    Items m_items;
  };

  // Both services are registered ahead of the base SetUp, because Provide is called only after the
  // shell has started, which is too late for the store.
  void SetUp() override {
    // The editor keeps the store it finds when it is made.
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Register<Models::IProjectTreeModel>(&tree);
    HierarchyTreeTest::SetUp();
  }
  void TearDown() override {
    HierarchyTreeTest::TearDown();
    QvCommon::IOC::Unregister<Models::IProjectTreeModel>(&tree);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
  }
  // The folder the template of r3 was saved into.
  const QvSL::ProjectItem* CreatePrefabOfR3() {
    // Selects r3, runs the first menu entry and closes the question that it opens. The Tick then
    // lets the save go through before the record is read.
    vm->SetSelectedItems(std::make_shared<const std::vector<Item>>(std::vector<Item>{r3}));
    vm->OpenContextMenu();
    vm->ContextMenu()->At(0).SharedAs<MenuItemViewModel>()->Action("");
    EXPECT_TRUE(manager->IsDialogOpened()) << "asked about dependencies";
    manager->DestroyDialogWindow();
    Tick();
    // Null means that there was not exactly one save into exactly one folder. Taking the record
    // empties it, so the next call in the same test counts from zero again.
    if (project.newSaves.size() != 1u) return nullptr;
    const auto folders = std::exchange(project.newSaves, {}).front().folders;
    return folders.size() == 1u ? folders.front().get() : nullptr;
  }

  Tavrin::Testing::RecordingProject project;
  SelectedFolder tree;
};

TEST_F(HierarchyCreatePrefabTest, TheTemplateGoesIntoTheSelectedFolderOrTheRootWhenThatFolderIsGone) {
  const auto models = project.root->AddChild(std::make_shared<QvSL::ProjectItem>("Models"));
  const auto deep = models->AddChild(std::make_shared<QvSL::ProjectItem>("Deep"));
  tree.item = deep;
  EXPECT_EQ(CreatePrefabOfR3(), deep.get());
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Warning, "no longer exists"));

  // Removing Models also cuts off Deep, although the tree still holds Deep as its selected folder.
  // Looking at the selected item alone is not enough; the template has to go to the root, with a
  // warning that names the lost folder.
  project.root->RemoveChild(models);
  EXPECT_EQ(CreatePrefabOfR3(), project.root.get()) << "its parent was deleted since it was selected";
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "The folder \"Deep\" no longer exists"));

  // Having no selected folder is an ordinary case, so the root is used without the warning.
  tree.item = nullptr;
  EXPECT_EQ(CreatePrefabOfR3(), project.root.get()) << "no selected folder";
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Warning, "no longer exists"));
}

TEST_F(HierarchyViewModelTest, ViewsBindByTheRegisteredNames) {
  // The types are looked up by these strings at run time, so a changed registration name would
  // break a binding without any compile error.
  for (const char* name : {"Arbelt.DaRevadi.ViewModels.HierarchyViewModel",
                           "Arbelt.DaRevadi.ViewModels.HierarchyViewModel.ExposeToEditorViewModel",
                           "Arbelt.DaRevadi.Views.HierarchyView",
                           "Arbelt.DaRevadi.Binding.Adapters.IEnumerableToIEnumerableOfExposeToEditorAdapter"})
    EXPECT_NE(Reflection::Registry::FindTypeByFullName(name), nullptr) << name;
}

TEST_F(HierarchyViewModelTest, TheViewsItemColoursAreItsAdapterOptions) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("View");
  auto* view = object->AddComponent<Views::HierarchyView>();
  EXPECT_EQ(view->EnabledItemColor(), VornEngine::Color(1, 1, 1, 1)) << "white without options";
  auto* options = VornEngine::DataAsset::Create<::Binding::BoolToColorAdapterOptions>();
  // Without options the view answers white. Once they are set, the enabled colour is stored as
  // TrueColor and the disabled one as FalseColor, so the view keeps no colours of its own.
  view->m_activeSelfToColorOptions = options;
  view->SetEnabledItemColor(VornEngine::Color(0, 1, 0, 1));
  view->SetDisabledItemColor(VornEngine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(options->TrueColor, VornEngine::Color(0, 1, 0, 1));
  EXPECT_EQ(options->FalseColor, VornEngine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(view->DisabledItemColor(), options->FalseColor);
}

TEST_F(HierarchyViewModelTest, TheAdapterReadsSequencesAsExposedObjectsLazily) {
  const Binding::Adapters::IEnumerableToIEnumerableOfExposeToEditorAdapter adapter;
  // Empty input gives empty output, while a value that is no sequence, such as 7, is refused at
  // once.
  EXPECT_TRUE(adapter.Convert(Reflection::Value(), nullptr).IsEmpty());
  EXPECT_THROW(adapter.Convert(Reflection::Value(7), nullptr), VornEngine::InvalidCastException);
  const Reflection::Value converted = adapter.Convert(
      Reflection::Value(::Binding::Sequence::Of(std::vector<Reflection::Value>{Reflection::Value(Item(a)), Reflection::Value(3)})),
      nullptr);
  const auto sequence = ::Binding::Sequence::FromValue(converted);
  ASSERT_NE(sequence, nullptr);
  ASSERT_EQ(sequence->Count(), 2) << "nothing is read up front";
  EXPECT_EQ(sequence->At(0).ReferenceAs<ExposeToEditor>(), a);
  // The wrong element 3 does not stop the conversion or the count, nor the reading of element 0.
  // It throws only when it is itself read, so a caller has to expect the exception at that point.
  EXPECT_THROW(sequence->At(1), VornEngine::InvalidCastException);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
