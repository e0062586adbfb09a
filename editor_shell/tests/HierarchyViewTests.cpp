/*
 * Opens the Hierarchy window on a small scene and checks that its rows follow the scene, the
 * filter, the registry's events and the editor's selection, and that edits made in the tree reach
 * the objects. Most tests create the objects first, call Open, change something and compare
 * Rows(), the names in the tree's current order. Open sets impl, so Rows, Type and the tree cannot
 * be used before it. Filter changes act after a delay, which the tests pass with Tick.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/HierarchyView.h"
#include "editor_shell/HierarchyViewImpl.h"
#include "ui_controls/test_support/RowSelectionLook.h"
#include "editor_shell/tests/HierarchyFixture.h"
#include "editor_shell/tests/RecordingContextMenu.h"
#include "platform/engine/Find.h"
#include "editor_shell/IContextMenu.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIPalette.h"
#include "ui_controls/MenuItemInfo.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvCommon::ExposeToEditor;
using VornEngine::LogType;
using VornEngine::SceneObject;

TEST_F(HierarchyViewTest, TheTreeIsMadeFromTheTemplateAndBindsTheRootsInSiblingOrder) {
  // B is made before A, so sibling order and name order differ and the final check can tell them
  // apart.
  ExposeToEditor* b = Exposed("B");
  Exposed("A");
  Exposed("Child", b->SceneObject());
  Open();
  UIControls::VirtualizingTreeView* tree = impl->TreeView();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->SceneObject()->Name(), "HierarchyTreeView");
  EXPECT_FALSE(tree->CanSelectAll);
  EXPECT_TRUE(tree->SelectOnPointerUp);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"B", "A"})) << "roots only, in sibling order";
}

// The delay restarts with each change. "b" is replaced by "bo" after 0.2 seconds; 0.2 later the
// old rows still stand, although 0.4 have passed since the first change. Another 0.2 brings the
// time since the last change to 0.4, and the list is rebuilt.
TEST_F(HierarchyViewTest, TheFilterRebindsOnce0_3SecondsAfterTheLastChangeIntoAFlatListByName) {
  ExposeToEditor* b = Exposed("Box");
  Exposed("apple");
  Exposed("Bench", b->SceneObject());
  Open();
  Type("b");
  Tick(0.2f);
  Type("bo");
  Tick(0.2f);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Box", "apple"})) << "still waiting";
  Tick(0.2f);
  EXPECT_EQ(Rows(), std::vector<std::string>{"Box"});
  // Bench is a child of Box under a collapsed row, yet it is listed, and ahead of its parent: the
  // filtered list ignores depth and sorts by name.
  Type("B");
  Tick(0.35f);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Bench", "Box"})) << "every depth, by name, either case";

  struct Case {
    const char* filter;
    std::vector<std::string> rows;
  };
  // A filter of blanks brings back the roots in sibling order, like no filter at all. " b" is not
  // blank and no name contains it, so it gives no rows.
  for (const Case& c : {Case{"   ", {"Box", "apple"}}, Case{" b", {}}, Case{"", {"Box", "apple"}}}) {
    Type(c.filter);
    Tick(0.35f);
    EXPECT_EQ(Rows(), c.rows) << "'" << c.filter << "'";
  }
}

TEST_F(HierarchyViewTest, TheFilterFieldShowsItsHintAndTheTypedText) {
  Open();
  VornEngine::UI::InputField* filter = impl->SceneObject()->GetComponent<HierarchyView>()->FilterInput.Get();
  ASSERT_NE(filter, nullptr);
  auto* hint = dynamic_cast<VornEngine::UI::Text*>(filter->Placeholder());
  ASSERT_NE(hint, nullptr);
  // Text can be set and still not be drawn when its box is too low, so the laid-out line is
  // counted instead of reading the string.
  EXPECT_EQ(hint->Layout().visibleLineCount, 1);
  filter->ActivateInputField();
  // The field gets a frame to take the focus before the keys arrive, and another one to lay out
  // the typed text.
  Tick();
  Input().Type("Box");
  Tick();
  EXPECT_EQ(filter->Text(), "Box");
  EXPECT_EQ(filter->TextComponent()->Layout().visibleLineCount, 1) << "the band leaves the text room for its line";
  EXPECT_FALSE(filter->TextComponent()->Layout().truncated);
}

TEST_F(HierarchyViewTest, RowsShowNameAndStateAndAFilteredListAllowsNoExpandEditOrDrag) {
  ExposeToEditor* parent = Exposed("Parent");
  Exposed("Child", parent->SceneObject());
  ExposeToEditor* off = Exposed("Off");
  // Inactive and not renameable at once, so a single object covers both the dimmed colour and the
  // refused edit.
  off->SceneObject()->SetActive(false);
  off->CanRename = false;
  HierarchyView* view = nullptr;
  Open();
  view = impl->SceneObject()->GetComponent<HierarchyView>();
  Tick();
  // Looked up anew on each call: the tree is virtualizing and rebinds after a filter change, so a
  // stored row might no longer show the same object.
  const auto row = [this](ExposeToEditor* object) {
    return impl->TreeView()->GetTreeViewItem(Reflection::Value(static_cast<VornEngine::Object*>(object)));
  };
  const auto label = [&](ExposeToEditor* object) {
    return row(object)->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true);
  };
  ASSERT_NE(row(parent), nullptr);
  ASSERT_NE(row(off), nullptr);
  EXPECT_EQ(label(parent)->GetText(), "Parent");
  EXPECT_EQ(label(parent)->Color(), view->EnabledItemColor);
  EXPECT_EQ(label(off)->Color(), view->DisabledItemColor);
  // On the dark window a row reads light and an inactive one dimmed, both well apart from the panel (the view's own
  // greys, meant for a light window, left the rows nearly invisible).
  const float panel = VornEngine::UI::UIPalette::kPanel.r;
  EXPECT_GT(label(parent)->Color().r - panel, 0.5f);
  // The dimmed colour is translucent, so what is seen is the blend with the panel. As an example,
  // a grey of 0.9 at alpha 0.5 over a panel of 0.1 gives 0.45 + 0.05 = 0.5, which is 0.4 above the
  // panel.
  EXPECT_GT(label(off)->Color().r * label(off)->Color().a + panel * (1 - label(off)->Color().a) - panel, 0.3f);
  EXPECT_TRUE(row(parent)->CanExpand());
  EXPECT_TRUE(row(parent)->CanEdit());
  EXPECT_FALSE(row(off)->CanEdit()) << "no rename";

  impl->TreeView()->Expand(Reflection::Value(static_cast<VornEngine::Object*>(parent)));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Parent", "Child", "Off"})) << "children supplied on expansion";

  // "Par" matches Parent alone. Its row must now refuse what it allowed before, since a flat list
  // has no place for children, edits or drags.
  Type("Par");
  Tick(0.35f);
  Tick();
  ASSERT_NE(row(parent), nullptr);
  EXPECT_FALSE(row(parent)->CanExpand());
  EXPECT_FALSE(row(parent)->CanEdit());
  EXPECT_FALSE(row(parent)->CanDrag());
}

// The editor's selection shows on its rows alone, in the chosen colour.
TEST_F(HierarchyViewTest, TheSelectedObjectsRowsAreHighlighted) {
  ExposeToEditor* chosen = Exposed("Chosen");
  ExposeToEditor* other = Exposed("Other");
  Open();
  Editor()->Selection()->SetActiveObject(chosen->SceneObject());
  Tick();
  Tick();
  using Tavrin::Testing::RowLook;
  // RowLooks answers in the order of this list, so the first expected look belongs to Chosen and
  // the second to Other.
  const UIControls::ItemList objects{Reflection::Value(static_cast<VornEngine::Object*>(chosen)),
                                     Reflection::Value(static_cast<VornEngine::Object*>(other))};
  EXPECT_EQ(Tavrin::Testing::RowLooks(*impl->TreeView(), objects),
            (std::vector{RowLook::Highlighted, RowLook::Clear}));
}

TEST_F(HierarchyViewTest, RegistryEventsKeepTheTreeWithAndWithoutAFilter) {
  ExposeToEditor* box = Exposed("Box");
  Exposed("Cup");
  Open();
  ExposeToEditor* made = Exposed("Bowl");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Box", "Cup", "Bowl"})) << "a new root at the end";
  // Marking is not destroying: the object stays in the scene, and clearing the mark must bring its
  // row back to its old place.
  made->SetMarkAsDestroyed(true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Box", "Cup"}));
  made->SetMarkAsDestroyed(false);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Box", "Cup", "Bowl"})) << "restored in sibling order";

  // From here on the list is filtered, and the same kinds of event have to be tested against the
  // filter before they touch a row.
  Type("b");
  Tick(0.35f);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Bowl", "Box"}));
  // A new match goes to the end, even though Bag would sort before the other two; the list is
  // sorted when it is rebuilt, not on an addition.
  Exposed("Bag");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Bowl", "Box", "Bag"})) << "a new match is appended";
  // A rename can remove a row as well as add one: "Mug" has no b, "Bin" has one again.
  box->SetName("Mug");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Bowl", "Bag"})) << "no longer a match";
  box->SetName("Bin");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Bowl", "Bin", "Bag"})) << "placed by name among the distinct names";
  SceneObject::DestroyImmediate(made->SceneObject());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Bin", "Bag"}));
}

// A row exists only while its parent is expanded or it is a root, so the same SetParent call
// removes a row in one half of the test and adds one in the other.
TEST_F(HierarchyViewTest, ReparentingFollowsTheParentsExpansion) {
  ExposeToEditor* folder = Exposed("Folder");
  ExposeToEditor* child = Exposed("Child", folder->SceneObject());
  ExposeToEditor* loose = Exposed("Loose");
  Open();
  Tick();
  loose->SceneObject()->Transform()->SetParent(folder->SceneObject()->Transform(), false);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Folder"})) << "into a collapsed parent: the row goes";

  impl->TreeView()->Expand(Reflection::Value(static_cast<VornEngine::Object*>(folder)));
  // Loose lost its row by moving in; it appears after Child because it joined Folder later.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Folder", "Child", "Loose"}));
  child->SceneObject()->Transform()->SetParent(nullptr, false);
  EXPECT_EQ(Rows().back(), "Child") << "out of an expanded parent to the roots";
}

TEST_F(HierarchyViewTest, TheTreeKeepsObjectsThatMayNotBeDeleted) {
  ExposeToEditor* kept = Exposed("Kept");
  kept->CanDelete = false;
  Exposed("Gone");
  Open();
  // A copy, because Remove changes the tree's own list while it works through the items it was
  // given.
  UIControls::ItemList all = *impl->TreeView()->Items();
  impl->TreeView()->Remove(all);
  EXPECT_EQ(Rows(), std::vector<std::string>{"Kept"});
}

// Rename, Delete and Duplicate are offered for any object; what the object forbids shows in the
// entries' validation, not in a shorter menu.
TEST_F(HierarchyViewTest, TheContextMenuOffersDuplicateDeleteRenameAndOnlyTheFirstTouchHolds) {
  ExposeToEditor* fixed = Exposed("Fixed");
  fixed->CanDelete = false;
  fixed->CanRename = false;
  Open();
  RecordingContextMenu menu;
  QvCommon::IOC::Register<QvCommon::IContextMenu>(&menu);
  const Reflection::Value item(static_cast<VornEngine::Object*>(fixed));
  VornEngine::UI::PointerEventData pointer(nullptr);
  // Pointer 1 comes first and must open nothing, then pointer 0 opens the menu. The other way
  // round, a wrongly accepted second touch could not be told from a repeated opening.
  for (int id : {1, 0}) {
    pointer.SetPointerId(id);
    UIControls::ItemArgs hold({item}, &pointer);
    impl->TreeView()->ItemHold.Raise(nullptr, hold);
  }
  EXPECT_EQ(menu.opens, 1) << "a second finger holds nothing";
  // Holding a row also selects its object, so the menu's commands apply to what was held.
  EXPECT_EQ(Editor()->Selection()->ActiveGameObject(), fixed->SceneObject());
  ASSERT_EQ(menu.items.size(), 3u);
  std::vector<std::string> paths;
  std::vector<bool> valid;
  for (const auto& entry : menu.items) {
    paths.push_back(entry->Path);
    // Each entry is validated as the menu would do it: the handler gets the arguments and may
    // clear IsValid, which is read afterwards.
    UIControls::MenuItemValidationArgs args(entry->Path, false);
    entry->Validate.Invoke(args);
    valid.push_back(args.IsValid);
  }
  EXPECT_EQ(paths, (std::vector<std::string>{"Duplicate", "Delete", "Rename"}));
  // Duplicate is allowed, Delete is refused through CanDelete and Rename through CanRename.
  EXPECT_EQ(valid, (std::vector<bool>{true, false, false}));
  QvCommon::IOC::Unregister<QvCommon::IContextMenu>(&menu);
}

TEST_F(HierarchyViewTest, RenamingKeepsTheNameForEmptyTextAndTakesBlanks) {
  ExposeToEditor* object = Exposed("Old");
  Open();
  Tick();
  UIControls::VirtualizingTreeViewItem* row =
      impl->TreeView()->GetTreeViewItem(Reflection::Value(static_cast<VornEngine::Object*>(object)));
  ASSERT_NE(row, nullptr);
  auto* input = row->SceneObject()->GetComponentInChildren<VornEngine::UI::InputField>(true);
  ASSERT_NE(input, nullptr);
  impl->TreeView()->SetSelectedItems(UIControls::ItemList{Reflection::Value(static_cast<VornEngine::Object*>(object))});
  struct Case {
    const char* typed;
    const char* name;
  };
  // The cases build on one another: empty text leaves "Old", two blanks are a valid name and
  // replace it, and the last round starts from those blanks. The check of the field's text
  // therefore compares with the current name and not with a fixed one.
  for (const Case& c : {Case{"", "Old"}, Case{"  ", "  "}, Case{"New", "New"}}) {
    row->SetIsEditing(true);
    EXPECT_EQ(input->Text(), object->SceneObject()->Name()) << "the field starts with the name";
    input->SetText(c.typed);
    // Ending the edit is what commits the text; SetText alone does not rename the object.
    row->SetIsEditing(false);
    EXPECT_EQ(object->SceneObject()->Name(), c.name) << "'" << c.typed << "'";
  }
}

// A rename as a person makes it: the context menu's Rename, typed keys, then Return or Escape.
TEST_F(HierarchyViewTest, ARenameEndedByReturnOrLeavingTheFieldIsOneUndoStepAndEscapeCancelsIt) {
  ExposeToEditor* object = Exposed("Old");
  Open();
  Tick();
  const Reflection::Value item(static_cast<VornEngine::Object*>(object));
  UIControls::VirtualizingTreeViewItem* row = impl->TreeView()->GetTreeViewItem(item);
  ASSERT_NE(row, nullptr);
  auto* input = row->SceneObject()->GetComponentInChildren<VornEngine::UI::InputField>(true);
  ASSERT_NE(input, nullptr);
  impl->TreeView()->SetSelectedItems(UIControls::ItemList{item});
  // One full rename: menu action, typing, then the given ending. It returns nothing, as the ASSERT
  // macros require, and takes the ending as a function so that the key press or loss of focus
  // happens after the typed text has been checked.
  const auto rename = [&](const char* typed, const std::function<void()>& end) {
    UIControls::MenuItemList items;
    impl->OnContextMenu(items);
    // Rename is the last of the menu's entries, so back() picks it without a search by name.
    items.back()->Action.Invoke("");
    Tick();
    ASSERT_TRUE(row->IsEditing());
    ASSERT_TRUE(input->IsFocused()) << "typing goes to the field at once";
    Input().Type(typed);
    Tick();
    VornEngine::UI::Text* text = input->TextComponent();
    // The field holds the typed text alone, so the first key replaced the old name instead of
    // being added to it.
    EXPECT_EQ(text->GetText(), typed);
    EXPECT_EQ(text->Layout().visibleLineCount, 1) << "the row leaves the field's text room for its line";
    EXPECT_FALSE(text->Layout().truncated);
    std::array<VornEngine::Vector3, 4> field, inRow;
    text->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(field);
    row->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(inRow);
    // Corner 0 is the bottom left and corner 2 the top right. The text must stay within the row's
    // bottom, top and right edges, with 0.01 allowed for rounding.
    EXPECT_TRUE(field[0].y >= inRow[0].y - 0.01f && field[2].y <= inRow[2].y + 0.01f && field[2].x <= inRow[2].x + 0.01f)
        << "inside its row";
    end();
    Tick();
    EXPECT_FALSE(row->IsEditing()) << "the field's end ends the row's edit";
    EXPECT_FALSE(input->IsFocused());
  };
  // Returns a function that holds the key by value; the key is tapped when rename calls it, not
  // when the argument is built.
  const auto tap = [this](VornEngine::KeyCode key) { return [this, key] { Input().TapKey(key); }; };
  const auto leave = [] { VornEngine::UI::EventSystem::Current()->SetSelectedObject(nullptr); };
  QvCommon::IRuntimeUndo* undo = Editor()->Undo();
  rename("Pail", tap(VornEngine::KeyCode::Escape));
  EXPECT_EQ(object->SceneObject()->Name(), "Old") << "Escape cancels";
  rename("Far", leave);
  EXPECT_EQ(object->SceneObject()->Name(), "Far") << "leaving the field keeps what was typed";
  rename("New", tap(VornEngine::KeyCode::Return));
  EXPECT_EQ(object->SceneObject()->Name(), "New");
  // The name went from Old to Far to New, so two undos pass through Far to Old and one redo
  // returns to Far. A rename that recorded two steps would stop at a different name.
  undo->Undo();
  EXPECT_EQ(object->SceneObject()->Name(), "Far") << "each rename is one undo step";
  undo->Undo();
  EXPECT_EQ(object->SceneObject()->Name(), "Old");
  undo->Redo();
  EXPECT_EQ(object->SceneObject()->Name(), "Far");
}

// A row can be opened only once it exists, and it exists only when its parent is open, so the work
// has to start at the root. Leaf itself is opened too, which is why Below is listed.
TEST_F(HierarchyViewTest, ExpandOpensTheAncestorsFromTheRootDown) {
  ExposeToEditor* top = Exposed("Top");
  ExposeToEditor* middle = Exposed("Middle", top->SceneObject());
  ExposeToEditor* leaf = Exposed("Leaf", middle->SceneObject());
  Exposed("Below", leaf->SceneObject());
  Open();
  impl->Expand(leaf);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Top", "Middle", "Leaf", "Below"}));
}

TEST_F(HierarchyViewTest, SelectionFollowsBothWaysWithoutHiddenObjects) {
  ExposeToEditor* a = Exposed("A");
  ExposeToEditor* hidden = Exposed("Hidden");
  // Flagged before the window opens, so Hidden never has a row that the selection could fall on.
  hidden->SceneObject()->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
  Open();
  // Both objects are selected in the editor, but the tree takes over A alone; a hidden object must
  // be skipped without spoiling the rest of the selection.
  Editor()->Selection()->SetObjects({VornEngine::Ref<VornEngine::Object>(a->SceneObject()),
                                     VornEngine::Ref<VornEngine::Object>(hidden->SceneObject())});
  ASSERT_TRUE(impl->TreeView()->SelectedItems().has_value());
  ASSERT_EQ(impl->TreeView()->SelectedItems()->size(), 1u);
  EXPECT_EQ(impl->TreeView()->SelectedItems()->front().ReferenceAs<ExposeToEditor>(), a);

  // Emptied first, so that A can return to the editor's selection only by way of the tree.
  Editor()->Selection()->SetObjects({});
  impl->TreeView()->SetSelectedItems(UIControls::ItemList{Reflection::Value(static_cast<VornEngine::Object*>(a))});
  EXPECT_EQ(Editor()->Selection()->ActiveGameObject(), a->SceneObject());
}

TEST_F(HierarchyViewTest, AnEmptyRegistryGivesAnEmptyTreeAndAMissingTemplateAnError) {
  Open();
  EXPECT_TRUE(Rows().empty());
  // A missing warning counts here: an empty registry must not be mistaken for a set of roots with
  // different parents.
  EXPECT_FALSE(TakeLog(LogType::Warning, "different parents"));

  // A view on a bare object, without the template's children. The logic component is still added,
  // but it has no tree, and each of the two parts logs its own error.
  SceneObject* bare = SceneObject::Create("Bare");
  bare->SetActive(false);
  bare->AddComponent<VornEngine::UI::RectTransform>();
  bare->AddComponent<HierarchyView>();
  bare->SetActive(true);
  Tick();
  EXPECT_EQ(TakeAllLogs(LogType::Error), 2) << "by the window and by its logic";
  EXPECT_EQ(bare->GetComponent<HierarchyViewImpl>()->TreeView(), nullptr);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
