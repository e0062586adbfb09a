/*
 * Drives a virtualizing list box through scrolling, selection, dragging and row naming. MakeBox
 * builds it inactive, sets the scroll mode, activates it and only then assigns the items, with two
 * ticks to settle the rows before a test touches them. Items are plain integers starting at 0, so
 * a test can find a row by its item and compare the whole order after a drag. Dragging has two
 * forms: a single row moves while the pointer does, whereas several selected rows wait for the
 * release.
 */
#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/Registry.h"
#include "ui_controls/VirtualizingListBox.h"
#include "ui_controls/VirtualizingListBoxItem.h"
#include "ui_controls/tests/DragFixture.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Value;
using IntList = std::vector<int>;

class ListBoxTest : public DragTest {
 protected:
  void MakeBox(int count, ScrollMode mode = ScrollMode::Continuous) {
    ItemControlTemplates::Options options = SixRows();
    options.activate = false;
    box = ItemControlTemplates::CreateVirtualizingListBox(canvas, options);
    box->SetScrollRectMode(mode);
    list = box;
    box->SceneObject()->SetActive(true);
    box->SetItems(Ints(count));
    Tick();
    Tick();
  }
  // The cast is unchecked, so it relies on the rows of this box being VirtualizingListBoxItem; the
  // item must also have a row at the moment.
  VirtualizingListBoxItem* BoxRowOf(int item) const { return static_cast<VirtualizingListBoxItem*>(RowOf(item)); }

  VirtualizingListBox* box = nullptr;
};

TEST_F(ListBoxTest, ScrollsContinuouslyAndANewListStartsAtTheTop) {
  MakeBox(40);
  EXPECT_EQ(Scroll().ScrollMode(), ScrollMode::Continuous);
  Scroll().SetRoundedIndex(10);
  Tick();
  // The new items are 100 to 139, so a row for 100 can come only from the new list, and index 0
  // shows that the old scroll position 10 was dropped.
  box->SetItems(Ints(40, 100));
  Tick();
  EXPECT_EQ(Scroll().RoundedIndex(), 0);
  EXPECT_NE(RowOf(100), nullptr);
}

TEST_F(ListBoxTest, OneDraggedRowMovesLiveAfterRowsBelowAndBeforeRowsAbove) {
  MakeBox(8);
  // Dragged downwards, item 1 lands after item 3. The later upward drag of 4 onto 2 lands before
  // it, so the side depends on the direction of the move.
  DragTo(PointOn(1), PointOn(3));
  EXPECT_EQ(Order(), (IntList{0, 2, 3, 1, 4, 5, 6, 7}));  // before the release
  EXPECT_FALSE(Marker().SceneObject()->ActiveSelf());
  Release();
  EXPECT_EQ(Order(), (IntList{0, 2, 3, 1, 4, 5, 6, 7}));

  DragAndDrop(PointOn(4), PointOn(2));
  EXPECT_EQ(Order(), (IntList{0, 4, 2, 3, 1, 5, 6, 7}));
}

TEST_F(ListBoxTest, TwoDraggedRowsUseTheMarkerAndMoveOnRelease) {
  MakeBox(8);
  box->SetSelectedItems(ItemList{Value(1), Value(2)});
  // With two rows selected the order stays as it was until the release, and the marker shows the
  // drop place. The pair then follows item 5 and keeps its own order: 5, 1, 2, 6.
  DragTo(PointOn(1), PointOn(5, 0.75f));
  EXPECT_EQ(Order(), (IntList{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(Marker().SceneObject()->ActiveSelf());
  Release();
  EXPECT_EQ(Order(), (IntList{0, 3, 4, 5, 1, 2, 6, 7}));
}

TEST_F(ListBoxTest, TheToggleShowsOnlyTheSelection) {
  MakeBox(6);
  box->SetSelectedIndex(2);
  VirtualizingListBoxItem* selected = BoxRowOf(2);
  // Flips the toggle through its setter. The row is expected to put it back to match the
  // selection: on for selected item 2, off for item 3.
  const auto tap = [](VirtualizingListBoxItem* row) { row->Toggle()->SetIsOn(!row->Toggle()->IsOn()); };
  EXPECT_TRUE(selected->Toggle()->IsOn());
  tap(selected);
  EXPECT_TRUE(selected->Toggle()->IsOn());
  tap(BoxRowOf(3));
  EXPECT_FALSE(BoxRowOf(3)->Toggle()->IsOn());

  // A row that cannot be selected keeps its toggle off after either flip, even though the box's
  // selected index is still 2 at this point.
  selected->SetCanSelect(false);
  tap(selected);
  EXPECT_FALSE(selected->Toggle()->IsOn());
  tap(selected);
  EXPECT_FALSE(selected->Toggle()->IsOn());
  box->SetSelectedIndex(-1);
  EXPECT_FALSE(selected->Toggle()->IsOn());
}

TEST_F(ListBoxTest, ADragIsNeverAClickAndGivesTheToggleBack) {
  MakeBox(6);
  int clicks = 0;
  box->ItemClick.Subscribe([&](VornEngine::Object*, ItemArgs&) { ++clicks; });
  VirtualizingListBoxItem* row = BoxRowOf(2);
  row->Toggle()->SetInteractable(true);
  const VornEngine::Vector2 start = PointOn(2);
  DragTo(start, start + VornEngine::Vector2{40, 0});  // along the row: nothing moves
  EXPECT_FALSE(row->Toggle()->Interactable());
  // Returning to the starting point puts the release over the pressed row, where it could pass for
  // a click; the count must still be 0.
  Input().MoveMouse(start);
  Tick();
  Release();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(row->Toggle()->Interactable());

  Click(PointOn(2));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ListBoxTest, RowsAreNamedAfterTheirItems) {
  MakeBox(3);
  EXPECT_EQ(RowOf(1)->SceneObject()->Name(), "1");
  // An empty value renames its row to "Null" and leaves the neighbours alone, so exactly one
  // container carries that name.
  RowOf(1)->SetItem(Value());
  EXPECT_EQ(RowOf(2)->SceneObject()->Name(), "2");
  int nulls = 0;
  Scroll().ForEachContainer([&](VornEngine::UI::RectTransform& rect) { nulls += rect.SceneObject()->Name() == "Null"; });
  EXPECT_EQ(nulls, 1);
}

TEST_F(ListBoxTest, ScrollIntoViewMakesTheItemTheFirstRowOrThrows) {
  MakeBox(40, ScrollMode::Discrete);
  box->ScrollIntoView(Value(20));
  EXPECT_EQ(Scroll().RoundedIndex(), 20);
  try {
    box->ScrollIntoView(Value(99));
    FAIL() << "no exception";
  } catch (const VornEngine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "item 99 does not exist or not visible");
  }
}

TEST_F(ListBoxTest, TheListBoxAndItsRowAreRegistered) {
  const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName("Arbelt.UIControls.VirtualizingListBox");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(Reflection::Registry::FindTypeByFullName("Arbelt.UIControls.VirtualizingListBoxItem"), nullptr);
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
