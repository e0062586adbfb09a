/*
 * Drives a list control with simulated clicks and key presses, then compares its selection, index,
 * focus and events with expected values. Item values start at 0, so an item equals its index until
 * a test inserts, removes or replaces items. Selected() is compared as an ordered list, which
 * makes the order of selection part of the contract. A test that counts the events of one step
 * clears the shared log in changes just before it. The keyboard tests first give the list focus
 * through a press below its rows.
 */
#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Time.h"
#include "ui_controls/tests/ItemsControlFixture.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Value;
using VornEngine::KeyCode;
using IntList = std::vector<int>;

// Items [a, b, c, d] are 0, 1, 2, 3.
TEST_F(ItemsControlTest, RangeSelectionKeepsTheAnchorFirstInBothDirections) {
  Make(4);
  Click(PointOn(0));
  ClickWith(KeyCode::LeftShift, 2);
  EXPECT_EQ(Selected(), (IntList{0, 1, 2}));
  // The range is measured from the anchor, row 0, and not from row 2, where the last Shift click
  // landed. Anchor and target are now the same row, so one item is left.
  ClickWith(KeyCode::LeftShift, 0);
  EXPECT_EQ(Selected(), (IntList{0}));

  Click(PointOn(2));
  ClickWith(KeyCode::LeftShift, 0);
  // The anchor 2 leads and the rest of the range follows in ascending order, so SelectedIndex,
  // which follows the first selected item, stays at 2.
  EXPECT_EQ(Selected(), (IntList{2, 0, 1}));
  EXPECT_EQ(list->SelectedIndex(), 2);
}

TEST_F(ItemsControlTest, TheMultiSelectKeyTogglesARowInAndOut) {
  Make(4);
  Click(PointOn(1));
  ClickWith(KeyCode::LeftControl, 3);
  EXPECT_EQ(Selected(), (IntList{1, 3}));
  // Item 1 was first in the selection; toggling it out hands SelectedIndex to the next selected
  // item, 3.
  ClickWith(KeyCode::LeftControl, 1);
  EXPECT_EQ(Selected(), (IntList{3}));
  EXPECT_EQ(list->SelectedIndex(), 3);
}

TEST_F(ItemsControlTest, APlainReleaseNarrowsAMultipleSelectionToTheRow) {
  Make(4);
  list->SetSelectedItems(ItemList{Value(0), Value(1)});
  changes.clear();
  // Row 1 is selected but is not the first selected item, so the narrowing arrives as a single
  // event, unlike the click on the first item below.
  Click(PointOn(1));
  EXPECT_EQ(Selected(), (IntList{1}));
  EXPECT_EQ(changes.size(), 1u);

  list->SetSelectedItems(ItemList{Value(0), Value(1)});
  changes.clear();
  Click(PointOn(0));  // the first selected item: cleared first, then selected alone
  EXPECT_EQ(Selected(), (IntList{0}));
  // An assertion that ends the test, because the next lines index both events.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_TRUE(changes[0].NewItems->empty());
  EXPECT_EQ(changes[1].NewItems, (ItemList{Value(0)}));
}

TEST_F(ItemsControlTest, ARightPressOnASelectedRowKeepsTheSelection) {
  Make(4);
  list->SetSelectedItems(ItemList{Value(0), Value(2)});
  // The same click with button 0 would narrow the selection to item 2; button 1 has to leave both
  // items selected.
  Click(PointOn(2), 1);
  EXPECT_EQ(Selected(), (IntList{0, 2}));
}

TEST_F(ItemsControlTest, APressOnEmptySpaceClearsTheSelectionOnlyWhenAllowed) {
  Make(2);
  Click(PointOn(1));
  list->CanUnselectAll = false;
  // The press may not clear the selection here, but it must still give the list focus.
  Click(BelowRows());
  EXPECT_EQ(Selected(), (IntList{1}));
  EXPECT_TRUE(list->IsFocused());

  list->CanUnselectAll = true;
  Click(BelowRows());
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(list->SelectedIndex(), -1);
}

// Adds the starting state the key tests share: a list that has focus and an empty selection, so
// that the first arrow press has a known result.
class KeyboardTest : public ItemsControlTest {
 protected:
  // Selected and focused by a press on the empty area, with nothing selected.
  void Focus(int count, ItemControlTemplates::Options options = SixRows()) {
    // Make runs on each call, so a test may call Focus twice to start again with other options. A
    // failed ASSERT below leaves this helper, not the calling test.
    Make(count, options);
    Click(BelowRows());
    ASSERT_TRUE(list->IsSelected());
    ASSERT_TRUE(list->IsFocused());
  }
  // The ticks after the tap let a caller check the outcome without advancing time itself.
  void Tap(KeyCode key) {
    Input().TapKey(key);
    Tick();
    Tick();
  }
};

TEST_F(KeyboardTest, ArrowsMoveTheSelectionAndScrollAtBothEnds) {
  Focus(8);
  Tap(KeyCode::UpArrow);  // nothing selected: only scrolls
  EXPECT_EQ(list->SelectedIndex(), -1);
  Tap(KeyCode::DownArrow);  // nothing selected: the first item
  EXPECT_EQ(list->SelectedIndex(), 0);
  Tap(KeyCode::UpArrow);  // already the first
  EXPECT_EQ(list->SelectedIndex(), 0);

  // Six steps from item 0 end on item 6. The view holds six rows, 0 to 5, so the last step has to
  // scroll by one.
  for (int i = 0; i < 6; ++i) Tap(KeyCode::DownArrow);
  EXPECT_EQ(list->SelectedIndex(), 6);
  EXPECT_EQ(Scroll().RoundedIndex(), 1);  // the sixth step scrolled a row
  Tap(KeyCode::DownArrow);
  Tap(KeyCode::DownArrow);  // the last item: nothing further
  EXPECT_EQ(list->SelectedIndex(), 7);
  EXPECT_EQ(Scroll().RoundedIndex(), 2);

  // Scrolling moves the view and not the selection, so Up steps from item 7 to 6 although the view
  // is back at the top.
  Scroll().SetRoundedIndex(0);
  Tap(KeyCode::UpArrow);
  EXPECT_EQ(list->SelectedIndex(), 6);
}

TEST_F(KeyboardTest, AHeldArrowStepsAtOnceAfterTheFirstDelayThenEveryRepeat) {
  Focus(100);
  // The key stays down until ReleaseKey. The first step comes with the first tick, the second once
  // 0.4 s have passed, and later ones 0.05 s apart, which gives the indices 0, 1, 2 and 4 at the
  // checks.
  Input().PressKey(KeyCode::DownArrow);
  Tick(0.01f);
  EXPECT_EQ(list->SelectedIndex(), 0);
  Tick(19, 0.02f);  // 0.39 s
  EXPECT_EQ(list->SelectedIndex(), 0);
  Tick(0.02f);  // 0.41 s
  EXPECT_EQ(list->SelectedIndex(), 1);
  Tick(5, 0.01f);  // 0.46 s: one more repeat due at 0.45
  EXPECT_EQ(list->SelectedIndex(), 2);
  Tick(10, 0.01f);  // 0.56 s: due at 0.50 and 0.55
  EXPECT_EQ(list->SelectedIndex(), 4);
  Input().ReleaseKey(KeyCode::DownArrow);
  // Half a second would be enough for ten more repeats, so an unchanged index shows that the
  // release ended them.
  Tick(10, 0.05f);
  EXPECT_EQ(list->SelectedIndex(), 4);
}

TEST_F(KeyboardTest, HorizontalArrowsStepOnlyInAGrid) {
  Focus(10);
  list->SetSelectedIndex(2);
  Tap(KeyCode::RightArrow);
  EXPECT_EQ(list->SelectedIndex(), 2);

  ItemControlTemplates::Options grid;
  grid.useGrid = true;
  grid.size = {180, 60};  // 3 columns, 3 lines
  Focus(10, grid);
  // The index arithmetic below depends on three columns: Down adds 3 (2 to 5) and Left subtracts 1
  // (5 to 4).
  ASSERT_EQ(Scroll().ContainersPerGroup(), 3);
  list->SetSelectedIndex(1);
  Tap(KeyCode::RightArrow);
  EXPECT_EQ(list->SelectedIndex(), 2);
  Tap(KeyCode::DownArrow);
  EXPECT_EQ(list->SelectedIndex(), 5);
  Tap(KeyCode::LeftArrow);
  EXPECT_EQ(list->SelectedIndex(), 4);
  list->SetSelectedIndex(9);
  Tap(KeyCode::RightArrow);  // the last item: stays
  EXPECT_EQ(list->SelectedIndex(), 9);
}

TEST_F(KeyboardTest, SelectAllNeedsTheMultiSelectKey) {
  Focus(5);
  Tap(KeyCode::A);
  EXPECT_TRUE(Selected().empty());
  // Pressed and not tapped, so that the key is still down when A arrives.
  Input().PressKey(KeyCode::LeftControl);
  Tap(KeyCode::A);
  EXPECT_EQ(Selected(), (IntList{0, 1, 2, 3, 4}));
  EXPECT_EQ(changes.back().NewItems->size(), 5u);
}

TEST_F(KeyboardTest, DeleteRemovesTheSelectionUnlessItemsRemovingEmptiesIt) {
  Focus(5);
  list->SetSelectedItems(ItemList{Value(1), Value(3)});
  int removed = 0;
  // The handler empties the argument's item list, which leaves nothing to remove; ItemsRemoved
  // must then stay silent too.
  auto veto = list->ItemsRemoving.Subscribe([](VornEngine::Object*, ItemsCancelArgs& args) { args.Items->clear(); });
  list->ItemsRemoved.Subscribe([&](VornEngine::Object*, ItemsRemovedArgs&) { ++removed; });
  Tap(KeyCode::Delete);
  EXPECT_EQ(list->ItemsCount(), 5);
  EXPECT_EQ(removed, 0);

  veto.Disconnect();
  changes.clear();
  // Without the veto the same key removes items 1 and 3 together: the count falls from 5 to 3 with
  // one ItemsRemoved, and no selection event is raised although the selected items are gone.
  Tap(KeyCode::Delete);
  EXPECT_EQ(list->ItemsCount(), 3);
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(changes.empty());
}

TEST_F(KeyboardTest, EscapeRestoresTheSelectionOfTheMomentTheControlWasSelected) {
  Make(5);
  Click(PointOn(1));  // selects the control with [1]
  // A selection set after the control was selected does not move the restore point, so Escape goes
  // back to [1].
  list->SetSelectedItems(ItemList{Value(3), Value(4)});
  int cancels = 0;
  list->Cancel.Subscribe([&](VornEngine::Object*) { ++cancels; });
  Tap(KeyCode::Escape);
  EXPECT_EQ(Selected(), (IntList{1}));
  EXPECT_FALSE(list->IsFocused());
  EXPECT_EQ(cancels, 1);
}

TEST_F(KeyboardTest, ReturnTogglesTheFocusAndSubmitsWhenItLeaves) {
  Focus(3);
  int submits = 0;
  list->Submit.Subscribe([&](VornEngine::Object*) { ++submits; });
  Tap(KeyCode::Return);
  EXPECT_FALSE(list->IsFocused());
  EXPECT_EQ(submits, 1);
  Tap(KeyCode::DownArrow);  // not focused: arrows do nothing
  EXPECT_EQ(list->SelectedIndex(), -1);
  Tap(KeyCode::Return);
  EXPECT_TRUE(list->IsFocused());
  EXPECT_EQ(submits, 1);
}

// ---- Items ----

TEST_F(ItemsControlTest, SetItemsKeepsTheSelectedItemsStillPresentInTheNewOrder) {
  Make(6);
  list->SetSelectedItems(ItemList{Value(4), Value(1), Value(2)});
  // Item 1 is missing from the new list and drops out. Items 2 and 4 follow the order of the new
  // list and not the order in which they were selected, and index 1 is the new position of item 2.
  list->SetItems(ItemList{Value(9), Value(2), Value(4), Value(7)});
  EXPECT_EQ(Selected(), (IntList{2, 4}));
  EXPECT_EQ(list->SelectedIndex(), 1);
  EXPECT_TRUE(RowOf(2)->IsSelected());
  EXPECT_FALSE(RowOf(9)->IsSelected());
}

TEST_F(ItemsControlTest, ADuplicatedItemIsRefusedBeforeAnythingChanges) {
  Make(4);
  list->SetSelectedItems(ItemList{Value(2)});
  // The value 5 appears twice. Count, selection and index must all read as before the call, so the
  // check has to come ahead of any change to the list.
  EXPECT_THROW(list->SetItems(ItemList{Value(5), Value(3), Value(5)}), VornEngine::ArgumentException);
  EXPECT_EQ(list->ItemsCount(), 4);
  EXPECT_EQ(Selected(), (IntList{2}));
  EXPECT_EQ(list->SelectedIndex(), 2);
}

TEST_F(ItemsControlTest, RemovingTheFirstOfTwoSelectedItemsMovesTheIndexWithoutAnEvent) {
  Make(6);
  list->SetSelectedItems(ItemList{Value(2), Value(4)});
  changes.clear();
  list->Remove(Value(2));
  EXPECT_EQ(list->SelectedIndex(), 3);  // item 4 in the shortened list
  EXPECT_EQ(Selected(), (IntList{4}));
  EXPECT_TRUE(changes.empty());
}

TEST_F(ItemsControlTest, InsertingAPresentItemChangesNothingAndShiftsTheSelectedIndexOtherwise) {
  Make(4);
  list->SetSelectedIndex(2);
  const auto record = list->GetItemContainerData(Value(1));
  // For an item already in the list, Insert returns the record it has, and the count stays at 4.
  EXPECT_EQ(list->Insert(0, Value(1)), record);
  EXPECT_EQ(list->ItemsCount(), 4);
  // A new item in front pushes item 2 from index 2 to 3; the index follows the item.
  list->Insert(0, Value(10));
  EXPECT_EQ(list->SelectedIndex(), 3);
  EXPECT_EQ(list->SelectedItem(), Value(2));
}

TEST_F(ItemsControlTest, ARowScrolledOutAndBackShowsTheSameSelection) {
  Make(50);
  list->SetSelectedItems(ItemList{Value(1), Value(3)});
  Scroll().SetRoundedIndex(20);
  EXPECT_EQ(RowOf(1), nullptr);
  Scroll().SetRoundedIndex(0);
  // The selection must outlive the rows that show it: a row that comes back takes its mark from
  // the list. Row 2, between two selected rows, must come back unmarked.
  EXPECT_TRUE(RowOf(1)->IsSelected());
  EXPECT_FALSE(RowOf(2)->IsSelected());
  EXPECT_TRUE(RowOf(3)->IsSelected());
}

// A view model may select objects the list has not loaded, and Escape may restore items removed since.
TEST_F(ItemsControlTest, SelectedItemsWithoutARecordStaySelectedWithNoRowToUpdate) {
  Make(4);
  // Item 42 is not among 0 to 3. It stays first in the selection, but the index passes over it to
  // item 2.
  list->SetSelectedItems(ItemList{Value(42), Value(2)});
  EXPECT_EQ(Selected(), (IntList{42, 2}));
  EXPECT_EQ(list->SelectedIndex(), 2);  // the first selected item in the list
  list->SetSelectedItems(ItemList{Value(42)});
  EXPECT_EQ(list->SelectedIndex(), -1);
  EXPECT_FALSE(RowOf(2)->IsSelected());
}

TEST_F(ItemsControlTest, WithoutAScrollRectTheControlIsInert) {
  auto* object = VornEngine::SceneObject::Create("No scroll rect");
  object->AddComponent<VornEngine::UI::RectTransform>();
  object->AddComponent<List>();
  ExpectLog(VornEngine::LogType::Error, "Scroll Rect is required");
  Tick();
}

TEST_F(ItemsControlTest, BindingHandlersSwitchWhatARowAllows) {
  // Starts empty so that the handler is subscribed before SetItems binds the first rows; item 1
  // then loses editing and item 2 loses selecting.
  Make(0);
  list->ItemDataBinding.Subscribe([](VornEngine::Object*, ItemDataBindingArgs& args) {
    args.SetCanEdit(args.Item != Value(1));
    args.SetCanSelect(args.Item != Value(2));
  });
  list->SetItems(Ints(3));
  EXPECT_FALSE(RowOf(1)->CanEdit());
  EXPECT_TRUE(RowOf(1)->CanSelect());
  EXPECT_FALSE(RowOf(2)->CanSelect());
  Click(PointOn(2));  // a row that cannot be selected ignores the press
  EXPECT_TRUE(Selected().empty());
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
