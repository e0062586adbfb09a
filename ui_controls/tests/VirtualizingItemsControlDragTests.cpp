/*
 * Drags rows with the scripted mouse, and outside content through the list's External methods,
 * then checks order, events, selection, drop marker and scroll position. A test calls Make, then
 * Record if it reads the event log, and drags with DragAndDrop, or with DragTo and a later Release
 * when the state in mid-drag matters. A drop point is a row and a fraction of its height from the
 * top: 0.75 places after the row, 0.25 before it. Items are integers equal to their starting
 * index, so Order shows directly what a drop moved.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>

#include "platform/ui/PointerEventData.h"
#include "ui_controls/VirtualizingItemDropMarker.h"
#include "ui_controls/tests/DragFixture.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Value;
using VornEngine::Vector2;
using IntList = std::vector<int>;

TEST_F(DragTest, ARowDragRaisesItsEventsInOrderAndMovesTheRow) {
  Make(6);
  Record();
  DragAndDrop(PointOn(0), PointOn(3, 0.75f));
  EXPECT_EQ(Ends(), (std::vector<std::string>{"begin", "enter", "beginDrop", "drop", "end"}));
  EXPECT_EQ(std::count(events.begin(), events.end(), "exit"), 2);  // the drag begins over row 1
  EXPECT_EQ(dropAction, ItemDropAction::SetNextSibling);
  // Item 0 is taken out and put after item 3, which gives 1, 2, 3, 0 and leaves 4 and 5 in place.
  EXPECT_EQ(Order(), (IntList{1, 2, 3, 0, 4, 5}));
  EXPECT_EQ(RowOf(0), Scroll().GetContainer(Value(0))->GetComponent<VirtualizingItemContainer>());
  EXPECT_FALSE(Marker().SceneObject()->ActiveSelf());
  EXPECT_FALSE(list->DragItems().has_value());
  EXPECT_FALSE(list->IsDropInProgress());
}

// The rows are clicked in the order 4, 1, 2. The drag carries them in list order, 1, 2, 4, and
// drops them so after 5, but the selection keeps the order of the clicks.
TEST_F(DragTest, OneOfSeveralSelectedRowsDragsTheSelectionInListOrder) {
  Make(8);
  Click(PointOn(4));
  ClickWith(VornEngine::KeyCode::LeftControl, 1);
  ClickWith(VornEngine::KeyCode::LeftControl, 2);
  ItemList dragged;
  list->ItemBeginDrag.Subscribe([&](VornEngine::Object*, ItemArgs& args) { dragged = args.Items; });
  DragAndDrop(PointOn(2), PointOn(5, 0.75f));
  EXPECT_EQ(dragged, (ItemList{Value(1), Value(2), Value(4)}));
  EXPECT_EQ(Order(), (IntList{0, 3, 5, 1, 2, 4, 6, 7}));
  EXPECT_EQ(Selected(), (IntList{4, 1, 2}));
}

TEST_F(DragTest, AnUnselectedRowIsDraggedAloneAndTheSelectionStays) {
  Make(6);
  // With selection left to the pointer's release, pressing row 3 starts the drag without first
  // selecting it, so rows 0 and 1 can stay selected.
  list->SelectOnPointerUp = true;
  list->SetSelectedItems(ItemList{Value(0), Value(1)});
  ItemList dragged;
  list->ItemBeginDrag.Subscribe([&](VornEngine::Object*, ItemArgs& args) { dragged = args.Items; });
  DragAndDrop(PointOn(3), PointOn(5, 0.75f));
  EXPECT_EQ(dragged, (ItemList{Value(3)}));
  EXPECT_EQ(Selected(), (IntList{0, 1}));
  EXPECT_EQ(Order(), (IntList{0, 1, 2, 4, 5, 3}));
}

// Rows a and b (0 and 1) of [a, b, c, d] are selected and dragged.
TEST_F(DragTest, DroppingTheSelectionBeforeAfterAndOntoDraggedRows) {
  struct Case {
    const char* name;
    int target;
    float down;
    IntList order;
    bool dropped;
  };
  for (const Case& c : {Case{"after d", 3, 0.75f, {2, 3, 0, 1}, true},
                        Case{"before c", 2, 0.25f, {0, 1, 2, 3}, true},
                        Case{"onto b", 1, 0.75f, {0, 1, 2, 3}, false}}) {
    SCOPED_TRACE(c.name);
    Make(4);
    Record();
    list->SetSelectedItems(ItemList{Value(0), Value(1)});
    DragAndDrop(PointOn(0), PointOn(c.target, c.down));
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(std::count(events.begin(), events.end(), "drop"), c.dropped ? 1 : 0);
    EXPECT_EQ(events.back(), "end");
    // Each case makes a new list, so the old one is destroyed at once to keep its rows from being
    // hit by the next drag. The log is cleared because it is shared by the cases.
    VornEngine::Object::DestroyImmediate(list->SceneObject());
    events.clear();
    Tick();
  }
}

TEST_F(DragTest, CancelledTargetsAndDropsMoveNothingAndStillEndTheDrag) {
  Make(6);
  Record();
  // Cancelling here comes after the target was accepted, so the move and the "drop" event are
  // skipped but "end" is still raised.
  list->ItemBeginDrop.Subscribe([](VornEngine::Object*, ItemDropCancelArgs& args) { args.Cancel = true; });
  DragAndDrop(PointOn(0), PointOn(3, 0.75f));
  EXPECT_EQ(Order(), (IntList{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(events.back(), "end");
  EXPECT_EQ(std::count(events.begin(), events.end(), "drop"), 0);

  // Clear removes the cancelling listener, so the second half tests a refusal on entering a row
  // and nothing else.
  list->ItemBeginDrop.Clear();
  std::optional<ItemDropAction> actionAtDrop;
  list->ItemDragEnter.Subscribe([](VornEngine::Object*, ItemDropCancelArgs& args) {
    args.Cancel = args.DropTarget == Value(4);
  });
  list->ItemBeginDrop.Subscribe([&](VornEngine::Object*, ItemDropCancelArgs& args) { actionAtDrop = args.Action; });
  // Row 4 is refused as it is entered, which leaves the marker without a target and the action at
  // None. The release still raises ItemBeginDrop, now with None, and the order does not change.
  DragTo(PointOn(1), PointOn(4, 0.75f));
  EXPECT_EQ(Marker().Target(), nullptr);
  EXPECT_EQ(list->DropAction(), ItemDropAction::None);
  Release();
  EXPECT_EQ(actionAtDrop, ItemDropAction::None);
  EXPECT_EQ(Order(), (IntList{0, 1, 2, 3, 4, 5}));
}

TEST_F(DragTest, ADropBelowTheLastShownItemMovesTheRowsToTheEnd) {
  Make(4);
  Record();
  // There is no row under the pointer, so the drop is raised without a "beginDrop" before it. Item
  // 1 goes behind 3, giving 0, 2, 3, 1.
  DragAndDrop(PointOn(1), BelowRows());
  EXPECT_EQ(Order(), (IntList{0, 2, 3, 1}));
  EXPECT_EQ(std::count(events.begin(), events.end(), "drop"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "beginDrop"), 0);
  EXPECT_EQ(events.back(), "end");

  list->CanReorder = false;
  events.clear();
  DragAndDrop(PointOn(1), BelowRows());
  EXPECT_EQ(Order(), (IntList{0, 2, 3, 1}));
  EXPECT_EQ(events.back(), "end");
}

TEST_F(DragTest, ADropBelowRowsThatDoNotShowTheLastItemMovesNothing) {
  Make(30);
  Record();
  // With 30 rows the last one is out of view, so a point low in the list does not mean the end of
  // the list and the drop is ignored.
  DragAndDrop(PointOn(1), BelowRows());
  IntList unchanged(30);
  std::iota(unchanged.begin(), unchanged.end(), 0);
  EXPECT_EQ(Order(), unchanged);
  EXPECT_EQ(std::count(events.begin(), events.end(), "drop"), 0);
  EXPECT_EQ(events.back(), "end");
}

TEST_F(DragTest, AThrowingDropHandlerLeavesNoDropInProgress) {
  Make(6);
  // The exception leaves the handler in the middle of the drop, and the flag for a drop in
  // progress has to be reset on that path too.
  list->ItemDrop.Subscribe([](VornEngine::Object*, ItemDropArgs&) { throw std::runtime_error("handler"); });
  DragTo(PointOn(0), PointOn(3, 0.75f));
  VornEngine::UI::PointerEventData data(nullptr);
  data.SetPosition(PointOn(3, 0.75f));
  // OnDrop is called directly so that the exception reaches the test without passing through the
  // event system.
  EXPECT_THROW(RowOf(3)->OnDrop(data), std::runtime_error);
  EXPECT_FALSE(list->IsDropInProgress());
  // The throwing listener must go first, since the real release ends the drag over row 3 and may
  // raise the drop again.
  list->ItemDrop.Clear();
  Release();
  EXPECT_FALSE(list->DragItems().has_value());
}

TEST_F(DragTest, AutoScrollStartsAfterTheDelayAndStopsAtTheTopOrBackOverTheList) {
  Make(40);
  // Starting at row 10 leaves room to scroll upwards.
  Scroll().SetRoundedIndex(10);
  Tick();
  const Vector2 above = BelowRows() + Vector2{0, 200};  // 40 units above the top edge of a 130-unit viewport
  // The pointer stops 35 units below that point. As BelowRows lies 5 units over the viewport's
  // bottom edge, this is 5 + 200 - 35 = 170 units up, 40 above the top edge.
  DragTo(PointOn(12), above - Vector2{0, 35});
  // Four ticks are about 0.13 s, still within the delay; after eight, about 0.27 s, the list has
  // moved.
  Tick(4, 1.0f / 30.0f);
  EXPECT_EQ(Scroll().RoundedIndex(), 10);  // still waiting
  Tick(4, 1.0f / 30.0f);
  EXPECT_LT(Scroll().RoundedIndex(), 10);

  // The pointer stays above the list for more than 6 s, so the scroll has to stop by itself at row
  // 0, where the normalized position is 1.
  Tick(200, 1.0f / 30.0f);
  EXPECT_EQ(Scroll().RoundedIndex(), 0);
  EXPECT_FLOAT_EQ(Scroll().VerticalNormalizedPosition(), 1.0f);
  Release();

  Scroll().SetRoundedIndex(10);
  Tick();
  DragTo(PointOn(12), above - Vector2{0, 35});
  Tick(10, 1.0f / 30.0f);
  const int scrolled = Scroll().RoundedIndex();
  // The target is worked out from the present top row, because the list has moved and row 12 may
  // no longer be in view.
  Input().MoveMouse(PointOn(scrolled + 2));
  Tick();
  // The position is taken after the tick in which the pointer came back. Ten more ticks would
  // change it if the scroll were still running.
  const float stopped = Scroll().VerticalNormalizedPosition();
  Tick(10, 1.0f / 30.0f);
  EXPECT_FLOAT_EQ(Scroll().VerticalNormalizedPosition(), stopped);
  Release();
}

TEST_F(DragTest, WithoutReorderingNoMarkerPositionAndNoAutoScroll) {
  Make(40);
  list->CanReorder = false;
  Scroll().SetRoundedIndex(10);
  Tick();
  DragTo(PointOn(12), PointOn(14, 0.75f));
  EXPECT_EQ(list->DropAction(), ItemDropAction::None);
  // This is again 170 units over the bottom edge, where a drag with reordering does scroll, and 20
  // ticks last longer than the delay seen above.
  Input().MoveMouse(BelowRows() + Vector2{0, 165});
  Tick(20, 1.0f / 30.0f);
  EXPECT_EQ(Scroll().RoundedIndex(), 10);
  Release();
}

// Outside drags scroll within 15 units inside the edges too; row drags only beyond them.
TEST_F(DragTest, AutoScrollZonesOfRowAndOutsideDrags) {
  struct Case {
    const char* name;
    bool outside;
    float aboveBottom;  // the pointer's height over the viewport's bottom edge
    int direction;      // -1 up, 0 none, 1 down
  };
  for (const Case& c : {Case{"row drag above the top", false, 170, -1}, Case{"row drag below", false, -30, 1},
                        Case{"row drag inside the top", false, 120, 0},
                        Case{"outside drag inside the top", true, 120, -1},
                        Case{"outside drag inside the bottom", true, 10, 1},
                        Case{"outside drag in the middle", true, 65, 0}}) {
    SCOPED_TRACE(c.name);
    Make(40);
    Scroll().SetRoundedIndex(10);
    Tick();
    const float before = Scroll().VerticalNormalizedPosition();
    // Taking off 5 makes up for BelowRows lying 5 units over the bottom edge. A height of 120 is
    // then 10 units inside the top of the 130-unit viewport, within the outside drag's 15-unit
    // zone.
    const Vector2 at = BelowRows() + Vector2{0, c.aboveBottom - 5};
    if (c.outside) {
      // The mouse is put over the list first, as an outside drag takes its position from the
      // arguments but begins only with the pointer on the list.
      Input().MoveMouse(PointOn(12));
      Tick();
      list->ExternalBeginDrag({at.x, at.y, 0});
      list->ExternalDrag({at.x, at.y, 0});
    } else {
      DragTo(PointOn(12), at);
    }
    Tick(10, 1.0f / 30.0f);
    const float moved = before - Scroll().VerticalNormalizedPosition();  // up raises the position
    // The difference of the two comparisons gives the sign of the movement as -1, 0 or 1, so the
    // distance scrolled does not matter.
    EXPECT_EQ((moved > 0) - (moved < 0), c.direction);
    if (c.outside) {
      list->ExternalDrop();
    } else {
      Release();
    }
    VornEngine::Object::DestroyImmediate(list->SceneObject());
    Tick();
  }
}

TEST_F(DragTest, OutsideDragsShowTheMarkerWithoutRowEventsAndMoveNothing) {
  Make(6);
  Record();
  int begun = 0, dragged = 0, dropped = 0;
  list->BeginDragExternal.Subscribe([&](VornEngine::Object*) { ++begun; });
  list->DragExternal.Subscribe([&](VornEngine::Object*) { ++dragged; });
  list->DropExternal.Subscribe([&](VornEngine::Object*) { ++dropped; });

  // The drag begins with the pointer off the list: it counts as in progress, but BeginDragExternal
  // is not raised.
  Input().MoveMouse(BelowRows() + Vector2{500, 0});  // outside the list
  Tick();
  list->ExternalBeginDrag({0, 0, 0});
  EXPECT_TRUE(list->IsExternalDragInProgress());
  EXPECT_EQ(begun, 0);

  // Moving onto a row is enough to make it the marker's target; no drag call is needed in between.
  Input().MoveMouse(PointOn(2));
  Tick();
  EXPECT_EQ(Marker().Target(), RowOf(2));
  const Vector2 lower = PointOn(2, 0.75f);
  list->ExternalItemDrag({lower.x, lower.y, 0});
  EXPECT_EQ(list->DropTarget(), Value(2));
  EXPECT_EQ(list->DropAction(), ItemDropAction::SetNextSibling);
  // Clearing the target resets the action but does not end the drag, so entering row 4 next sets a
  // target again.
  list->ClearTarget();
  EXPECT_EQ(list->DropAction(), ItemDropAction::None);
  Input().MoveMouse(PointOn(4));
  Tick();
  EXPECT_EQ(Marker().Target(), RowOf(4));
  list->ExternalItemDrop();
  EXPECT_FALSE(list->IsExternalDragInProgress());
  EXPECT_FALSE(Marker().SceneObject()->ActiveSelf());
  EXPECT_EQ(dragged, 1);
  EXPECT_EQ(dropped, 1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Order(), (IntList{0, 1, 2, 3, 4, 5}));

  // The pointer has stayed on row 4, so this time the begin event is raised at once.
  list->ExternalBeginDrag({0, 0, 0});  // over row 4 now
  EXPECT_EQ(begun, 1);
  list->ExternalDrop();

  // With dragging off, the three calls below change nothing: begun stays at 1, and the 2 drops are
  // those of the two earlier drags.
  list->CanDrag = false;
  list->ExternalBeginDrag({0, 0, 0});
  list->ExternalDrag({0, 0, 0});
  list->ExternalDrop();
  EXPECT_FALSE(list->IsExternalDragInProgress());
  EXPECT_EQ(begun, 1);
  EXPECT_EQ(dropped, 2);
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
