/*
 * Checks the event system's selection, event delivery and ray-cast ranking, chiefly by comparing
 * the log of handler calls with an expected list. Recorder components write entries such as "A
 * select" to a shared log, and TakeEvents returns that log and empties it, so tests call it after
 * their setup to start from nothing. EventHook runs test code in the middle of a handler call,
 * which is how re-entry, used events and destruction during delivery are brought about. Ray
 * casting is checked with stub ray casters whose hits and ranks are fixed in the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/Camera.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/tests/EventSceneFixture.h"

namespace VornEngine::UI::Testing {
namespace {

using Events = std::vector<std::string>;

// A ray caster that answers every cast with the hits it was given, ranked as it was told.
class StubRaycaster : public BaseRaycaster {
 public:
  Camera* camera = nullptr;
  // INT_MIN is the lowest int, so a stub that leaves its priorities alone can't outrank one that
  // sets them.
  int sortOrder = INT_MIN;
  int renderOrder = INT_MIN;
  std::vector<RaycastResult> hits;

  // Each hit is copied before it is stamped, so the configured list stays as it was and can be
  // cast again. Hits are appended without clearing, which lets several ray casters fill one list.
  // The module pointer ties a hit to its caster, through which camera and priorities can be asked.
  void Raycast(PointerEventData&, std::vector<RaycastResult>& results) override {
    for (RaycastResult hit : hits) {
      hit.module = this;
      results.push_back(hit);
    }
  }
  Camera* EventCamera() const override { return camera; }
  int SortOrderPriority() const override { return sortOrder; }
  int RenderOrderPriority() const override { return renderOrder; }
};

class EventSystemTest : public EventSceneTest {
 protected:
  // The stub type is registered together with its base BaseRaycaster before a test body adds one
  // with AddComponent.
  void SetUp() override {
    EventSceneTest::SetUp();
    RegisterComponentType<StubRaycaster, BaseRaycaster>({.fullName = "Tavrin.Testing.StubRaycaster"});
    system = NewEventSystem();
    Tick();
  }
  static SceneObject* NewSelectable(const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<SelectRecorder>();
    return object;
  }
  EventSystem* system = nullptr;
};

TEST_F(EventSystemTest, SelectionDeselectsTheOldBeforeSelectingTheNewAndIgnoresTheSameObject) {
  SceneObject* a = NewSelectable("A");
  SceneObject* b = NewSelectable("B");
  system->SetSelectedObject(a);
  system->SetSelectedObject(b);
  // Adds no entry, because b is already selected. The four calls thus log: A select, then A
  // deselect and B select, then nothing, then B deselect.
  system->SetSelectedObject(b);
  system->SetSelectedObject(nullptr);
  EXPECT_EQ(TakeEvents(), (Events{"A select", "A deselect", "B select", "B deselect"}));
  EXPECT_EQ(system->SelectedObject(), nullptr);
}

TEST_F(EventSystemTest, SelectingFromASelectHandlerIsRefusedWithAnError) {
  SceneObject* a = NewSelectable("A");
  SceneObject* b = NewSelectable("B");
  bool selectingSeen = false;
  // Runs inside the outer SetSelectedObject(a), while its select event is being delivered. The
  // nested call for b must change nothing, so a is still selected afterwards and the selecting
  // flag has dropped back to false.
  EventHook() = [&](const std::string& entry, BaseEventData&) {
    if (entry != "A select") return;
    selectingSeen = system->AlreadySelecting();
    system->SetSelectedObject(b);
  };
  system->SetSelectedObject(a);
  EXPECT_TRUE(selectingSeen);
  EXPECT_FALSE(system->AlreadySelecting());
  EXPECT_EQ(system->SelectedObject(), a);
  ExpectLog(LogType::Error, "while already selecting");
}

TEST_F(EventSystemTest, AUsedUpdateSelectedStopsMoveAndSubmit) {
  SceneObject* a = NewSelectable("A");
  system->SetSelectedObject(a);
  // Drops the "A select" entry of the setup, which would otherwise stand in front of the next
  // comparison.
  TakeEvents();

  Input().TapKey(KeyCode::Return);
  Tick();
  EXPECT_EQ(TakeEvents(), (Events{"A update", "A submit"}));

  // Marks the event as used during the update step. In that frame the selected object then gets
  // neither the submit of Return nor the move of the arrow, though both keys are down.
  EventHook() = [](const std::string& entry, BaseEventData& data) {
    if (entry == "A update") data.Use();
  };
  Input().TapKey(KeyCode::Return);
  // Pressed, not tapped: the arrow is still held in the following frame, which logs "A move" once
  // the hook is gone. The tapped Return is over by then, so no "A submit" comes with it.
  Input().PressKey(KeyCode::RightArrow);
  Tick();
  EXPECT_EQ(TakeEvents(), (Events{"A update"}));

  EventHook() = nullptr;
  Tick();
  EXPECT_EQ(TakeEvents(), (Events{"A update", "A move"}));
  EXPECT_EQ(a->GetComponent<SelectRecorder>()->lastMove, MoveDirection::Right);
}

TEST_F(EventSystemTest, OnlyTheCurrentEventSystemsModuleRuns) {
  SceneObject* a = NewSelectable("A");
  system->SetSelectedObject(a);
  // Making a second event system doesn't replace the current one. Its own selection still works,
  // but the frame sends no "B update", since just the current system's input module is run.
  EventSystem* second = NewEventSystem();
  SceneObject* b = NewSelectable("B");
  second->SetSelectedObject(b);
  TakeEvents();
  Tick();
  EXPECT_EQ(EventSystem::Current(), system);
  EXPECT_EQ(TakeEvents(), (Events{"A update"}));
}

TEST_F(EventSystemTest, APressElsewhereClearsTheSelection) {
  RectTransform* canvas = NewCanvas("Canvas");
  SceneObject* field = NewBox("Field", canvas, {100, 100}, {80, 40})->SceneObject();
  field->AddComponent<SelectRecorder>();
  // Has no select handler, unlike Field. It spans 300 to 500 across and 200 to 400 up, well clear
  // of Field's 60 to 140 by 80 to 120, so the second press lands on Backdrop alone and leaves
  // nothing selected.
  NewBox("Backdrop", canvas, {400, 300}, {200, 200});
  Tick();
  system->SetSelectedObject(field);
  Click({100, 100});
  EXPECT_EQ(system->SelectedObject(), field);
  Click({400, 300});
  EXPECT_EQ(system->SelectedObject(), nullptr);
}

TEST_F(EventSystemTest, DeliveryGoesToEnabledHandlersInComponentOrderAndUpTheHierarchy) {
  SceneObject* parent = SceneObject::Create("Parent");
  parent->AddComponent<PointerRecorder>();
  SceneObject* child = SceneObject::Create("Child");
  child->Transform()->SetParent(parent->Transform(), false);
  // A disabled handler counts as none: Execute on the child returns false, and ExecuteHierarchy
  // climbs to the parent, whose recorder takes the click and whose object is returned.
  child->AddComponent<ClickRecorder>()->SetEnabled(false);
  child->AddComponent<DropRecorder>();
  PointerEventData data(system);

  EXPECT_FALSE(ExecuteEvents::Execute(child, data, &IPointerClickHandler::OnPointerClick));
  EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(child, data, &IPointerClickHandler::OnPointerClick), parent);
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IDropHandler>(child), child);
  // Neither the child nor its parent handles moves, so the search runs out of ancestors and gives
  // null.
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IMoveHandler>(child), nullptr);
  EXPECT_FALSE(ExecuteEvents::Execute(nullptr, data, &IPointerClickHandler::OnPointerClick));
  EXPECT_EQ(TakeEvents(), (Events{"Parent click"}));
}

TEST_F(EventSystemTest, AHandlerDestroyedByAnEarlierOneGetsNothing) {
  SceneObject* object = SceneObject::Create("Target");
  object->AddComponent<ClickRecorder>();
  auto* second = object->AddComponent<PointerRecorder>();
  // The log holds one entry only while the first handler is being recorded, so the second
  // component is destroyed exactly between the two deliveries. Execute must notice that before
  // calling it, and still returns true for the first.
  EventHook() = [&](const std::string&, BaseEventData&) {
    if (EventLog().size() == 1) Object::DestroyImmediate(second);
  };
  PointerEventData data(system);
  EXPECT_TRUE(ExecuteEvents::Execute(object, data, &IPointerClickHandler::OnPointerClick));
  EXPECT_EQ(TakeEvents(), (Events{"Target click"}));
}

// Topmost first: camera depth between ray casters, then their priorities, then layer, order, depth, distance and
// index of the hits.
TEST_F(EventSystemTest, RaycastAllOrdersHitsAcrossRaycastersAndCameras) {
  Camera* front = SceneObject::Create("Front")->AddComponent<Camera>();
  front->SetDepth(5);
  Camera* back = SceneObject::Create("Back")->AddComponent<Camera>();
  back->SetDepth(-1);
  auto raycaster = [](const std::string& name) { return SceneObject::Create(name)->AddComponent<StubRaycaster>(); };
  auto hit = [](const std::string& name, int layer, int order, int depth, float distance, float index) {
    RaycastResult result;
    result.sceneObject = SceneObject::Create(name);
    result.sortingLayer = layer;
    result.sortingOrder = order;
    result.depth = depth;
    result.distance = distance;
    result.index = index;
    return result;
  };
  // Layer, order and depth of 9 don't help this hit: its camera depth of -1 is below the 5 of the
  // front camera, and that is compared first.
  StubRaycaster* behind = raycaster("Behind");
  behind->camera = back;
  behind->hits = {hit("back", 9, 9, 9, 0, 0)};
  StubRaycaster* world = raycaster("World");
  world->camera = front;
  // Each hit wins by one key over those ranked below it: layer 1, then order 1, then depth 4 in
  // spite of distance 50, then distance 10 before 20 before 30. The two at distance 30 fall to
  // their index, 2 before 3, and are listed here the other way round so that insertion order can't
  // pass by chance.
  world->hits = {hit("far", 0, 0, 0, 20, 0), hit("near", 0, 0, 0, 10, 1), hit("tie second", 0, 0, 0, 30, 3),
                 hit("tie first", 0, 0, 0, 30, 2), hit("deep", 0, 0, 4, 50, 4), hit("ordered", 0, 1, 0, 90, 5),
                 hit("layered", 1, 0, 0, 90, 6)};
  StubRaycaster* lowOverlay = raycaster("Low overlay");
  lowOverlay->sortOrder = 1;
  lowOverlay->hits = {hit("low", 0, 0, 0, 0, 0)};
  // Ties with the low overlay on sort order 1 and wins on render order, 3 against INT_MIN. Neither
  // overlay has a camera, and both come before the world hits, whose caster leaves its sort order
  // at INT_MIN.
  StubRaycaster* highOverlay = raycaster("High overlay");
  highOverlay->sortOrder = 1;
  highOverlay->renderOrder = 3;
  highOverlay->hits = {hit("high", 0, 0, 0, 0, 0)};

  PointerEventData data(system);
  std::vector<RaycastResult> results;
  system->RaycastAll(data, results);

  std::vector<std::string> names;
  for (const RaycastResult& r : results) names.push_back(r.sceneObject->Name());
  EXPECT_EQ(names, (Events{"high", "low", "layered", "ordered", "deep", "near", "far", "tie first", "tie second",
                           "back"}));
}

}  // namespace
}  // namespace VornEngine::UI::Testing
