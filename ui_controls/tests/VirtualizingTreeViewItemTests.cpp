/*
 * Checks single tree rows and the drop marker in a small tree whose item 1 holds 10 and 11, and 10
 * holds 100. The row tests change a record, a row or the tree, or click on the arrow, and then
 * read the row's layout, its state or the visible order. The marker tests skip the drag itself:
 * ActionAt hands the marker its dragged records, a target row and a pointer position, and returns
 * the action it settles on.
 */
#include <gtest/gtest.h>

#include <array>

#include "ui_controls/TreeViewExpander.h"
#include "ui_controls/VirtualizingTreeViewDropMarker.h"
#include "testing/UiBox.h"
#include "ui_controls/tests/TreeFixture.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Value;

//   1          2
//   ├ 10
//   │ └ 100
//   └ 11
TreeTest::Children Sample() { return {{1, std::vector<int>{10, 11}}, {10, std::vector<int>{100}}}; }

TEST_F(TreeTest, RowsAreIndentedByLevelAndNamedAfterItemAndRecord) {
  MakeTree({1, 2}, Sample());
  tree->Expand(Value(1));
  tree->Expand(Value(10));
  Tick();
  // The padding is the level times 20: a root at 0, its child at 20, its grandchild at 40.
  EXPECT_EQ(TreeRowOf(1)->ItemLayout->Padding().Left(), 0);
  EXPECT_EQ(TreeRowOf(10)->ItemLayout->Padding().Left(), 20);
  EXPECT_EQ(TreeRowOf(100)->ItemLayout->Padding().Left(), 40);
  EXPECT_FLOAT_EQ(TreeRowOf(100)->Indent(), 40.0f);
  EXPECT_EQ(TreeRowOf(10)->SceneObject()->Name(), "10 Data: 10");
  EXPECT_TRUE(TreeRowOf(1)->SceneObject()->GetComponentInChildren<TreeViewExpander>()->IsOn());
  CheckInvariants();
}

// A tree's rows lead with the expander's square, a row's height wide; a flat tree's rows give that room to their
// content, which wasted it beside every entry of a list whose items never have children.
TEST_F(TreeTest, OnlyATreeThatIsNotFlatLeadsItsRowsWithTheExpander) {
  for (const bool flat : {false, true}) {
    SCOPED_TRACE(flat ? "flat" : "tree");
    MakeTree({1, 2}, flat ? Children{} : Sample(), flat);
    for (const int item : {1, 2}) {
      VirtualizingTreeViewItem* row = TreeRowOf(item);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->SceneObject()->GetComponentInChildren<TreeViewExpander>(true) == nullptr, flat);
      const Tavrin::Testing::UiBox box = Tavrin::Testing::UiBoxOf(*row);
      const Tavrin::Testing::UiBox content = Tavrin::Testing::UiBoxOf(*row->ItemPresenter->Transform());
      // The expander's square is as wide as the row is high, so content starts one row height in,
      // or at the row's own edge when flat. The right edges meet in both cases.
      EXPECT_NEAR(content.left - box.left, flat ? 0.0f : box.Height(), 0.5f);
      EXPECT_NEAR(content.right, box.right, 0.5f);
    }
    // Takes this round's tree away before the next round makes its own.
    VornEngine::SceneObject::DestroyImmediate(tree->SceneObject());
  }
}

TEST_F(TreeTest, ARowTakesItsRecordsSelectionWithinOneFrame) {
  MakeTree({1, 2}, Sample());
  // Written to the record directly, not through the tree, so the row has to pick the change up by
  // itself.
  RecordOf(2).IsSelected = true;
  Tick();
  EXPECT_TRUE(TreeRowOf(2)->IsSelected());
}

TEST_F(TreeTest, SwitchingCanExpandOffCollapsesTheRow) {
  MakeTree({1, 2}, Sample());
  tree->Expand(Value(1));
  TreeRowOf(1)->SetCanExpand(false);
  EXPECT_FALSE(tree->IsExpanded(Value(1)));
  EXPECT_EQ(Order(), (std::vector<int>{1, 2}));
}

TEST_F(TreeTest, TappingTheArrowOpensAndClosesTheRow) {
  MakeTree({1, 2}, Sample());
  // The open and closed states have separate graphics, so the arrow has to be looked up again
  // after each tap.
  const auto arrowOf = [&](int item) {
    TreeViewExpander* expander = TreeRowOf(item)->SceneObject()->GetComponentInChildren<TreeViewExpander>(true);
    return expander->IsOn() ? expander->Toggle()->Graphic()->SceneObject() : expander->OffGraphic->SceneObject();
  };
  const auto tap = [&](const VornEngine::SceneObject& arrow) {
    std::array<VornEngine::Vector3, 4> corners;
    arrow.GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie on a diagonal, so their average is the arrow's centre.
    Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  };
  tap(*arrowOf(1));
  EXPECT_TRUE(tree->IsExpanded(Value(1)));
  EXPECT_EQ(Order(), (std::vector<int>{1, 10, 11, 2}));
  EXPECT_EQ(log, (std::vector<std::string>{"expanding 1", "expanded 1"}));
  tap(*arrowOf(1));
  EXPECT_FALSE(tree->IsExpanded(Value(1)));
  EXPECT_EQ(Order(), (std::vector<int>{1, 2}));
  CheckInvariants();
}

class TreeMarkerTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    keepsParent = {10};
    MakeTree({1, 2}, Sample());
    tree->Expand(Value(1));
    Tick();
    // The cast is unchecked: the tree must have made its marker of exactly this type.
    marker = static_cast<VirtualizingTreeViewDropMarker*>(tree->DropMarker());
  }
  // The action for a pointer at a height down a row (0 its top edge, 1 its bottom) while the items are dragged.
  ItemDropAction ActionAt(int target, float down, std::vector<int> dragged = {2}) {
    std::vector<std::shared_ptr<ItemContainerData>> records;
    for (int item : dragged) records.push_back(tree->GetItemContainerData(Value(item)));
    // The marker gets the items and the target before the position, since the position is judged
    // against both. Resetting the action keeps an earlier call's answer from being read when the
    // position changes nothing.
    marker->SetDragItems(records);
    marker->SetTarget(TreeRowOf(target));
    marker->SetAction(ItemDropAction::None);
    marker->SetPosition(PointOn(target, down));
    return marker->Action();
  }

  VirtualizingTreeViewDropMarker* marker = nullptr;
};

// Rows of 20 units: y = -3, -10 and -18.
TEST_F(TreeMarkerTest, ZonesOfARowWithAndWithoutChildren) {
  struct Case {
    int target;
    float down;
    ItemDropAction action;
  };
  // Row 11 has no children and splits into before, into and after. Row 1 is expanded, so even at
  // 0.9 the drop goes into it: the place right below it belongs to its first child.
  for (const Case& c : {Case{11, 0.15f, ItemDropAction::SetPrevSibling}, Case{11, 0.5f, ItemDropAction::SetLastChild},
                        Case{11, 0.9f, ItemDropAction::SetNextSibling}, Case{1, 0.9f, ItemDropAction::SetLastChild}}) {
    SCOPED_TRACE(std::to_string(c.target) + " at " + std::to_string(c.down));
    EXPECT_EQ(ActionAt(c.target, c.down), c.action);
  }
  // A drop into a row shows the child graphics alone.
  ActionAt(11, 0.5f);
  EXPECT_TRUE(marker->ChildGraphics->ActiveSelf());
  EXPECT_FALSE(marker->SiblingGraphics->ActiveSelf());
}

TEST_F(TreeMarkerTest, WithoutReparentingOnlySiblingPlacesRemain) {
  tree->CanReparent = false;
  // The middle of the row, which meant "into" above, now falls to the place after it.
  EXPECT_EQ(ActionAt(11, 0.5f), ItemDropAction::SetNextSibling);
  EXPECT_EQ(ActionAt(1, 0.5f), ItemDropAction::None);  // a row with children: unchanged
  // With reparenting already off, this takes away the sibling places as well.
  tree->CanReorder = false;
  EXPECT_EQ(ActionAt(11, 0.15f), ItemDropAction::None);
}

TEST_F(TreeMarkerTest, AnItemThatKeepsItsParentStaysAmongItsSiblingsOrGoesIntoItsParent) {
  EXPECT_EQ(ActionAt(11, 0.5f, {10}), ItemDropAction::SetNextSibling);  // a sibling: not into it
  EXPECT_EQ(ActionAt(11, 0.15f, {10}), ItemDropAction::SetPrevSibling);
  EXPECT_EQ(ActionAt(2, 0.5f, {10}), ItemDropAction::None);  // another parent
  // The upper edge would normally mean the place before 1, but that would make 10 a root, so it
  // becomes a drop into 1.
  EXPECT_EQ(ActionAt(1, 0.15f, {10}), ItemDropAction::SetLastChild);  // its own parent
}

TEST_F(TreeMarkerTest, NextToARowWhoseParentRefusesChildrenNothingIsDropped) {
  // Any place beside 11 would make the dragged item a child of 1, so both edges of the row are
  // refused.
  RecordOf(1).CanBeParent = false;
  EXPECT_EQ(ActionAt(11, 0.15f), ItemDropAction::None);
  EXPECT_EQ(ActionAt(11, 0.9f), ItemDropAction::None);
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
