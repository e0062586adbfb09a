/*
 * Checks the list that shows the contents of a project folder: its order, its notices to the
 * control, its menu, and how it creates, deletes, moves and renames items. The fixture puts
 * doubles for the project store, the previews and the object factory into the container, starts
 * the shell, builds a small project tree and records what the list reports. Tests then play the
 * part of the control or the user, calling the same sequence of methods a control would, and
 * compare names, notices and calls that reached the store. The store's operations are functions a
 * test can replace, which is how failures are brought about.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/test_support/RecordingPreviews.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Find.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/graphics/Material.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/Vesk_Text.h"
#include "project_store/base/IVornObjectFactory.h"
#include "testing/ProjectAsyncDouble.h"
#include "ui_controls/Dialog.h"
#include "view_models/ProjectFolderViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using DaRevadi::Testing::Asset;
using DaRevadi::Testing::Folder;
using DaRevadi::Testing::MaterialFactory;
using QvSL::ProjectItem;
using Action = UIControls::HierarchicalDataChangedAction;
using ItemPtr = std::shared_ptr<ProjectItem>;
using Items = std::vector<ItemPtr>;
using Names = std::vector<std::string>;
using Double = Tavrin::Testing::ProjectAsyncDouble;

// One recorded change notice. The index is -1 except for an insert, and the name is empty when the
// notice carries no single item, as with a selection.
struct Notice {
  Action action;
  int index;
  std::string name;
  bool operator==(const Notice&) const = default;
};

class ProjectFolderViewModelTest : public DaRevadi::Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The doubles are registered before Start, so whatever the shell resolves while starting gets
    // them too.
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Register<QvCommon::IResourcePreviewUtility>(&previews);
    QvCommon::IOC::Register<QvSL::IVornObjectFactory>(&factory);
    Start();
    // "Assets" > "b" > "deep"; "A"; "z.txt" (1); "a.txt" (2); "Other" > "x.txt" (3)
    root = std::make_shared<ProjectItem>("Assets");
    b = Folder(root, "b");
    deep = Folder(b, "deep");
    upperA = Folder(root, "A");
    z = Asset(root, "z", ".txt", 1);
    a = Asset(root, "a", ".txt", 2);
    other = std::make_shared<ProjectItem>("Other");
    x = Asset(other, "x", ".txt", 3);
    list = VornEngine::SceneObject::Create("List")->AddComponent<ProjectFolderViewModel>();
    list->HierarchicalDataChanged().Subscribe(
        [this](UIControls::INotifyHierarchicalDataChanged*, const UIControls::HierarchicalDataChangedEventArgs& args) {
          const ItemPtr item = args.Item().IsEmpty() ? nullptr : args.Item().SharedAs<ProjectItem>();
          // An insert carries its position as a boxed integer in the target item, so the cast is
          // tried for that action alone.
          const std::int32_t* index = args.Action() == Action::Insert ? args.TargetItem().As<std::int32_t>() : nullptr;
          notices.push_back({args.Action(), index ? *index : -1, item ? item->NameExt() : std::string()});
        });
    list->ItemsRemoved.Subscribe([this](const Items& items) { removed.push_back(DaRevadi::Testing::NamesOf(items)); });
    list->ItemOpen().Subscribe([this](const ItemPtr& item) { opened.push_back(item->NameExt()); });
    Tick();
    list->SetItems(Items{root}, *root->Children, true);
    // Filling the list raises notices of its own; they are dropped so that tests see just what
    // they cause.
    notices.clear();
  }
  void TearDown() override {
    // The list goes while its services are still registered. A test that destroyed it already has
    // set the pointer to null.
    if (list) VornEngine::Object::DestroyImmediate(list->SceneObject());
    QvCommon::IOC::Unregister<QvSL::IVornObjectFactory>(&factory);
    QvCommon::IOC::Unregister<QvCommon::IResourcePreviewUtility>(&previews);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }

  // An absent list and an empty one both read as no names here, so a test that must tell them
  // apart calls GetChildren itself.
  Names Shown() const { return DaRevadi::Testing::NamesOf(list->GetChildren(nullptr).value_or(Items{})); }
  Names Selected() const {
    return list->SelectedItems() ? DaRevadi::Testing::NamesOf(*list->SelectedItems()) : Names{};
  }
  void Select(const Items& items) { list->SetSelectedItems(std::make_shared<const Items>(items)); }
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }
  // Opens the menu on a row, or on empty space for null, and copies the entries. The target is
  // cleared again before returning, so validations and actions a test runs later execute with no
  // target set on the list.
  MenuItemViewModelList Menu(const ItemPtr& target) {
    list->SetTargetItem(target);
    MenuItemViewModelList items;
    list->OpenContextMenu();
    for (const Reflection::Value& entry : *list->ContextMenu()) items.push_back(entry.SharedAs<MenuItemViewModel>());
    list->SetTargetItem(nullptr);
    return items;
  }
  // An entry without a validation is always valid.
  static bool Valid(const MenuItemViewModel& entry) {
    if (!entry.Validate) return true;
    MenuItemViewModel::ValidationArgs args;
    args.IsValid = true;
    entry.Validate(args);
    return args.IsValid;
  }
  // Insists on exactly one open dialog, so a missing question or one left over from before fails
  // here.
  static void Answer(UIControls::DialogResult result) {
    std::vector<UIControls::Dialog*> dialogs = VornEngine::FindAll<UIControls::Dialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    dialogs.front()->Close(result);
  }
  // A row drag from the list: begin, enter the target, drop there with the given action, end.
  void DragRows(const Items& rows, const ItemPtr& target, bool intoTarget) {
    list->OnItemsBeginDrag();
    list->SetSourceItems(::Binding::Sequence::Of(rows));
    list->SetTargetItem(target);
    list->OnItemDragEnter();
    if (intoTarget) {
      list->OnItemsSetLastChild();
    } else {
      list->OnItemsSetNextSibling();
    }
    // A list that refuses the row clears the target, and then no drop is sent. The end of the drag
    // is sent in either case, as it also follows a cancelled drag.
    if (list->TargetItem()) list->OnItemsDrop();
    list->OnItemsEndDrag();
  }

  Double project;
  Tavrin::Testing::RecordingPreviews previews;
  MaterialFactory factory;
  ItemPtr root, b, deep, upperA, z, a, other, x;
  ProjectFolderViewModel* list = nullptr;
  std::vector<Notice> notices;
  std::vector<Names> removed;
  Names opened;
};

TEST_F(ProjectFolderViewModelTest, ListsFoldersFirstEachByNameOnceAndIsTheFallbackWhileItLives) {
  EXPECT_EQ(QvCommon::IOC::Resolve<Models::IProjectFolderViewModel>(), static_cast<Models::IProjectFolderViewModel*>(list));
  EXPECT_EQ(static_cast<int>(list->GetFlags()), -99);
  for (const char* name : {"Arbelt.DaRevadi.ViewModels.ProjectFolderViewModel", "Arbelt.DaRevadi.Views.ProjectFolderView",
                           "Arbelt.DaRevadi.Models.IProjectFolderViewModel"})
    EXPECT_NE(Reflection::Registry::FindTypeByFullName(name), nullptr) << name;
  EXPECT_EQ(Shown(), (Names{"A", "b", "a.txt", "z.txt"}));
  // Six entries go in, with one asset twice and one null, and four rows come out in display order:
  // folders first, then files, by name.
  list->SetItems(Items{root}, Items{z, b, a, z, nullptr, upperA}, false);
  EXPECT_EQ(Shown(), (Names{"A", "b", "a.txt", "z.txt"})) << "any order given, each item once";
  // Without folders there is no list at all, even though an item was passed.
  list->SetItems(std::nullopt, Items{a}, true);
  EXPECT_FALSE(list->GetChildren(nullptr).has_value());
  EXPECT_FALSE(list->Folders().has_value());
  VornEngine::Object::DestroyImmediate(list->SceneObject());
  // Stops TearDown from destroying the object a second time.
  list = nullptr;
  EXPECT_EQ(QvCommon::IOC::Resolve<Models::IProjectFolderViewModel>(), nullptr);
}

TEST_F(ProjectFolderViewModelTest, AnInsertLandsAtItsDisplayPositionAndAMoveAwayIsNoDeletion) {
  const ItemPtr moved = Asset(root, "m", ".txt", 4);
  // Its parent is another folder, so although it is passed to InsertItems it must not become a
  // row.
  const ItemPtr elsewhere = Asset(other, "n", ".txt", 5);
  list->InsertItems({moved, elsewhere}, true);
  EXPECT_EQ(Shown(), (Names{"A", "b", "a.txt", "m.txt", "z.txt"}));
  // Rows already present are reset and the new one is inserted, in display order. After A, b and
  // a.txt at 0 to 2, m.txt takes index 3. The selection follows last, when the row exists.
  EXPECT_EQ(notices, (std::vector<Notice>{{Action::Reset, -1, "A"},
                                          {Action::Reset, -1, "b"},
                                          {Action::Reset, -1, "a.txt"},
                                          {Action::Insert, 3, "m.txt"},
                                          {Action::Reset, -1, "z.txt"},
                                          {Action::Select, -1, ""}}));
  EXPECT_EQ(Selected(), Names{"m.txt"});

  // The control hands its removals back at once; a move out of the list must not read as a deletion.
  list->HierarchicalDataChanged().Subscribe(
      [this](UIControls::INotifyHierarchicalDataChanged*, const UIControls::HierarchicalDataChangedEventArgs& args) {
        if (args.Action() == Action::Remove) list->OnItemsRemoved();
      });
  Select({moved});
  notices.clear();
  // Gives the item a new parent before the list hears of it, as a finished move would.
  other->AddChild(moved);
  // Remove looks at where each item is now: m.txt sits under Other and goes, while a.txt stays a
  // row.
  list->Remove({moved, a});
  EXPECT_EQ(Shown(), (Names{"A", "b", "z.txt"}));
  EXPECT_EQ(notices, (std::vector<Notice>{{Action::Remove, -1, "m.txt"}})) << "a.txt is still held by Assets";
  // The removal came back from the control at once, yet ItemsRemoved stayed silent. Listeners
  // would otherwise take the move for a deletion of the file.
  EXPECT_TRUE(removed.empty());
  // OnRemoved takes the row away although nothing here moved z.txt out of Assets first.
  list->OnRemoved({z});
  EXPECT_EQ(Shown(), (Names{"A", "b"}));
}

TEST_F(ProjectFolderViewModelTest, MenuEntriesAndValidityFollowTheTargetTheSelectionAndTheKnownTypes) {
  const auto paths = [](const MenuItemViewModelList& menu) {
    Names names;
    // Writes an entry as its path, with "@" and the command added when there is one.
    for (const auto& entry : menu) names.push_back(entry->Path + (entry->Command().empty() ? "" : "@" + entry->Command()));
    return names;
  };
  EXPECT_EQ(paths(Menu(nullptr)), Names{"Create/Folder@CurrentFolder"}) << "no known asset type";
  project.knownTypes.insert(Reflection::FindTypeOf<VornEngine::Material>());
  // On a row, Create/Folder loses its command and so works on the selection, while Create/Material
  // keeps CurrentFolder.
  EXPECT_EQ(paths(Menu(z)), (Names{"Create/Folder", "Create/Material@CurrentFolder", "Open", "Duplicate", "Delete",
                                   "Rename"}));
  struct Case {
    const char* name;
    ItemPtr target;
    Items selected;
    std::vector<bool> valid;  // in the menu's order
  };
  // Marks a.txt as a scene, which is what makes Open valid on it and not on z.txt.
  project.scenes.insert(a);
  // The flags follow the entries: Create/Folder, Create/Material, Open, Duplicate, Delete, Rename.
  // Open fails for two selected items, and the root can be neither duplicated nor deleted. A menu
  // on empty space has just the two create entries.
  const std::vector<Case> cases = {
      {"asset row, asset selected", z, {z}, {false, false, false, true, true, true}},
      {"scene row", a, {a}, {false, false, true, true, true, true}},
      {"folder row", b, {b}, {true, true, true, true, true, true}},
      {"two selected", b, {b, z}, {true, true, false, true, true, true}},
      {"the root", root, {root}, {true, true, true, false, false, true}},
      {"empty space, asset selected", nullptr, {z}, {true, false}},
      {"empty space, nothing selected", nullptr, {}, {true, true}},
  };
  for (const Case& c : cases) {
    // Validity depends on the selection as well as on the row, so the selection is set before the
    // menu is opened.
    Select(c.selected);
    std::vector<bool> valid;
    for (const auto& entry : Menu(c.target)) valid.push_back(Valid(*entry));
    EXPECT_EQ(valid, c.valid) << c.name;
  }
}

TEST_F(ProjectFolderViewModelTest, CreatedFoldersAndAssetsLandWhereTheCommandSaysAndBusyEndsAlsoOnFailure) {
  // Takes the first two candidate names, so the next new folder must be called "Folder 2".
  Folder(root, "Folder");
  Folder(root, "Folder 1");
  list->SetItems(Items{root}, *root->Children, false);
  project.createFolders = [](const Items&, const Names& names) {
    return VornEngine::Task<Items>::FromResult({std::make_shared<ProjectItem>(names[0])});
  };
  list->CreateFolderAsync("CurrentFolder").Forget();
  EXPECT_EQ(Selected(), Names{"Folder 2"});
  // A, b, the three folders named Folder, a.txt and z.txt make seven rows.
  EXPECT_EQ(Shown().size(), 7u);
  Select({b});
  // Without the command the folder goes into the selected b. That holds just "deep", so the plain
  // name "Folder" is free there, and the rows shown do not change.
  list->CreateFolderAsync("").Forget();
  EXPECT_EQ(DaRevadi::Testing::NamesOf(*b->Children), (Names{"deep", "Folder"}));
  EXPECT_EQ(Shown().size(), 7u) << "not the current folder: left to the project window";

  project.knownTypes.insert(Reflection::FindTypeOf<VornEngine::Material>());
  Items savedIn;
  // Notes which folders were asked for and then fails, to show that cleaning up does not depend on
  // success.
  project.saveNew = [&](const Items& folders, const Double::Objects&) {
    savedIn = folders;
    return VornEngine::Task<Items>::FromException(std::make_exception_ptr(std::runtime_error("disk full")));
  };
  const MenuItemViewModelList menu = Menu(b);
  // The second entry is Create/Material, invoked with its own command as the menu control would
  // do.
  menu[1]->Action(menu[1]->Command());
  Tick();
  EXPECT_EQ(savedIn, Items{root}) << "the current folder, not the selected subfolder";
  ASSERT_EQ(factory.made.size(), 1u);
  EXPECT_FALSE(factory.made[0]) << "the carrier object goes also when the save fails";
  EXPECT_FALSE(Editor()->IsBusy());
  EXPECT_TRUE(previews.made.size() == 1u);

  project.saveNew = [](const Items&, const Double::Objects&) { return VornEngine::Task<Items>::FromResult({}); };
  // The target is a subfolder and not the folder on show, so a row here would be wrong; the list
  // asks to open b instead.
  list->CreateAssetAsync(VornEngine::Material::Create(nullptr), b).Forget();
  EXPECT_EQ(opened, Names{"b"}) << "made in another folder: that folder opens";
  TakeAllLogs(VornEngine::LogType::Exception);
}

TEST_F(ProjectFolderViewModelTest, AConfirmedDeleteClearsTheEditorSelectionWithoutUndoAndReportsOnce) {
  // Has no link to the deleted items, which shows that the whole editor selection is cleared.
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Picked");
  Editor()->Selection()->SetObjects({VornEngine::Ref<VornEngine::Object>(object)});
  Editor()->Undo()->SetEnabled(true);
  const bool couldUndo = Editor()->Undo()->CanUndo();
  Select({z, a});
  list->DeleteSelectedItems();
  // The first answer is Cancel and must change nothing. Since the notices are counted after both
  // answers, a removal on Cancel would make the count 2.
  Answer(UIControls::DialogResult::Cancel);
  Tick();
  list->DeleteSelectedItems();
  Answer(UIControls::DialogResult::OK);
  Tick();
  ASSERT_FALSE(notices.empty());
  // The notice names no item: it tells the control to remove the rows it has selected.
  EXPECT_EQ(std::count(notices.begin(), notices.end(), Notice{Action::Remove, -1, ""}), 1) << "the remove-selected notice";
  // Plays the control's reply to that notice. ItemsRemoved is raised on this reply, once, with the
  // items in the order they were selected.
  list->OnItemsRemoved();
  EXPECT_EQ(removed, std::vector<Names>{(Names{"z.txt", "a.txt"})});
  EXPECT_TRUE(Editor()->Selection()->Objects().empty());
  EXPECT_EQ(Editor()->Undo()->CanUndo(), couldUndo) << "no undo record";
  // Deleting must leave undo switched on as it was, besides adding no record.
  EXPECT_TRUE(Editor()->Undo()->Enabled());
}

TEST_F(ProjectFolderViewModelTest, RowDragsMoveThroughTheLockOnlyOntoFoldersAndTheListWaitsForTheStore) {
  // Differs from z.txt in case alone, which is enough for b to refuse it.
  Asset(b, "Z", ".TXT", 9);
  std::vector<std::pair<Names, std::string>> moves;
  // Records the calls that get through, then fails, so that the rows and the busy state can be
  // checked after a refusal by the store.
  project.move = [&](const Items& items, const ItemPtr& target) {
    moves.emplace_back(DaRevadi::Testing::NamesOf(items), target->NameExt());
    return VornEngine::Task<>::FromException(std::make_exception_ptr(std::runtime_error("refused")));
  };
  DragRows({z}, b, true);
  EXPECT_TRUE(moves.empty()) << "b holds Z.TXT: same name and extension in another case";
  DragRows({a}, z, true);
  DragRows({a}, upperA, false);
  EXPECT_TRUE(moves.empty()) << "an asset is no target; a drop between rows moves nothing";
  DragRows({a}, upperA, true);
  // Of the four drags just the last, onto a folder without a clash, reaches the store.
  EXPECT_EQ(moves, (std::vector<std::pair<Names, std::string>>{{{"a.txt"}, "A"}}));
  // The row is not taken away ahead of the store's answer, so there is nothing to put back when
  // the move fails.
  EXPECT_EQ(Shown(), (Names{"A", "b", "a.txt", "z.txt"})) << "a refused move and the drag's end leave every row";
  EXPECT_FALSE(Editor()->IsBusy());
  TakeAllLogs(VornEngine::LogType::Exception);
}

TEST_F(ProjectFolderViewModelTest, OutsideDropsNeedOneFolderAndMoveProjectItemsOrMakeATemplate) {
  auto* exposed = VornEngine::SceneObject::Create("Rock")->AddComponent<QvCommon::ExposeToEditor>();
  exposed->CanCreatePrefab = true;
  const auto drag = [&](const std::vector<Reflection::Value>& objects) { list->SetExternalDragObjects(::Binding::Sequence::Of(objects)); };
  list->SetItems(Items{root, b}, *root->Children, false);
  drag({Reflection::Value(VornEngine::Ref<QvCommon::ExposeToEditor>(exposed))});
  // With root and b both shown there is no single destination for a drop on empty space. A folder
  // row as target settles it.
  EXPECT_FALSE(list->CanDropExternalObjects()) << "two folders shown, no target row";
  list->SetTargetItem(b);
  EXPECT_TRUE(list->CanDropExternalObjects());
  list->SetTargetItem(nullptr);

  list->SetItems(Items{root}, *root->Children, false);
  std::vector<std::string> movedInto;
  project.move = [&](const Items&, const ItemPtr& target) {
    movedInto.push_back(target->NameExt());
    return VornEngine::Task<>::CompletedTask();
  };
  // Lives under Other, so it counts as coming from outside this list.
  drag({Reflection::Value(x)});
  list->SetTargetItem(b);
  ASSERT_TRUE(list->CanDropExternalObjects());
  list->DropExternalObjectsAsync().Forget();
  EXPECT_EQ(movedInto, Names{"b"}) << "a project item from another window is moved, not left where it was";
  // The finished drop uses up the dragged objects, so the same drag cannot be dropped twice.
  EXPECT_FALSE(list->CanDropExternalObjects());
  drag({Reflection::Value(z)});
  list->SetTargetItem(nullptr);
  list->SetTargetItem(root);
  // The asset is already a child of Assets, so moving it there would do nothing.
  EXPECT_FALSE(list->CanDropExternalObjects()) << "already there";
}

TEST_F(ProjectFolderViewModelTest, SelectionsMirrorEachOtherWithoutEcho) {
  VornEngine::SceneObject* loaded = VornEngine::SceneObject::Create("z");
  // Ties the scene object to z.txt, which is how a selection in the editor finds its row.
  project.objectItems[loaded] = z;
  // Names the items that hold an engine object. The folder b is not among them, and the last step
  // depends on that.
  project.vornObjects = {z, a};
  list->SetHandleEditorSelectionChange(true);
  std::vector<Names> reported;
  list->SelectionChanged.Subscribe([&](const auto&, const auto& selected) {
    reported.push_back(selected ? DaRevadi::Testing::NamesOf(*selected) : Names{});
  });
  Editor()->Selection()->SetObjects({VornEngine::Ref<VornEngine::Object>(loaded)});
  EXPECT_EQ(Selected(), Names{"z.txt"});
  // Reporting this change would send it back to the editor that made it.
  EXPECT_TRUE(reported.empty()) << "no echo of the editor's own change";
  Select({b, a});
  EXPECT_EQ(reported, std::vector<Names>{(Names{"b", "a.txt"})});
  reported.clear();
  // Clearing the editor's selection drops a.txt, which the editor could have selected, and keeps
  // b, which it could not.
  Editor()->Selection()->SetObjects({});
  EXPECT_EQ(Selected(), Names{"b"}) << "narrowed to what holds no engine object";
  EXPECT_TRUE(reported.empty());
}

TEST_F(ProjectFolderViewModelTest, TypedAndSceneNamesPassTheSharedRuleIgnoringCase) {
  Asset(root, "Rock", ".txt", 7);
  std::vector<std::string> renamed;
  list->ItemRenamed.Subscribe([&](const ItemPtr& item, const std::string& old) { renamed.push_back(old + ">" + item->NameExt()); });
  // Renames as the control does: the name is already changed when the edit ends, so the list must
  // remember the old one from the beginning of the edit to put it back.
  const auto type = [&](const ItemPtr& item, const std::string& text) {
    list->SetTargetItem(item);
    list->OnItemBeginEdit();
    item->SetName(text);
    list->OnItemEndEdit();
  };
  // An empty name, blanks and the unchanged name are refused. "ROCK" clashes with Rock.txt and "A"
  // with a.txt, as case is ignored and the extension is z's own.
  for (const char* refused : {"", "  ", "z", "ROCK", "A"}) type(z, refused);
  type(z, " Stone ");
  // The blanks around the name are cut off. The old name is still "z", so the five refused names
  // were undone.
  EXPECT_EQ(renamed, Names{"z>Stone.txt"}) << "A is a folder: no clash with an asset";

  auto* object = VornEngine::SceneObject::Create("Stone")->AddComponent<QvCommon::ExposeToEditor>();
  // From here on, renaming the scene object is a rename of the project item, under the same rule
  // as typing.
  project.objectItems[object->SceneObject()] = z;
  object->SetName("Pebble", false);
  EXPECT_EQ(z->Name(), "Pebble");
  // Clashes with Rock.txt, so both the item and the object go back to "Pebble", and a warning
  // names the refused text.
  object->SetName("rock", false);
  EXPECT_EQ(object->SceneObject()->Name(), "Pebble") << "a refused name is given back to the object";
  EXPECT_EQ(z->Name(), "Pebble");
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "\"rock\""));
  EXPECT_EQ(renamed.size(), 1u) << "scene renames raise nothing";
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
