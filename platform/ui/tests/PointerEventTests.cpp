/*
 * Drives simulated mouse and finger input through an event system and checks which objects hear of
 * it, and in what order. The fixture puts one canvas and one event system in the scene, and the
 * tests add boxes carrying recorder components that log strings such as "Button down". Input set
 * through Input() is dispatched by the next Tick, so a press and a release need a Tick between
 * them to be seen apart. TakeEvents hands over the log and empties it, so a later check lists just
 * what happened since the last one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/ui/tests/EventSceneFixture.h"

namespace VornEngine::UI::Testing {
namespace {

using Events = std::vector<std::string>;

class PointerEventTest : public EventSceneTest {
 protected:
  // The base set-up runs first because the helpers build on its scene. The closing Tick lets the
  // canvas and event system start before a test adds boxes or input.
  void SetUp() override {
    EventSceneTest::SetUp();
    canvas = NewCanvas("Canvas");
    system = NewEventSystem();
    Tick();
  }
  RectTransform* canvas = nullptr;
  EventSystem* system = nullptr;
};

TEST_F(PointerEventTest, AClickSendsEnterDownUpClickAndASecondQuickClickCountsTwo) {
  // The recorder is kept because the click count is a field on it and does not appear in the event
  // strings.
  auto* button = NewBox("Button", canvas, {100, 100}, {80, 40})->SceneObject()->AddComponent<PointerRecorder>();
  Tick();

  Click({100, 100});
  EXPECT_EQ(TakeEvents(), (Events{"Button enter", "Button down", "Button up", "Button click"}));
  EXPECT_EQ(button->lastClickCount, 1);

  // The pointer is still over the button, so no second enter comes. One pixel of movement between
  // the clicks does not stop them counting as a pair.
  Click({101, 100});
  EXPECT_EQ(TakeEvents(), (Events{"Button down", "Button up", "Button click"}));
  EXPECT_EQ(button->lastClickCount, 2);

  Tick(10, 0.1f);  // well past the double-click time
  Click({100, 100});
  EXPECT_EQ(button->lastClickCount, 1);
}

TEST_F(PointerEventTest, ReleasingOverAnotherObjectGivesNoClick) {
  NewBox("A", canvas, {100, 100}, {80, 40})->SceneObject()->AddComponent<PointerRecorder>();
  NewBox("B", canvas, {300, 100}, {80, 40})->SceneObject()->AddComponent<PointerRecorder>();
  Tick();
  Input().MoveMouse({100, 100});
  Input().PressMouseButton(0);
  Tick();
  Input().MoveMouse({300, 100});
  Tick();
  Input().ReleaseMouseButton(0);
  Tick();
  // The release belongs to the object that took the press, so A hears the up although the pointer
  // is over B. B gets neither up nor click, because the press did not start there.
  EXPECT_EQ(TakeEvents(), (Events{"A enter", "A down", "A exit", "B enter", "A up"}));
}

// Moving straight from one window to its neighbour must never leave the old one hovered after the new one is.
TEST_F(PointerEventTest, ExitsComeBeforeEntersAndTheCommonAncestorStaysHovered) {
  Image* panel = NewBox("Panel", canvas, {200, 200}, {300, 200});
  panel->SceneObject()->AddComponent<PointerRecorder>();
  // Box positions are screen coordinates even under a parent: the mouse finds Left at the same
  // (120, 200) given here.
  NewBox("Left", panel->RectTransform(), {120, 200}, {100, 100})->SceneObject()->AddComponent<PointerRecorder>();
  NewBox("Right", panel->RectTransform(), {280, 200}, {100, 100})->SceneObject()->AddComponent<PointerRecorder>();
  Tick();

  Input().MoveMouse({120, 200});
  Tick();
  // Enters run from the innermost object outwards.
  EXPECT_EQ(TakeEvents(), (Events{"Left enter", "Panel enter"}));
  Input().MoveMouse({280, 200});
  Tick();
  // Panel is an ancestor of both boxes, so it hears nothing when the pointer passes between its
  // children.
  EXPECT_EQ(TakeEvents(), (Events{"Left exit", "Right enter"}));
  Input().MoveMouse({700, 500});
  Tick();
  // (700, 500) is outside the panel, so the whole hovered chain is left, again innermost first.
  EXPECT_EQ(TakeEvents(), (Events{"Right exit", "Panel exit"}));
}

TEST_F(PointerEventTest, PressesBubbleToTheNearestHandlerAndClickNeedsTheSameHandler) {
  Image* row = NewBox("Row", canvas, {200, 200}, {300, 60});
  row->SceneObject()->AddComponent<ClickRecorder>();
  NewBox("Label", row->RectTransform(), {200, 200}, {100, 30});  // no handlers of its own
  Tick();

  // The pointer hits Label, which handles nothing, so both press and release resolve to Row. The
  // click depends on those two handlers matching, not on the object that was hit.
  Click({200, 200});
  EXPECT_EQ(TakeEvents(), (Events{"Row click"}));
}

TEST_F(PointerEventTest, DragPastTheThresholdThenDropBeforeEndDrag) {
  auto* handle = NewBox("Handle", canvas, {100, 100}, {60, 60})->SceneObject()->AddComponent<DragRecorder>();
  NewBox("Target", canvas, {400, 100}, {100, 100})->SceneObject()->AddComponent<DropRecorder>();
  (void)handle;
  Tick();

  Input().MoveMouse({100, 100});
  Input().PressMouseButton(0);
  Tick();
  // The press alone announces a possible drag; begin waits for movement.
  EXPECT_EQ(TakeEvents(), (Events{"Handle potential"}));
  Input().MoveMouse({105, 100});  // under the 10 px threshold
  Tick();
  EXPECT_EQ(TakeEvents(), Events{});
  // Now 15 px from the press at x = 100, so the drag begins and its first drag event follows in
  // the same tick.
  Input().MoveMouse({115, 100});
  Tick();
  EXPECT_EQ(TakeEvents(), (Events{"Handle begin", "Handle drag"}));
  Input().MoveMouse({400, 100});
  Tick();
  EXPECT_EQ(TakeEvents(), (Events{"Handle drag"}));
  Input().ReleaseMouseButton(0);
  Tick();
  // The drop goes to the object under the pointer, the end to the object being dragged. The drop
  // must come first, while the drag is still in progress.
  EXPECT_EQ(TakeEvents(), (Events{"Target drop", "Handle end"}));
}

TEST_F(PointerEventTest, WithoutTheThresholdADragBeginsAtTheFirstMovement) {
  // With useThreshold off, the single pixel moved below is enough to begin.
  NewBox("Handle", canvas, {100, 100}, {60, 60})->SceneObject()->AddComponent<DragRecorder>()->useThreshold = false;
  Tick();
  Input().MoveMouse({100, 100});
  Input().PressMouseButton(0);
  Tick();
  Input().MoveMouse({101, 100});
  Tick();
  EXPECT_EQ(TakeEvents(), (Events{"Handle potential", "Handle begin", "Handle drag"}));
}

TEST_F(PointerEventTest, ADragTakesThePressOverSoNoClickFollows) {
  Image* item = NewBox("Item", canvas, {100, 100}, {60, 60});
  item->SceneObject()->AddComponent<PointerRecorder>();
  Image* list = NewBox("List", canvas, {100, 100}, {200, 200});
  // Keeping the world position leaves Item at the same place on screen while making it a child of
  // List, so an unhandled drag can climb from Item to List.
  item->RectTransform()->SetParent(list->RectTransform(), true);
  list->SceneObject()->AddComponent<DragRecorder>();
  Tick();

  Input().MoveMouse({100, 100});
  Input().PressMouseButton(0);
  Tick();
  Input().MoveMouse({120, 100});
  Tick();
  Input().ReleaseMouseButton(0);
  Tick();
  // Item took the press and List the drag. Once the drag begins, Item gets its up at once, before
  // List's first drag event, and the later release brings it no click.
  EXPECT_EQ(TakeEvents(), (Events{"Item enter", "Item down", "List potential", "List begin", "Item up", "List drag",
                                  "List end"}));
}

TEST_F(PointerEventTest, ScrollGoesUpToTheNearestScrollHandler) {
  Image* view = NewBox("View", canvas, {200, 200}, {300, 300});
  auto* recorder = view->SceneObject()->AddComponent<PointerRecorder>();
  NewBox("Row", view->RectTransform(), {200, 200}, {100, 30});
  Tick();
  Input().MoveMouse({200, 200});
  Tick();
  // Discards the enter, so the check below sees the scroll alone.
  TakeEvents();
  Input().Scroll({0, 2});
  Tick();
  EXPECT_EQ(TakeEvents(), (Events{"View scroll"}));
  EXPECT_EQ(recorder->lastScroll, Vector2(0, 2));
}

// A finger id is only a key: the smallest int32 works like any other, and a lifted finger leaves everything.
TEST_F(PointerEventTest, TouchesWithAnyFingerIdPressClickAndExitWhenLifted) {
  NewBox("Button", canvas, {100, 100}, {80, 40})->SceneObject()->AddComponent<PointerRecorder>();
  Tick();
  // The same button serves each id in turn, so anything left over from one finger would show up in
  // the next round's events.
  for (std::int32_t id : {INT32_MIN, -1, 0, 7}) {
    SCOPED_TRACE(id);
    Input().BeginTouch(id, {100, 100});
    Tick();
    Input().EndTouch(id);
    Tick();
    // A mouse stays over the button after a click, but a lifted finger is nowhere, so an exit ends
    // the list.
    EXPECT_EQ(TakeEvents(), (Events{"Button enter", "Button down", "Button up", "Button click", "Button exit"}));
    EXPECT_FALSE(system->IsPointerOverGameObject(id));
    Tick(10, 0.1f);
  }
}

TEST_F(PointerEventTest, AHandlerThatDestroysItsObjectStopsLaterEventsToIt) {
  NewBox("Button", canvas, {100, 100}, {80, 40})->SceneObject()->AddComponent<PointerRecorder>();
  Tick();
  // The hook gets each entry as it is recorded. Destroying the button immediately, in the middle
  // of the down event, leaves the rest of the click without its target.
  EventHook() = [](const std::string& entry, BaseEventData&) {
    if (entry == "Button down") Object::DestroyImmediate(SceneObject::Find("Button"));
  };
  Click({100, 100});
  EXPECT_EQ(TakeEvents(), (Events{"Button enter", "Button down"}));
}

TEST_F(PointerEventTest, AThrowingHandlerIsLoggedAndTheObjectsOtherHandlersStillRun) {
  SceneObject* button = NewBox("Button", canvas, {100, 100}, {80, 40})->SceneObject();
  button->AddComponent<ClickRecorder>();
  button->AddComponent<PointerRecorder>();
  Tick();
  bool thrown = false;
  // Both recorders log "Button click", and the flag lets just the first one throw. A count of two
  // therefore proves that the second handler still ran, whichever of them comes first.
  EventHook() = [&](const std::string& entry, BaseEventData&) {
    if (entry == "Button click" && !thrown) {
      thrown = true;
      throw InvalidOperationException("handler failed");
    }
  };
  Click({100, 100});
  const Events events = TakeEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Button click"), 2);
  ExpectLog(LogType::Exception, "handler failed");
}

}  // namespace
}  // namespace VornEngine::UI::Testing
