/*
 * Drives the folder list of the project window inside a running shell, with the asset store and
 * preview service replaced by doubles. The fixture registers the doubles, builds a small item
 * tree, and Open starts the shell, finds the view and shows the root's contents. Tests act through
 * the view's own methods, events raised on its list control, and changes to editor state such as
 * the selection or an object's name. Results are read from list rows, subscribed events, the
 * doubles' records and dialogs. Open must run before the helpers that use impl, which is null
 * until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/IProjectFolder.h"
#include "editor_shell/ProjectFolderView.h"
#include "editor_shell/ProjectFolderViewImpl.h"
#include "editor_shell/ProjectItemView.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "editor_shell/tests/RecordingContextMenu.h"
#include "editor_shell/test_support/RecordingPreviews.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Find.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/graphics/Material.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "platform/ui/Vesk_Text.h"
#include "project_store/AssetItem.h"
#include "project_store/base/IVornObjectFactory.h"
#include "testing/ProjectAsyncDouble.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvSL::ProjectItem;
using Tavrin::Testing::RecordingPreviews;
using VornEngine::SceneObject;
using ItemPtr = std::shared_ptr<ProjectItem>;
using Items = std::vector<ItemPtr>;
using Names = std::vector<std::string>;
using Pointer = VornEngine::UI::PointerEventData;

// The list control deals in Reflection::Value, so an item has to be boxed as a shared pointer
// before it is looked up, selected or dragged; Rows unboxes with the matching SharedAs.
Reflection::Value V(const ItemPtr& item) { return Reflection::Value(item); }

class ProjectFolderViewTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The container is given raw pointers to fixture members. Both doubles are registered before
    // Open starts the shell, so the view finds them from its first moment.
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Register<QvCommon::IResourcePreviewUtility>(&previews);
    // "Assets" > "Sub" > "Deep"; "Other"; "b.txt" (1), "A.txt" (2)
    root = std::make_shared<ProjectItem>("Assets");
    sub = Folder(root, "Sub");
    Folder(sub, "Deep");
    other = Folder(root, "Other");
    // b is added before a, and Sub before Other, so the order of the children differs from the
    // order expected on screen. A view that merely copied the children would fail the row checks.
    b = Asset(root, "b", ".txt", 1);
    a = Asset(root, "A", ".txt", 2);
  }
  void TearDown() override {
    // The base teardown runs while both doubles are still registered, so whatever it does to the
    // shell can still resolve them. They are then removed in the reverse order of SetUp.
    ShellTest::TearDown();
    QvCommon::IOC::Unregister<QvCommon::IResourcePreviewUtility>(&previews);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
  }

  // The shell with the folder list in the Project slot of its layout, showing the root's contents.
  ProjectFolderViewImpl* Open() {
    auto slot = std::make_shared<QvCommon::WindowDescriptor>();
    slot->ContentPrefab = EditorShellTemplates::CreateProjectFolderContent();
    Start({.windows = {.builtIn = {{"project", slot}}}});
    Tick();
    impl = VornEngine::FindFirst<ProjectFolderViewImpl>();
    EXPECT_NE(impl, nullptr);
    impl->SetItems(Items{root}, *root->Children, true);
    Tick();
    return impl;
  }
  UIControls::VirtualizingTreeView* List() const { return impl->ListBox(); }
  // Reads the rows in display order, with extensions. A list without an items collection gives the
  // same empty result as a list with no rows.
  Names Rows() const {
    Names names;
    if (const auto& items = List()->Items())
      for (const Reflection::Value& item : *items) names.push_back(item.SharedAs<ProjectItem>()->NameExt());
    return names;
  }
  Names Selected() const { return NamesOf(impl->SelectedItems().value_or(Items{})); }
  // Selects through the list control, as a user would, and not through the view or the editor. The
  // view therefore sees a change of its own list and reports it. The order of the given items is
  // kept.
  void Select(const Items& items) {
    UIControls::ItemList list;
    for (const ItemPtr& item : items) list.push_back(V(item));
    List()->SetSelectedItems(list);
  }
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }
  // Counts labels whose whole text matches, not dialogs, so a dialog that shows the text twice
  // counts as two. An expected count of one thus also rules out a second copy of the same dialog.
  static int DialogsShowing(const std::string& text) {
    int count = 0;
    for (UIControls::Dialog* dialog : VornEngine::FindAll<UIControls::Dialog>())
      for (auto* label : dialog->SceneObject()->GetComponentsInChildren<VornEngine::UI::Vesk_Text>(true))
        if (label->Text() == text) ++count;
    return count;
  }
  static void Answer(UIControls::DialogResult result) {
    std::vector<UIControls::Dialog*> dialogs = VornEngine::FindAll<UIControls::Dialog>();
    // A failed ASSERT leaves only this helper, not the calling test; here it keeps back() from
    // being called on an empty vector.
    ASSERT_FALSE(dialogs.empty());
    dialogs.back()->Close(result);
  }

  Tavrin::Testing::ProjectAsyncDouble project;
  RecordingPreviews previews;
  ItemPtr root, sub, other, a, b;
  ProjectFolderViewImpl* impl = nullptr;
};

TEST_F(ProjectFolderViewTest, FoldersComeFirstThenAssetsEachByNameAndEveryRowShowsItsItem) {
  Open();
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->SceneObject()->Name(), "AssetsListBox");
  EXPECT_EQ(QvCommon::IOC::Resolve<IProjectFolder>(), static_cast<IProjectFolder*>(impl));
  EXPECT_EQ(Rows(), (Names{"Other", "Sub", "A.txt", "b.txt"}));
  UIControls::VirtualizingItemContainer* row = List()->GetItemContainer(V(a));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true)->GetText(), "A");
  auto* preview = row->SceneObject()->GetComponentInChildren<ProjectItemView>(true);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->ProjectItem(), a);
  EXPECT_NE(preview->m_imgPreview.Get(), nullptr) << "the row's own image";

  ItemPtr lower = Asset(root, "b", ".png", 3);
  ItemPtr upper = Asset(root, "B", ".png", 4);
  ItemPtr zeta = Folder(root, "zeta");
  // Folders lead: Other, zeta. The three assets named b or B tie when case is ignored. The
  // lower-case ones then win, so B.png goes last although it was passed first. b.txt and b.png tie
  // completely and keep their input order; by extension, .png would have come first. b is passed
  // twice and gets one row, and Sub is gone because it was not passed.
  impl->SetItems(Items{root}, Items{upper, b, zeta, lower, a, b, other}, true);
  EXPECT_EQ(Rows(), (Names{"Other", "zeta", "A.txt", "b.txt", "b.png", "B.png"}))
      << "case-blind first, lower case first on ties, stable, each once";

  // Without folders nothing is shown, even though an item is passed. Folders() then reports no
  // value, which differs from an empty list.
  impl->SetItems(std::nullopt, Items{a}, true);
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(impl->Folders().has_value());
}

TEST_F(ProjectFolderViewTest, InsertsTakeOnlyItemsOfShownFoldersAndSelectTheLastInDisplayOrder) {
  Open();
  ItemPtr elsewhere = Asset(sub, "Elsewhere", ".txt", 10);
  // The parent of this item is Sub, which is listed as a row but is not a folder whose contents
  // are on show, so no row is added.
  impl->InsertItems({elsewhere}, true);
  EXPECT_EQ(Rows(), (Names{"Other", "Sub", "A.txt", "b.txt"}));

  ItemPtr c = Asset(root, "c", ".txt", 11);
  ItemPtr aa = Asset(root, "Aa", ".txt", 12);
  ItemPtr folder = Folder(root, "New");
  // The asset c is first in the call but last on screen: the folder New sorts to the top, then
  // Aa.txt, b.txt and c.txt follow. The selection goes by that final order and holds a single
  // item, so neither the last argument nor the folder is selected.
  impl->InsertItems({c, folder, aa}, true);
  EXPECT_EQ(Rows(), (Names{"New", "Other", "Sub", "A.txt", "Aa.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(Selected(), Names{"c.txt"});
}

TEST_F(ProjectFolderViewTest, ItemsThatMovedAwayLeaveQuietlyAndDeletedOnesAreReported) {
  Open();
  std::vector<Names> deleted;
  impl->ItemsDeleted().Subscribe([&](VornEngine::Object* sender, ProjectTreeEventArgs& args) {
    EXPECT_EQ(sender, impl);
    deleted.push_back(NamesOf(args.ProjectItems));
  });
  // Moving b under Other is what lets Remove drop its row. Remove goes by the current parent: A
  // still belongs to the root and stays, although it is in the same call. OnDeleted below takes
  // A's row away with its parent unchanged, and is the call that raises ItemsDeleted.
  other->AddChild(b);
  impl->Remove({a, b});
  EXPECT_EQ(Rows(), (Names{"Other", "Sub", "A.txt"})) << "A is still in the shown folder";
  EXPECT_TRUE(deleted.empty());
  impl->OnDeleted({a});
  EXPECT_EQ(Rows(), (Names{"Other", "Sub"}));
  EXPECT_EQ(deleted, std::vector<Names>{Names{"A.txt"}});
}

TEST_F(ProjectFolderViewTest, SelectionFollowsTheEditorWithoutEchoAndIsReportedFromTheList) {
  SceneObject* loadedA = SceneObject::Create("A");
  // This map is the link between a scene object and its asset item; through it, selecting the
  // object in the editor selects the row of A.
  project.objectItems[loadedA] = a;
  Open();
  std::vector<Names> reported;
  impl->SelectionChanged().Subscribe([&](VornEngine::Object*, ProjectTreeEventArgs& args) { reported.push_back(NamesOf(args.ProjectItems)); });
  Editor()->Selection()->SetObjects({VornEngine::Ref<VornEngine::Object>(loadedA)});
  EXPECT_EQ(Selected(), Names{"A.txt"});
  EXPECT_TRUE(reported.empty()) << "no echo of the editor's own change";
  Editor()->Selection()->SetObjects({});
  EXPECT_TRUE(Selected().empty());

  // The event gives the items in the order of selection, b before Sub, although Sub stands higher
  // in the list. Only the last report is compared, so the number of events raised on the way is
  // left open.
  Select({b, sub});
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), (Names{"b.txt", "Sub"}));

  // With the handling switched off, the editor's new selection no longer reaches the list, which
  // keeps the two items chosen before.
  impl->SetHandleEditorSelectionChange(false);
  Editor()->Selection()->SetObjects({VornEngine::Ref<VornEngine::Object>(loadedA)});
  EXPECT_EQ(Selected(), (Names{"b.txt", "Sub"}));
}

TEST_F(ProjectFolderViewTest, RenamesGoThroughTheNameRuleFromTheRowTheInterfaceAndTheScene) {
  // Exists only to occupy a name: renaming A to Taken, from the row or from the scene, has to be
  // refused.
  Asset(root, "Taken", ".txt", 5);
  auto* object = SceneObject::Create("A")->AddComponent<QvCommon::ExposeToEditor>();
  project.objectItems[object->SceneObject()] = a;
  Open();
  std::vector<std::pair<std::string, std::string>> renamed;
  impl->ItemRenamed().Subscribe([&](VornEngine::Object*, ProjectTreeRenamedEventArgs& args) {
    // The old name comes without its extension and the new one with it, which is why the expected
    // pairs look uneven, such as "A" and "Row.txt".
    renamed.emplace_back(*args.OldName(), args.ProjectItem()->NameExt());
  });
  Select({a});
  Tick();
  UIControls::VirtualizingTreeViewItem* row = List()->GetTreeViewItem(V(a));
  ASSERT_NE(row, nullptr);
  auto* input = row->SceneObject()->GetComponentInChildren<VornEngine::UI::InputField>(true);
  // Leaving edit mode is what commits the text. Blank text, a name in use and the Windows device
  // name aux are refused in turn; " Row " is accepted with its spaces trimmed. Since the refusals
  // raise no event, the four passes add a single entry, from A to Row.
  for (const char* typed : {"  ", "Taken", "aux", " Row "}) {
    row->SetIsEditing(true);
    input->SetText(typed);
    row->SetIsEditing(false);
  }
  EXPECT_EQ(a->Name(), "Row");
  // Renaming to the current name changes nothing and must not raise ItemRenamed; the expected list
  // has no step from Row to Row.
  impl->Rename(a, "Row");
  impl->Rename(a, "Call");
  auto far = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  impl->Rename(far, "Nowhere");
  EXPECT_EQ(far->Name(), std::nullopt) << "no row, no rename";

  // Here the change starts at the scene object and travels to the item, the opposite direction
  // from the calls above. The object was tied to A through objectItems before the view opened.
  object->SetName("Scene", false);
  EXPECT_EQ(a->Name(), "Scene");
  object->SetName("Taken", false);
  EXPECT_EQ(object->SceneObject()->Name(), "Scene") << "a refused name is given back to the object";
  EXPECT_EQ(renamed, (std::vector<std::pair<std::string, std::string>>{
                         {"A", "Row.txt"}, {"Row", "Call.txt"}, {"Call", "Scene.txt"}}));
}

TEST_F(ProjectFolderViewTest, DragsMoveIntoFoldersOnlyAndDropsFromOtherWindowsTemplateTheFirstObject) {
  Open();
  Items moved;
  // The double moves the items itself and returns a finished task, so the parents have already
  // changed when the drop handler returns and no tick is needed.
  project.move = [&](const Items& items, const ItemPtr& target) {
    moved = items;
    for (const ItemPtr& item : items) target->AddChild(item);
    return VornEngine::Task<>::CompletedTask();
  };
  // Sub accepts b. The asset A is refused as a target, and so is the root, which already holds b.
  // The view answers by setting Cancel on the arguments.
  for (const auto& [target, allowed] : std::vector<std::pair<ItemPtr, bool>>{{sub, true}, {a, false}, {root, false}}) {
    UIControls::ItemDropCancelArgs enter({V(b)}, V(target), UIControls::ItemDropAction::SetLastChild, false, nullptr);
    List()->ItemDragEnter.Raise(nullptr, enter);
    EXPECT_EQ(enter.Cancel, !allowed) << target->NameExt();
  }
  Pointer pointer(nullptr);
  // This drop is raised directly, without a drag-enter before it, so the drop handler has to
  // refuse the asset on its own and cannot rely on the earlier answer.
  UIControls::ItemDropArgs onAsset({V(b)}, V(a), UIControls::ItemDropAction::SetLastChild, false, &pointer);
  List()->ItemDrop.Raise(nullptr, onAsset);
  EXPECT_TRUE(moved.empty()) << "an asset receives nothing";
  UIControls::ItemDropArgs drop({V(b)}, V(sub), UIControls::ItemDropAction::SetLastChild, false, &pointer);
  List()->ItemDrop.Raise(nullptr, drop);
  EXPECT_EQ(NamesOf(moved), Names{"b.txt"});
  UIControls::ItemArgs end({V(b)}, &pointer);
  // The rows are checked after the end of the drag, the last event of the gesture. By then b
  // belongs to Sub, which is no longer a shown parent.
  List()->ItemEndDrag.Raise(nullptr, end);
  EXPECT_EQ(Rows(), (Names{"Other", "Sub", "A.txt"})) << "the moved row leaves";

  QvCommon::IDragDrop* dragDrop = Editor()->DragDrop();
  auto* first = SceneObject::Create("First")->AddComponent<QvCommon::ExposeToEditor>();
  auto* second = SceneObject::Create("Second")->AddComponent<QvCommon::ExposeToEditor>();
  auto* third = SceneObject::Create("Third")->AddComponent<QvCommon::ExposeToEditor>();
  UIControls::ItemList objects;
  for (auto* exposed : {first, second, third}) objects.emplace_back(static_cast<VornEngine::Object*>(exposed));
  // Publishes the three objects as the current drag before the view is told of it. Enter, drag and
  // drop then follow in the order of a real gesture, and the shared drag state is reset only after
  // the drop has had its chance to read it.
  dragDrop->RaiseBeginDrag(nullptr, ::Binding::Sequence::Of(objects), pointer, QvCommon::KnownCursor::DropNotAllowed);
  impl->OnDragEnter(pointer);
  impl->OnDrag(pointer);
  impl->OnDrop(pointer);
  dragDrop->Reset();
  EXPECT_EQ(DialogsShowing("Include dependencies?"), 1) << "one template, of the first object, in the first folder";
  using Double = Tavrin::Testing::ProjectAsyncDouble;
  // Installed before the dialog is answered, because closing it lets the save go ahead. The
  // finished, empty result lets the operation end inside the test.
  project.saveNew = [](const Double::Items&, const Double::Objects&) { return VornEngine::Task<Double::Items>::FromResult({}); };
  Answer(UIControls::DialogResult::Cancel);  // "No": the template is saved alone and the drop's operation ends
}

TEST_F(ProjectFolderViewTest, OnlyAPrimaryDoubleClickOpens) {
  Open();
  Names events;
  impl->ItemDoubleClick().Subscribe([&](VornEngine::Object*, ProjectTreeEventArgs& args) { events.push_back("double " + args.ProjectItem()->NameExt()); });
  impl->ItemOpen().Subscribe([&](VornEngine::Object*, ProjectTreeEventArgs& args) { events.push_back("open " + args.ProjectItem()->NameExt()); });
  Pointer pointer(nullptr);
  // The right button goes first. Had it been let through, the list would hold two pairs of events,
  // not one; the left button also fixes the order, double click before open.
  for (auto button : {Pointer::InputButton::Right, Pointer::InputButton::Left}) {
    pointer.SetButton(button);
    UIControls::ItemArgs args({V(sub)}, &pointer);
    List()->ItemDoubleClick.Raise(nullptr, args);
  }
  EXPECT_EQ(events, (Names{"double Sub", "open Sub"}));
}

TEST_F(ProjectFolderViewTest, MenuEntriesAndTheirValidity) {
  ItemPtr scene = Asset(root, "Level", ".scene", 7);
  project.scenes = {scene};
  // Only Material is known to the store, so of the typed asset entries only the material one can
  // appear.
  project.knownTypes = {Reflection::FindTypeOf<VornEngine::Material>()};
  Open();
  impl->SetItems(Items{root}, *root->Children, true);
  RecordingContextMenu menu;
  QvCommon::IOC::Register<QvCommon::IContextMenu>(&menu);
  bool allowOpen = false;
  impl->ValidateContextMenuOpenCommand().Subscribe([&](VornEngine::Object*, ProjectTreeCancelEventArgs& args) {
    // The listener touches Cancel only when it means to allow the command. Otherwise the view's
    // own verdict stands, which shows that the view decides first and a listener may overrule it.
    if (allowOpen) args.Cancel = false;
  });
  Items menuFor;
  impl->ContextMenu().Subscribe([&](VornEngine::Object*, ProjectTreeContextMenuEventArgs& args) { menuFor = args.ProjectItems; });
  Pointer pointer(nullptr);
  pointer.SetButton(Pointer::InputButton::Right);
  // Gives one digit for each entry in menu order, read from the menu as it is at the time of the
  // call, so the same helper serves both menus. Arguments that no handler touches count as valid.
  const auto validity = [&] {
    std::string valid;
    for (const auto& entry : menu.items) {
      UIControls::MenuItemValidationArgs args(entry->Path, false);
      entry->Validate.Invoke(args);
      valid += args.IsValid ? '1' : '0';
    }
    return valid;
  };
  UIControls::ItemArgs onRow({V(a)}, &pointer);
  List()->ItemClick.Raise(nullptr, onRow);
  Names paths;
  for (const auto& entry : menu.items) paths.push_back(entry->Path + (entry->Command.empty() ? "" : " @" + entry->Command));
  EXPECT_EQ(paths, (Names{"Create/Folder", "Create/Material @CurrentFolder", "Open", "Duplicate", "Delete", "Rename"}))
      << "no clip entry while its type is unknown to the store";
  EXPECT_EQ(menuFor, Items{a});

  struct Case {
    const char* name;
    Items selection;
    bool allowOpen;
    std::string valid;  // create folder, create material, open, duplicate, delete, rename
  };
  // The menu was opened on A, but validity follows the list selection, so one set of entries
  // serves all the cases. For two folders, 110111 means that both create entries work, open is
  // refused for more than one item, and the last three work. The root, 111001, can be opened but
  // neither duplicated nor deleted.
  for (const Case& c : std::vector<Case>{{"nothing", {}, false, "110001"},
                                         {"a folder", {sub}, false, "111111"},
                                         {"an asset", {a}, false, "000111"},
                                         {"a scene", {scene}, false, "001111"},
                                         {"two folders", {sub, other}, false, "110111"},
                                         {"the root", {root}, false, "111001"},
                                         {"an asset a listener lets open", {a}, true, "001111"}}) {
    Select(c.selection);
    allowOpen = c.allowOpen;
    EXPECT_EQ(validity(), c.valid) << c.name;
  }

  Select({a});
  UIControls::PointerEventArgs onArea(&pointer);
  // A click on the empty area brings the shorter menu, aimed at the shown folder although A is
  // still selected. The selection still matters to the material entry, which is refused just as in
  // the asset case above.
  List()->Click.Raise(nullptr, onArea);
  paths.clear();
  for (const auto& entry : menu.items) paths.push_back(entry->Path + (entry->Command.empty() ? "" : " @" + entry->Command));
  EXPECT_EQ(paths, (Names{"Create/Folder @CurrentFolder", "Create/Material @CurrentFolder"}));
  EXPECT_EQ(validity(), "10") << "the area's folder entry has no validation";
  EXPECT_EQ(menuFor, Items{root});

  pointer.SetPointerId(1);
  // The clicks above have already opened menus, so the count is compared with its value at this
  // point and not with zero.
  const int opens = menu.opens;
  List()->Hold.Raise(nullptr, onArea);
  UIControls::ItemArgs held({V(a)}, &pointer);
  List()->ItemHold.Raise(nullptr, held);
  EXPECT_EQ(menu.opens, opens) << "a second finger holds nothing";
  QvCommon::IOC::Unregister<QvCommon::IContextMenu>(&menu);
}

TEST_F(ProjectFolderViewTest, FoldersFromBothMenusAndAssetsLandWhereTheCommandSaysAndBusyEnds) {
  project.knownTypes = {Reflection::FindTypeOf<VornEngine::Material>()};
  Folder(root, "Folder");
  Folder(root, "folder 1");
  Open();
  // Answers at once with an item under the requested name and gives it no parent. The rows and the
  // children of Sub checked below show that it is attached outside this function.
  project.createFolders = [](const Items&, const Names& names) {
    return VornEngine::Task<Items>::FromResult({std::make_shared<ProjectItem>(names[0])});
  };
  // Names are compared without case: "Folder" and "folder 1" are both taken, so the next free one
  // is "Folder 2". The task is already complete, so the rows can be checked without a tick.
  impl->CreateFolderAsync("CurrentFolder").Forget();
  EXPECT_EQ(Rows(), (Names{"Folder", "folder 1", "Folder 2", "Other", "Sub", "A.txt", "b.txt"}));
  EXPECT_EQ(Selected(), Names{"Folder 2"});
  Select({sub});
  // An empty command targets the selected folder. The free name is sought there and not in the
  // root: Sub holds only Deep, so plain "Folder" is available.
  impl->CreateFolderAsync("").Forget();
  EXPECT_EQ(NamesOf(*sub->Children), (Names{"Deep", "Folder"})) << "inside the selected folder";
  EXPECT_EQ(Rows().size(), 7u) << "the item menu leaves the list to the project window";
  EXPECT_FALSE(Editor()->IsBusy());

  MaterialFactory factory;
  QvCommon::IOC::Register<QvSL::IVornObjectFactory>(&factory);
  // Holds the save open until the test completes it. With a finished task the busy state would
  // already be over before it could be observed.
  auto pending = std::make_shared<VornEngine::TaskCompletionSource<Items>>();
  Items savedIn;
  project.saveNew = [&](const Items& folders, const Tavrin::Testing::ProjectAsyncDouble::Objects&) {
    savedIn = folders;
    return pending->GetTask();
  };
  Items opened;
  impl->ItemDoubleClick().Subscribe([&](VornEngine::Object*, ProjectTreeEventArgs& args) { opened = args.ProjectItems; });
  RecordingContextMenu menu;
  QvCommon::IOC::Register<QvCommon::IContextMenu>(&menu);
  impl->OnContextMenu(menu.items);
  ASSERT_EQ(menu.items[1]->Path, "Create/Material");
  // Sub is still selected here. The command stored in the entry, not the selection, decides where
  // the material is saved.
  menu.items[1]->Action.Invoke(menu.items[1]->Command);
  EXPECT_EQ(savedIn, Items{root}) << "the first shown folder, not the selected subfolder";
  ASSERT_EQ(factory.made.size(), 1u);
  EXPECT_EQ(factory.made[0]->Name(), "Material");
  EXPECT_EQ(previews.made.size(), 1u);
  EXPECT_TRUE(Editor()->IsBusy());
  pending->SetResult(Items{});
  // The code waiting on the save gets a tick to resume before the busy flag and the in-memory
  // object are checked.
  Tick();
  EXPECT_FALSE(Editor()->IsBusy());
  EXPECT_FALSE(factory.made[0]) << "the in-memory object goes";
  EXPECT_TRUE(opened.empty()) << "it landed in the first shown folder";

  project.saveNew = [](const Items&, const Tavrin::Testing::ProjectAsyncDouble::Objects&) {
    return VornEngine::Task<Items>::FromException(std::make_exception_ptr(VornEngine::InvalidOperationException("full")));
  };
  // The task is kept, not forgotten, so that its exception can be read. The failure must both
  // reach the caller and end the busy state.
  VornEngine::Task<> failing = impl->CreateAssetAsync(VornEngine::Material::Create(nullptr), sub);
  Tick();
  EXPECT_NE(failing.Exception(), nullptr);
  EXPECT_FALSE(Editor()->IsBusy()) << "released on the failure too";
  // The menu and the factory are locals registered by raw pointer, so they are taken out of the
  // container before they go out of scope.
  QvCommon::IOC::Unregister<QvCommon::IContextMenu>(&menu);
  QvCommon::IOC::Unregister<QvSL::IVornObjectFactory>(&factory);
}

TEST_F(ProjectFolderViewTest, DeletingIsVetoableAsksAndClearsTheEditorSelectionWithoutAnUndoStep) {
  SceneObject* loadedA = SceneObject::Create("A");
  project.objectItems[loadedA] = a;
  Open();
  bool veto = true;
  // The flag is captured by reference, so this one subscription refuses the first attempt and lets
  // the later ones pass.
  impl->ItemsDeleting().Subscribe([&](VornEngine::Object*, ProjectTreeCancelEventArgs& args) { args.Cancel = veto; });
  std::vector<Names> deleted;
  impl->ItemsDeleted().Subscribe([&](VornEngine::Object*, ProjectTreeEventArgs& args) { deleted.push_back(NamesOf(args.ProjectItems)); });
  Editor()->Selection()->SetObjects({VornEngine::Ref<VornEngine::Object>(loadedA)});
  ASSERT_EQ(Selected(), Names{"A.txt"});
  impl->DeleteSelectedItems();
  EXPECT_EQ(DialogsShowing("Delete Selected Assets"), 0) << "vetoed";

  veto = false;
  impl->DeleteSelectedItems();
  EXPECT_EQ(DialogsShowing("You cannot undo this action"), 1);
  // Passing the veto is not enough: until the dialog is confirmed nothing is deleted, and the
  // selection stays in place for the next attempt.
  Answer(UIControls::DialogResult::Cancel);
  EXPECT_TRUE(deleted.empty());

  // Both undo values are taken before the confirmed deletion and compared afterwards, so the
  // checks hold whatever state the shell starts in. Comparing Enabled as well catches a deletion
  // that switches undo off and does not restore it.
  const bool undoOn = Editor()->Undo()->Enabled();
  const bool couldUndo = Editor()->Undo()->CanUndo();
  impl->DeleteSelectedItems();
  Answer(UIControls::DialogResult::OK);
  EXPECT_EQ(deleted, std::vector<Names>{Names{"A.txt"}});
  EXPECT_TRUE(Editor()->Selection()->Objects().empty());
  EXPECT_EQ(Editor()->Undo()->CanUndo(), couldUndo) << "no undo step for the deselection";
  EXPECT_EQ(Editor()->Undo()->Enabled(), undoOn);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
