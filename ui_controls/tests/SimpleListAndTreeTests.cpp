/*
 * Drives list boxes and tree views the way a user or a view would: by keys, pointer events, drops
 * and property writes, then compares the displayed rows by name. Items are plain strings, so row
 * order reads as a list of names. The fixture sets up an event system and a canvas, and answers a
 * tree's requests for children from a map that the test supplies.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/ItemContainer.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/ItemDropMarker.h"
#include "ui_controls/ListBox.h"
#include "ui_controls/TreeView.h"
#include "ui_controls/TreeViewDropMarker.h"
#include "ui_controls/TreeViewExpander.h"
#include "ui_controls/TreeViewItem.h"

namespace Arbelt::UIControls {
namespace {

using Reflection::Value;
using VornEngine::KeyCode;
using VornEngine::UI::PointerEventData;
using Names = std::vector<std::string>;

// Wraps the name as a std::string, the type that NamesOf and the tree handlers read back.
Value V(const char* name) { return Value(std::string(name)); }

ItemList Values(const Names& names) {
  ItemList items;
  for (const std::string& name : names) items.emplace_back(name);
  return items;
}

// An unset list and an empty one both give no names, so a test that cares about the difference has
// to check the optional itself.
Names NamesOf(const std::optional<ItemList>& items) {
  Names names;
  if (items) {
    for (const Value& item : *items) names.push_back(item.Get<std::string>());
  }
  return names;
}

// The tree handlers capture the fixture and read its map whenever a row binds or expands. One map
// therefore serves every tree of a test, and a second MakeTree call also changes the answers for
// the trees made before it.
class SimpleListTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VornEngine::UI::UIFactory::CreateEventSystem();
    canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    VornEngine::UI::Canvas::ForceUpdateCanvases();
  }
  ListBox* MakeList(const Names& names) {
    ListBox* list = ItemControlTemplates::CreateListBox(canvas, {});
    list->SetItems(Values(names));
    Tick();
    Tick();
    return list;
  }
  // A data tree: each name's children.
  // With rowOnTemplate the row template carries its TreeViewItem, so a row's creation runs before its expander's.
  TreeView* MakeTree(std::map<std::string, Names> children, const Names& roots, bool rowOnTemplate = false) {
    // Filled before the items are set, because the binding handler reads the map to tell which
    // rows have children.
    data = std::move(children);
    TreeView* tree = ItemControlTemplates::CreateTreeView(canvas, {});
    // Has to come before SetItems, so that rows made from the template already carry the
    // component.
    if (rowOnTemplate) tree->ItemContainerTemplate->AddComponent<TreeViewItem>();
    tree->ItemExpanding.Subscribe([this](VornEngine::Object*, ItemExpandingArgs& args) {
      const auto found = data.find(args.Item.Get<std::string>());
      // A name without an entry leaves Children as it was, so such a row gets nothing to show.
      if (found != data.end()) args.Children = Values(found->second);
    });
    tree->ItemDataBinding.Subscribe([this](VornEngine::Object*, TreeViewItemDataBindingArgs& args) {
      // Only the key counts: a name mapped to an empty list is still reported as having children.
      args.HasChildren = data.contains(args.Item.Get<std::string>());
    });
    tree->SetItems(Values(roots));
    Tick();
    Tick();
    return tree;
  }
  static Names Rows(const ItemsControl& control) { return NamesOf(control.Items()); }
  static TreeViewItem* Row(TreeView& tree, const char* name) { return tree.GetTreeViewItem(V(name)); }
  PointerEventData Pointer() const { return PointerEventData(nullptr); }
  // A mouse click through the event system at the middle of the element, then past the double-click time.
  void Tap(const VornEngine::SceneObject& element) {
    std::array<VornEngine::Vector3, 4> corners;
    element.GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre of the element.
    Input().MoveMouse({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Input().PressMouseButton(0);
    // Press and release get separate ticks, so that each is seen in a frame of its own.
    Tick();
    Input().ReleaseMouseButton(0);
    Tick(10, 0.1f);
  }

  VornEngine::UI::RectTransform* canvas = nullptr;
  std::map<std::string, Names> data;
};

TEST_F(SimpleListTest, SelectAllNeedsTheRangeKey) {
  ListBox* list = MakeList({"a", "b", "c"});
  Input().PressKey(KeyCode::LeftControl);
  Input().TapKey(KeyCode::A);
  Tick();
  // Tests the optional itself: Control+A must leave the selection unset, not merely empty.
  EXPECT_FALSE(list->SelectedItems());
  // Control is let go first, so the second attempt runs with Shift alone.
  Input().ReleaseKey(KeyCode::LeftControl);
  Input().PressKey(KeyCode::LeftShift);
  Input().TapKey(KeyCode::A);
  Tick();
  EXPECT_EQ(NamesOf(list->SelectedItems()), (Names{"a", "b", "c"}));
}

TEST_F(SimpleListTest, DraggingASelectedRowDragsTheSelectionInDisplayOrder) {
  ListBox* list = MakeList({"a", "b", "c", "d"});
  // Selected as c, a, b on purpose: the drag has to report a, b, c, which shows that it sorts by
  // row position and not by the order of selection.
  list->SetSelectedItems(Values({"c", "a", "b"}));
  Names dragged;
  list->ItemBeginDrag.Subscribe([&](VornEngine::Object*, ItemArgs& args) { dragged = NamesOf(args.Items); });
  PointerEventData data = Pointer();
  list->GetItemContainer(V("b"))->OnBeginDrag(data);
  EXPECT_EQ(dragged, (Names{"a", "b", "c"}));

  list->GetItemContainer(V("b"))->OnEndDrag(data);
  // Row d is outside the selection, so it is dragged alone although a, b and c are still selected.
  list->GetItemContainer(V("d"))->OnBeginDrag(data);
  EXPECT_EQ(dragged, (Names{"d"}));
}

TEST_F(SimpleListTest, DropsOntoADraggedRowAreRefusedAndTheEmptyAreaTakesThemAfterTheLastRow) {
  ListBox* list = MakeList({"a", "b", "c", "d"});
  int drops = 0;
  list->ItemDrop.Subscribe([&](VornEngine::Object*, ItemDropArgs&) { ++drops; });
  PointerEventData data = Pointer();
  ItemContainer* b = list->GetItemContainer(V("b"));
  b->OnBeginDrag(data);
  b->OnPointerEnter(data);  // over itself
  b->OnDrop(data);
  // A refused drop raises no event, so handlers never hear of it.
  EXPECT_EQ(drops, 0);
  EXPECT_EQ(Rows(*list), (Names{"a", "b", "c", "d"}));

  // Begins the drag anew, so that the second drop does not depend on what the refused one left
  // behind.
  b->OnBeginDrag(data);
  list->OnDrop(data);  // below the rows
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(Rows(*list), (Names{"a", "c", "d", "b"}));
  // The row's container moves along with its item, from position 1 to 3, instead of being
  // replaced.
  EXPECT_EQ(list->GetItemContainer(3), b);
}

TEST_F(SimpleListTest, ADropMissingItsTargetNamesItAndMovesNothing) {
  ListBox* list = MakeList({"a", "b"});
  int drops = 0;
  list->ItemDrop.Subscribe([&](VornEngine::Object*, ItemDropArgs&) { ++drops; });
  PointerEventData data = Pointer();
  ItemContainer* a = list->GetItemContainer(V("a"));
  a->OnBeginDrag(data);
  list->GetItemContainer(V("b"))->OnDrop(data);  // the pointer never entered a row
  // The missing target is reported as a warning that names the field, and ItemDrop is not raised.
  ExpectLog(VornEngine::LogType::Warning, "m_dropTarget");
  EXPECT_EQ(drops, 0);
}

TEST_F(SimpleListTest, RemoveAtOutsideTheListNamesTheIndex) {
  ListBox* list = MakeList({"a", "b"});
  // The two values just outside the valid range 0..1 of a two-item list.
  for (int index : {-1, 2}) {
    try {
      list->RemoveAt(index);
      // Reached only when RemoveAt returns without throwing.
      FAIL() << index;
    } catch (const VornEngine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "index");
    }
  }
  list->RemoveAt(0);
  EXPECT_EQ(Rows(*list), (Names{"b"}));
}

TEST_F(SimpleListTest, ATreeRowExpandsOnlyWithHandlersAndAddChildToACollapsedParentOnlyMakesItExpandable) {
  TreeView* tree = MakeTree({{"A", {"A1", "A2"}}}, {"A", "B"});
  TreeViewItem* a = Row(*tree, "A");
  // A is expandable because the map has an entry for it; B has none and starts out plain.
  ASSERT_TRUE(a->CanExpand());
  a->SetIsExpanded(true);
  EXPECT_EQ(Rows(*tree), (Names{"A", "A1", "A2", "B"}));
  EXPECT_EQ(Row(*tree, "A1")->Parent(), a);
  // Each level adds 20 units: 0 for a root, 20 for its children, 40 for theirs.
  EXPECT_EQ(Row(*tree, "A1")->Indent(), 20);

  a->SetIsExpanded(false);
  EXPECT_EQ(Rows(*tree), (Names{"A", "B"}));

  TreeViewItem* b = Row(*tree, "B");
  EXPECT_FALSE(b->CanExpand());
  // B is collapsed, so the new child gets no row yet; only the parent's ability to expand changes.
  tree->AddChild(V("B"), V("B1"));
  EXPECT_TRUE(b->CanExpand());
  EXPECT_EQ(Rows(*tree), (Names{"A", "B"}));

  TreeView* bare = ItemControlTemplates::CreateTreeView(canvas, {});  // nobody answers ItemExpanding
  bare->SetItems(Values({"X"}));
  Tick();
  auto* x = bare->GetTreeViewItem(V("X"));
  // Set by hand, since no binding handler is there to say that the row has children. Expanding
  // then finds nobody to supply them and the rows stay as they were.
  x->SetCanExpand(true);
  x->SetIsExpanded(true);
  EXPECT_EQ(Rows(*bare), (Names{"X"}));
}

TEST_F(SimpleListTest, ASubtreeMovesInOrderBehindTheTargetsLastDescendant) {
  TreeView* tree = MakeTree({{"A", {"A1", "A2"}}, {"A1", {"A1a"}}, {"B", {"B1"}}}, {"A", "B", "C"});
  Row(*tree, "A")->SetIsExpanded(true);
  Row(*tree, "A1")->SetIsExpanded(true);
  Row(*tree, "B")->SetIsExpanded(true);
  ASSERT_EQ(Rows(*tree), (Names{"A", "A1", "A1a", "A2", "B", "B1", "C"}));
  ItemDropMarker* marker = tree->DropMarker();
  marker->SetTraget(Row(*tree, "B1"));
  marker->SetAction(ItemDropAction::SetNextSibling);

  PointerEventData data = Pointer();
  TreeViewItem* a1 = Row(*tree, "A1");
  a1->OnBeginDrag(data);
  Row(*tree, "B1")->OnPointerEnter(data);
  // Set once more between entering and dropping, so that the drop puts the row behind B1 whatever
  // action entering the row left in the marker.
  marker->SetAction(ItemDropAction::SetNextSibling);
  Row(*tree, "B1")->OnDrop(data);
  // A1 takes A1a with it and lands after B1. As a sibling of B1 it now belongs to B, still one
  // level deep, so its indent stays 20 and that of A1a stays 40.
  EXPECT_EQ(Rows(*tree), (Names{"A", "A2", "B", "B1", "A1", "A1a", "C"}));
  EXPECT_EQ(a1->Parent(), Row(*tree, "B"));
  EXPECT_EQ(Row(*tree, "A1a")->Parent(), a1);
  EXPECT_EQ(a1->Indent(), 20);
  EXPECT_EQ(Row(*tree, "A1a")->Indent(), 40);
}

TEST_F(SimpleListTest, NoRowDropsIntoItsOwnDescendants) {
  TreeView* tree = MakeTree({{"A", {"A1"}}}, {"A"});
  Row(*tree, "A")->SetIsExpanded(true);
  // The new parent comes first, the moved item second. This asks for A to go under its own child
  // A1, which would make a cycle, and must change nothing.
  tree->ChangeParent(V("A1"), V("A"));
  EXPECT_EQ(Rows(*tree), (Names{"A", "A1"}));
  EXPECT_EQ(Row(*tree, "A")->Parent(), nullptr);

  tree->ChangeParent(Value(), V("A1"));  // to the roots, at the end
  EXPECT_EQ(Row(*tree, "A1")->Parent(), nullptr);
  EXPECT_EQ(Row(*tree, "A1")->Indent(), 0);
  // A1 was the only child of A, so A has nothing left to expand.
  EXPECT_FALSE(Row(*tree, "A")->CanExpand());
}

TEST_F(SimpleListTest, TheTreeMarkerZonesFollowReparentingAndChildren) {
  TreeView* tree = MakeTree({{"A", {"A1"}}}, {"A", "B"});
  Row(*tree, "A")->SetIsExpanded(true);
  auto* marker = static_cast<TreeViewDropMarker*>(tree->DropMarker());
  // Points the marker at a row, y units from its top edge (negative is downwards), and returns the
  // action it picks. The action is reset to None first, so that no result is left over from the
  // case before.
  const auto at = [&](const char* name, float y) {
    TreeViewItem* row = Row(*tree, name);
    marker->SetTraget(row);
    marker->SetAction(ItemDropAction::None);
    std::array<VornEngine::Vector3, 4> corners;
    row->RectTransform()->GetWorldCorners(corners);
    marker->SetPosition({(corners[0].x + corners[2].x) / 2, corners[1].y + y});
    return marker->Action();
  };
  struct Case {
    const char* row;
    float y;
    bool reparent;
    ItemDropAction action;
  };
  // With reparenting, B has three zones from top to bottom: before it, into it, after it. A is
  // expanded, so its lowest zone adds a last child instead of a next sibling. Without reparenting
  // the child zone is gone: the middle of B and the bottom of A both mean next sibling.
  const Case cases[] = {
      {"B", -3, true, ItemDropAction::SetPrevSibling},   {"B", -10, true, ItemDropAction::SetLastChild},
      {"B", -18, true, ItemDropAction::SetNextSibling},  {"A", -18, true, ItemDropAction::SetLastChild},
      {"B", -3, false, ItemDropAction::SetPrevSibling},  {"B", -10, false, ItemDropAction::SetNextSibling},
      {"A", -18, false, ItemDropAction::SetNextSibling},
  };
  for (const Case& c : cases) {
    tree->CanReparent = c.reparent;
    EXPECT_EQ(at(c.row, c.y), c.action) << c.row << " " << c.y << " " << c.reparent;
  }
  // The last case left reparenting off, which would rule out the child action checked here.
  tree->CanReparent = true;
  at("B", -10);
  EXPECT_TRUE(marker->ChildGraphics->ActiveSelf());
  EXPECT_FALSE(marker->SiblingGraphics->ActiveSelf());
}

TEST_F(SimpleListTest, TheExpanderShowsItsStates) {
  TreeView* tree = MakeTree({{"A", {"A1"}}}, {"A", "B"});
  const auto expanderOf = [&](const char* name) {
    return Row(*tree, name)->SceneObject()->GetComponentInChildren<TreeViewExpander>(true);
  };
  TreeViewExpander* b = expanderOf("B");
  // B has no children, so its arrow can't be clicked and the collapsed arrow is hidden.
  EXPECT_FALSE(b->Toggle()->Interactable());
  EXPECT_FALSE(b->OffGraphic->SceneObject()->ActiveSelf());

  TreeViewExpander* a = expanderOf("A");
  // Both arrows are drawn from sprites: an image without one is a blank square.
  auto* closed = dynamic_cast<VornEngine::UI::Image*>(a->OffGraphic.Get());
  // The open arrow is the toggle's own graphic, while the closed arrow is a separate image shown
  // only when an expandable row is collapsed. They need different sprites to tell the states
  // apart.
  auto* open = dynamic_cast<VornEngine::UI::Image*>(a->Toggle()->Graphic());
  ASSERT_NE(closed, nullptr);
  ASSERT_NE(open, nullptr);
  EXPECT_NE(closed->Sprite(), nullptr);
  EXPECT_NE(open->Sprite(), nullptr);
  EXPECT_NE(closed->Sprite(), open->Sprite());
  EXPECT_TRUE(a->Toggle()->Interactable());
  EXPECT_TRUE(a->OffGraphic->SceneObject()->ActiveSelf());  // collapsed
  // Set on the toggle and not on the row, to show that a change in the expander reaches the row
  // and its children.
  a->Toggle()->SetIsOn(true);                               // the user expands it
  EXPECT_TRUE(Row(*tree, "A")->IsExpanded());
  EXPECT_FALSE(a->OffGraphic->SceneObject()->ActiveSelf());
  EXPECT_EQ(Rows(*tree), (Names{"A", "A1", "B"}));
}

TEST_F(SimpleListTest, TappingTheArrowOpensAndClosesTheRowWhicheverPartIsCreatedFirst) {
  // The expander and its row have to find each other in either order of creation, so the same taps
  // run for both.
  for (const bool rowOnTemplate : {false, true}) {
    SCOPED_TRACE(rowOnTemplate ? "row component on the template" : "row component added to each row");
    TreeView* tree = MakeTree({{"A", {"A1"}}}, {"A", "B"}, rowOnTemplate);
    TreeViewExpander* expander = Row(*tree, "A")->SceneObject()->GetComponentInChildren<TreeViewExpander>(true);
    // Taps whichever arrow is showing: the closed one to open the row, then the toggle's graphic
    // to close it.
    Tap(*expander->OffGraphic->SceneObject());
    EXPECT_TRUE(Row(*tree, "A")->IsExpanded());
    EXPECT_TRUE(expander->IsOn());
    EXPECT_EQ(Rows(*tree), (Names{"A", "A1", "B"}));
    Tap(*expander->Toggle()->Graphic()->SceneObject());
    EXPECT_FALSE(Row(*tree, "A")->IsExpanded());
    EXPECT_TRUE(expander->OffGraphic->SceneObject()->ActiveSelf());
    EXPECT_EQ(Rows(*tree), (Names{"A", "B"}));
    // Removed after each pass, so that it doesn't stay on the shared canvas and get in the way of
    // the next tree's clicks.
    VornEngine::Object::DestroyImmediate(tree->SceneObject());
  }
}

TEST_F(SimpleListTest, TheTreeRemovesOnlyThroughRemoveChild) {
  TreeView* tree = MakeTree({{"A", {"A1"}}}, {"A"});
  try {
    tree->Remove(V("A"));
    FAIL();
  } catch (const VornEngine::NotSupportedException& e) {
    EXPECT_STREQ(e.what(), "This method is not supported for TreeView use RemoveChild instead");
  }
  Row(*tree, "A")->SetIsExpanded(true);
  // The parent is named first, then the child. With its only child gone, A stops being expandable.
  tree->RemoveChild(V("A"), V("A1"), true);
  EXPECT_EQ(Rows(*tree), (Names{"A"}));
  EXPECT_FALSE(Row(*tree, "A")->CanExpand());
}

// Nudging the panel's height to make the scroll view notice drifted by 0.01 a call.
TEST_F(SimpleListTest, FixingTheScrollRectLeavesThePanelsHeightAsItWas) {
  TreeView* tree = MakeTree({}, {"A", "B"});
  auto* panel = dynamic_cast<VornEngine::UI::RectTransform*>(tree->Panel.Get());
  const float before = panel->Rect().height;
  // Repeated so that a small change per call adds up: 0.01 a call would come to 0.1. The
  // comparison below is exact and allows no drift.
  for (int i = 0; i < 10; ++i) tree->FixScrollRect();
  EXPECT_EQ(panel->Rect().height, before);
}

}  // namespace
}  // namespace Arbelt::UIControls
