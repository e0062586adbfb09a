/*
 * Checks the tree view as a whole: expanding and collapsing, adding, removing and moving children,
 * drags with the pointer, and handlers that misbehave. MakeTree loads the roots and the children
 * map; children enter the tree only when their parent is expanded. The tests then compare the
 * visible order from top to bottom, the parent of an item, and the log of expansion events, and
 * most end with CheckInvariants. The log is cleared just before the step whose events matter.
 */
#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "ui_controls/tests/TreeFixture.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Value;
using IntList = std::vector<int>;
using Strings = std::vector<std::string>;

//   1          2 (empty)   3 (null children)
//   ├ 10
//   │ └ 100
//   └ 11
TreeTest::Children ViewSample() {
  // Three kinds of answer: a filled list, an empty list for 2 and no list for 3. Items that are
  // not in the map, such as 4, start without an expander.
  return {{1, std::vector<int>{10, 11}}, {10, std::vector<int>{100}}, {2, std::vector<int>{}}, {3, std::nullopt}};
}

TEST_F(TreeTest, ExpansionLoadsFilledChildrenKeepsEmptyOnesExpandableAndDropsNullOnes) {
  MakeTree({1, 2, 3}, ViewSample());
  EXPECT_TRUE(tree->Expand(Value(1)));
  EXPECT_EQ(Order(), (IntList{1, 10, 11, 2, 3}));
  EXPECT_EQ(ParentOf(10), 1);
  EXPECT_TRUE(tree->Expand(Value(2)));
  EXPECT_TRUE(TreeRowOf(2)->CanExpand());
  EXPECT_TRUE(tree->IsExpanded(Value(2)));
  log.clear();
  tree->Expand(Value(3));
  EXPECT_FALSE(TreeRowOf(3)->CanExpand());
  EXPECT_FALSE(tree->IsExpanded(Value(3)));
  // Learning that there are no children collapses the item again in the middle of the expansion,
  // so the collapse pair sits between expanding and expanded.
  EXPECT_EQ(log, (Strings{"expanding 3", "collapsing 3", "collapsed 3", "expanded 3"}));
  EXPECT_EQ(Order(), (IntList{1, 10, 11, 2, 3}));
  EXPECT_FALSE(tree->Expand(Value(99)));
  // The public call answers false for an unknown item; the internal one throws.
  EXPECT_THROW(tree->Internal_Expand(Value(99)), VornEngine::ArgumentException);
  CheckInvariants();
}

TEST_F(TreeTest, WithoutAnExpandingHandlerExpansionOnlyMarksTheItem) {
  MakeTree({1, 2}, ViewSample());
  tree->ItemExpanding.Clear();
  tree->Expand(Value(1));
  EXPECT_TRUE(tree->IsExpanded(Value(1)));
  // Not even the expanded event is logged when nobody supplies children.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Order(), (IntList{1, 2}));
}

TEST_F(TreeTest, CollapsingRemovesNestedDescendantsAndRaisesCollapsedOnlyForExpandedItems) {
  MakeTree({1, 2, 3}, ViewSample());
  tree->Expand(Value(1));
  tree->Expand(Value(10));
  EXPECT_EQ(Order(), (IntList{1, 10, 100, 11, 2, 3}));
  EXPECT_EQ(RecordOf(100).Indent, 40);
  CheckInvariants();
  log.clear();
  tree->Collapse(Value(1));
  EXPECT_EQ(Order(), (IntList{1, 2, 3}));
  // The events nest: 10 is collapsed completely before 1 reports that it is collapsed.
  EXPECT_EQ(log, (Strings{"collapsing 1", "collapsing 10", "collapsed 10", "collapsed 1"}));
  log.clear();
  tree->Internal_Collapse(Value(2));
  // Item 2 was never expanded, so only the first event of the pair is raised.
  EXPECT_EQ(log, (Strings{"collapsing 2"}));
  tree->Expand(Value(1));
  EXPECT_FALSE(tree->IsExpanded(Value(10)));  // loaded again, collapsed
  CheckInvariants();
}

TEST_F(TreeTest, SetItemsCollapsesEveryExpandedRecordFirst) {
  MakeTree({1, 2}, ViewSample());
  tree->Expand(Value(1));
  log.clear();
  tree->SetItems(ItemList{Value(5)});
  EXPECT_EQ(log, (Strings{"collapsing 1", "collapsed 1"}));
  // Plain removal is not supported by a tree, even for a root.
  EXPECT_THROW(tree->Remove(Value(5)), VornEngine::NotSupportedException);
}

TEST_F(TreeTest, AddChildShowsTheExpanderOfACollapsedParentAndAppendsUnderAnExpandedOne) {
  MakeTree({1, 2, 4}, ViewSample());
  // The child itself is not shown, because 4 is collapsed; only its expander appears.
  tree->AddChild(Value(4), Value(40));
  EXPECT_TRUE(TreeRowOf(4)->CanExpand());
  EXPECT_EQ(Order(), (IntList{1, 2, 4}));

  tree->Expand(Value(1));
  tree->Expand(Value(10));
  tree->AddChild(Value(1), Value(12));
  // The new child goes behind 11, the last child, and so behind 100 too: places are counted in
  // rows, not in children.
  EXPECT_EQ(Order(), (IntList{1, 10, 100, 11, 12, 2, 4}));
  EXPECT_EQ(ParentOf(12), 1);
  // An empty parent value stands for the root level.
  tree->AddChild(Value(), Value(7));
  EXPECT_EQ(Order().back(), 7);
  CheckInvariants();
}

TEST_F(TreeTest, MovingTheLastChildsAwayHidesTheOldParentsExpander) {
  MakeTree({1, 2, 3}, ViewSample());
  tree->Expand(Value(1));
  tree->Expand(Value(2));
  tree->ChangeParent(Value(2), Value(11));
  // Item 1 still has 10 at this point; only the second move empties it and takes its expander
  // away.
  EXPECT_TRUE(TreeRowOf(1)->CanExpand());
  tree->ChangeParent(Value(2), Value(10));
  EXPECT_FALSE(TreeRowOf(1)->CanExpand());
  EXPECT_EQ(Order(), (IntList{1, 2, 11, 10, 3}));
  EXPECT_EQ(ParentOf(10), 2);
  CheckInvariants();

  tree->ChangeParent(Value(), Value(11));
  EXPECT_EQ(Order(), (IntList{1, 2, 10, 3, 11}));
  EXPECT_EQ(ParentOf(11), -1);
  CheckInvariants();
}

TEST_F(TreeTest, RemoveChildTakesALoadedItemAwayEvenWhenItsRowIsOutOfView) {
  std::vector<int> many;
  for (int i = 100; i < 130; ++i) many.push_back(i);
  MakeTree({2, 1}, {{1, many}, {2, std::vector<int>{20}}});
  tree->Expand(Value(1));
  // Confirms that the item has a record but no row, so the removal cannot rely on one.
  ASSERT_EQ(TreeRowOf(125), nullptr);
  tree->RemoveChild(Value(1), Value(125), false);
  EXPECT_EQ(tree->IndexOf(Value(125)), -1);
  tree->RemoveChild(Value(2), Value(20), true);  // not loaded, the last child: only the expander goes
  EXPECT_FALSE(TreeRowOf(2)->CanExpand());
  tree->RemoveChild(Value(1), Value(100));
  // The order is 2, 1, then the children, so index 2 held 100 before this removal.
  EXPECT_EQ(Order().at(2), 101);
  CheckInvariants();
}

TEST_F(TreeTest, ChangeParentToAParentThatIsNotLoadedTakesTheRowsAway) {
  MakeTree({1, 2, 3}, ViewSample());
  tree->Expand(Value(1));
  tree->Expand(Value(10));
  // The tree does not know 55, so it has nowhere to show 10; the loaded child 100 goes with it.
  tree->ChangeParent(Value(55), Value(10));
  EXPECT_EQ(Order(), (IntList{1, 11, 2, 3}));
  CheckInvariants();
}

TEST_F(TreeTest, ChangeParentIntoANonExpandableRowExpandsItSilently) {
  MakeTree({1, 4}, ViewSample());
  log.clear();
  tree->ChangeParent(Value(4), Value(1));
  // No expanding event comes first: the moved item is the child to show, and the owner is not
  // asked for a list.
  EXPECT_EQ(log, (Strings{"expanded 4"}));
  EXPECT_EQ(Order(), (IntList{4, 1}));
  EXPECT_TRUE(TreeRowOf(4)->CanExpand());
  CheckInvariants();
}

TEST_F(TreeTest, DropsIntoBeforeAndAfterRowsCarryTheSubtreeInOrder) {
  // A pointer at 0.1 aims before the row, at 0.5 into it and at 0.9 after it. In the first case 10
  // loads 100 before 3 is appended, giving 10, 100, 3. In the last case the order stays the same
  // and only the parent changes, from none to 1, so both are compared.
  struct Case {
    const char* name;
    int from;
    int onto;
    float down;
    IntList order;
    int parent;
  };
  // 1 expanded: [1, 10, 11, 2, 3]
  for (const Case& c : {Case{"into a collapsed row that loads its children", 3, 10, 0.5f, {1, 10, 100, 3, 11, 2}, 10},
                        Case{"a subtree after a row", 1, 3, 0.9f, {2, 3, 1, 10, 11}, -1},
                        Case{"a subtree before a row", 1, 3, 0.1f, {2, 1, 10, 11, 3}, -1},
                        Case{"a child before a root", 11, 1, 0.1f, {11, 1, 10, 2, 3}, -1},
                        Case{"a root after a child", 2, 11, 0.9f, {1, 10, 11, 2, 3}, 1}}) {
    SCOPED_TRACE(c.name);
    MakeTree({1, 2, 3}, ViewSample());
    tree->Expand(Value(1));
    Tick();
    DragAndDrop(PointOn(c.from), PointOn(c.onto, c.down));
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(ParentOf(c.from), c.parent);
    CheckInvariants();
    VornEngine::Object::DestroyImmediate(tree->SceneObject());
    Tick();
  }
}

TEST_F(TreeTest, DropsIntoOwnSubtreeOrOntoThemselvesAreRefused) {
  MakeTree({1, 2, 3}, ViewSample());
  tree->Expand(Value(1));
  Tick();
  Record();
  DragAndDrop(PointOn(1), PointOn(11, 0.5f));
  DragAndDrop(PointOn(1, 0.02f), PointOn(1, 0.62f));  // past the drag threshold within the row
  EXPECT_EQ(Order(), (IntList{1, 10, 11, 2, 3}));
  // Both drags end, but neither raises a drop.
  EXPECT_EQ(std::count(events.begin(), events.end(), "drop"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 2);
  CheckInvariants();
}

TEST_F(TreeTest, SiblingMovesMadeInCodeKeepTheirPlace) {
  MakeTree({1, 2, 3}, ViewSample());
  tree->Expand(Value(1));
  // The first argument is the sibling that marks the place, the second the item that moves; it
  // takes over the sibling's parent.
  tree->SetNextSibling(Value(10), Value(3));
  EXPECT_EQ(Order(), (IntList{1, 10, 3, 11, 2}));
  EXPECT_EQ(ParentOf(3), 1);
  tree->SetPrevSibling(Value(1), Value(11));
  EXPECT_EQ(Order(), (IntList{11, 1, 10, 3, 2}));
  EXPECT_EQ(ParentOf(11), -1);
  CheckInvariants();
}

TEST_F(TreeTest, AChildThatIsItsOwnAncestorIsSkippedWithAWarning) {
  // Item 1 lists itself, and 10 lists both its parent and itself. Accepting any of these would let
  // the expansion go round without end, so 20 is the only child of 10 that remains.
  MakeTree({1}, {{1, std::vector<int>{10, 1}}, {10, std::vector<int>{20, 1, 10}}});
  tree->Expand(Value(1));
  tree->Expand(Value(10));
  EXPECT_EQ(Order(), (IntList{1, 10, 20}));
  CheckInvariants();
  ExpectLog(VornEngine::LogType::Warning, "Skipped child 1 of 1: it is the item itself or one of its ancestors");
}

TEST_F(TreeTest, AThrowingExpandingHandlerLeavesParentEventsOn) {
  MakeTree({1}, ViewSample());
  tree->ItemExpanding.Clear();
  tree->ItemExpanding.Subscribe([](VornEngine::Object*, VirtualizingItemExpandingArgs& args) {
    args.Children = ItemList{Value(10)};
  });
  tree->ItemDataBinding.Subscribe([](VornEngine::Object*, VirtualizingTreeViewItemDataBindingArgs& args) {
    // Fails while the child is being bound, in the middle of the expansion.
    if (args.Item == Value(10)) throw std::runtime_error("binding");
  });
  EXPECT_THROW(tree->Internal_Expand(Value(1)), std::runtime_error);
  // The flag is static and so shared by every tree; left off by the exception, it would affect
  // later trees too.
  EXPECT_TRUE(TreeViewItemContainerData::Internal_RaiseEvents);
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
