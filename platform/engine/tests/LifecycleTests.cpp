// Hook order of components: creation, enable, first frame, steps, disable and destruction, priorities, batches.

#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"
#include "testing/RecordingBehaviour.h"

namespace {

using namespace VornEngine;
using Tavrin::Testing::RecordingBehaviour;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One list shared by all recording components, returned by reference so that tests can clear it
// between steps. RecordingBehaviour entries read like "A.OnUpdate".
std::vector<std::string>& Journal() { return RecordingBehaviour::Journal(); }
// Keeps only the entries of one object and leaves out its name, so "A.OnUpdate" comes back as
// "OnUpdate". Tests that compare the order across objects read the whole journal instead.
std::vector<std::string> Hooks(const std::string& name) { return RecordingBehaviour::EntriesOf(name); }

class ThrowingBehaviour : public ScriptBehaviour {
 protected:
  void OnUpdate() override { throw std::runtime_error("update failed"); }
};

// Three types with different priorities, journaling their update and creation.
template <int N>
class Ranked : public ScriptBehaviour {
 protected:
  // Entries carry the type's number and no object name, so two components of one type look alike.
  // The number is not the priority, which is set when the type is registered.
  void OnCreate() override { Journal().push_back("create" + std::to_string(N)); }
  void OnEnable() override { Journal().push_back("enable" + std::to_string(N)); }
  void OnUpdate() override { Journal().push_back("update" + std::to_string(N)); }
  void OnLateUpdate() override { Journal().push_back("late" + std::to_string(N)); }
  void OnDisable() override { Journal().push_back("disable" + std::to_string(N)); }
  void OnDestroy() override { Journal().push_back("destroy" + std::to_string(N)); }
  void OnFocusChanged(bool) override { Journal().push_back("focus" + std::to_string(N)); }
  void OnPauseChanged(bool) override { Journal().push_back("pause" + std::to_string(N)); }
  void OnQuitting() override { Journal().push_back("quit" + std::to_string(N)); }
};

class LifecycleTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponentType<ThrowingBehaviour, ScriptBehaviour>({.fullName = "Tests.ThrowingBehaviour"});
    // The priorities are 5, -3 and, for the third type, the default. The tests expect the order 2,
    // 3, 1: the lowest value goes first, and the default falls between -3 and 5.
    RegisterComponentType<Ranked<1>, ScriptBehaviour>({.fullName = "Tests.Ranked1", .executionPriority = 5});
    RegisterComponentType<Ranked<2>, ScriptBehaviour>({.fullName = "Tests.Ranked2", .executionPriority = -3});
    RegisterComponentType<Ranked<3>, ScriptBehaviour>({.fullName = "Tests.Ranked3"});
  }
};

TEST_F(LifecycleTest, AddToActiveObjectCreatesAndEnablesInsideTheCallThenStepsFromTheNextFrame) {
  auto* object = SceneObject::Create("A");
  object->AddComponent<RecordingBehaviour>();
  // No frame has run yet, so both hooks were called inside AddComponent.
  EXPECT_THAT(Hooks("A"), ElementsAre("OnCreate", "OnEnable"));

  Journal().clear();
  Tick();  // 1/30 s: the first frame, then the fixed step due at 0.02
  EXPECT_THAT(Hooks("A"), ElementsAre("OnFirstFrame", "OnFixedStep", "OnUpdate", "OnLateUpdate"));

  Journal().clear();
  Tick();  // game time 0.0667: fixed steps at 0.04 and 0.06
  // OnFirstFrame is not repeated. The number of fixed steps follows from game time and varies from
  // frame to frame, while update and late update run once.
  EXPECT_THAT(Hooks("A"), ElementsAre("OnFixedStep", "OnFixedStep", "OnUpdate", "OnLateUpdate"));
}

TEST_F(LifecycleTest, ComponentsMadeByFixedStepsOrTheDispatcherStartBeforeThePerFrameSteps) {
  Tick();  // game time 1/30: the next frame has fixed steps at 0.04 and 0.06
  // The action runs after this frame's fixed steps but before its updates, so the new component
  // can still have its first frame and be updated in the same Tick.
  Dispatcher::BeginInvoke([] { SceneObject::Create("D")->AddComponent<RecordingBehaviour>(); });
  Tick();
  EXPECT_THAT(Hooks("D"), ElementsAre("OnCreate", "OnEnable", "OnFirstFrame", "OnUpdate", "OnLateUpdate"))
      << "made after this frame's fixed steps, it takes the next frame's";
  Journal().clear();
  Tick();
  // Game time is now 0.1, so the steps at 0.08 and 0.1 are due.
  EXPECT_THAT(Hooks("D"), ElementsAre("OnFixedStep", "OnFixedStep", "OnUpdate", "OnLateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectRunsNothingUntilActivated) {
  auto* object = SceneObject::Create("A");
  // Switched off before the component is added. On an active object AddComponent would call
  // OnCreate and OnEnable at once.
  object->SetActive(false);
  object->AddComponent<RecordingBehaviour>();
  Tick(3, 1.0f / 30);
  EXPECT_THAT(Hooks("A"), IsEmpty());

  object->SetActive(true);
  // Creation was only put off. SetActive makes up for it before it returns, with no frame in
  // between.
  EXPECT_THAT(Hooks("A"), ElementsAre("OnCreate", "OnEnable"));
}

TEST_F(LifecycleTest, DisabledBehaviourIsCreatedButNotEnabledUntilSwitchedOn) {
  auto* object = SceneObject::Create("A");
  object->SetActive(false);
  auto* behaviour = object->AddComponent<RecordingBehaviour>();
  // Switched off while the object is still inactive, so the later activation finds a disabled
  // behaviour: it is created but not enabled.
  behaviour->SetEnabled(false);
  object->SetActive(true);
  Tick();
  EXPECT_THAT(Hooks("A"), ElementsAre("OnCreate"));

  behaviour->SetEnabled(true);
  Tick();  // game time 0.0667: fixed steps at 0.04 and 0.06, after the first frame
  // The first frame is counted from enabling, not from creation: the Tick before this one passed
  // without OnFirstFrame.
  EXPECT_THAT(Hooks("A"), ElementsAre("OnCreate", "OnEnable", "OnFirstFrame", "OnFixedStep", "OnFixedStep", "OnUpdate",
                                      "OnLateUpdate"));
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutASecondCreationOrFirstFrame) {
  auto* parent = SceneObject::Create("P");
  auto* child = SceneObject::Create("C");
  child->Transform()->SetParent(parent->Transform(), false);
  child->AddComponent<RecordingBehaviour>();
  Tick();
  Journal().clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The child's own flag is untouched. Only the parent holds it inactive, which is why activating
  // the parent alone brings it back.
  EXPECT_TRUE(child->ActiveSelf());
  Tick();
  // The frame after the deactivation adds nothing, neither fixed steps nor updates.
  EXPECT_THAT(Hooks("C"), ElementsAre("OnDisable"));

  parent->SetActive(true);
  Tick();  // game time 0.1: fixed steps at 0.08 and 0.1
  // The journal was not cleared in between, so the earlier OnDisable still leads the list.
  // OnCreate and OnFirstFrame do not come a second time.
  EXPECT_THAT(Hooks("C"), ElementsAre("OnDisable", "OnEnable", "OnFixedStep", "OnFixedStep", "OnUpdate", "OnLateUpdate"));
}

TEST_F(LifecycleTest, DestroyWaitsForTheFrameEndAndDestroyImmediateActsAtOnce) {
  auto* deferred = SceneObject::Create("D");
  // The Ref outlives its component, and reads as null once that is destroyed. A raw pointer could
  // not be asked.
  Ref<RecordingBehaviour> deferredRef = deferred->AddComponent<RecordingBehaviour>();
  auto* immediate = SceneObject::Create("I");
  Ref<SceneObject> immediateRef = immediate;
  immediate->AddComponent<RecordingBehaviour>();
  Tick();
  Journal().clear();

  Object::Destroy(deferred);
  EXPECT_TRUE(deferredRef) << "a deferred destroy leaves the object usable until the frame ends";
  Object::DestroyImmediate(immediate);
  EXPECT_FALSE(immediateRef);
  // Both hooks ran inside DestroyImmediate, before any further frame.
  EXPECT_THAT(Hooks("I"), ElementsAre("OnDisable", "OnDestroy"));

  Tick();
  // The object marked for destruction still takes a complete frame. It is disabled and destroyed
  // only after the late update.
  EXPECT_THAT(Hooks("D"),
              ElementsAre("OnFixedStep", "OnFixedStep", "OnUpdate", "OnLateUpdate", "OnDisable", "OnDestroy"));
  EXPECT_FALSE(deferredRef);
  EXPECT_TRUE(deferredRef == nullptr);
}

TEST_F(LifecycleTest, ObjectThatNeverWasActiveIsDestroyedWithoutHooks) {
  auto* object = SceneObject::Create("N");
  object->SetActive(false);
  object->AddComponent<RecordingBehaviour>();
  Object::DestroyImmediate(object);
  // OnCreate never ran, so OnDestroy must not run either: a component sees the end of its life
  // only if it saw the beginning.
  EXPECT_THAT(Hooks("N"), IsEmpty());
}

TEST_F(LifecycleTest, DestroyingASubtreeDisablesAllThenDestroysParentFirst) {
  auto* parent = SceneObject::Create("P");
  parent->AddComponent<RecordingBehaviour>();
  auto* child = SceneObject::Create("C");
  child->AddComponent<RecordingBehaviour>();
  child->Transform()->SetParent(parent->Transform(), false);
  Journal().clear();

  Object::DestroyImmediate(parent);
  // The whole subtree is disabled before the first OnDestroy, so no destroy hook runs while
  // another part of the subtree is still enabled. Within each pass the parent comes before the
  // child.
  EXPECT_THAT(Journal(), ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyImmediateOfManyIsOneBatchThatLeavesTheTreeWhole) {
  auto* parent = SceneObject::Create("P");
  parent->AddComponent<RecordingBehaviour>();
  auto* child = SceneObject::Create("C");
  child->AddComponent<RecordingBehaviour>();
  child->Transform()->SetParent(parent->Transform(), false);
  auto* kept = SceneObject::Create("K");
  auto* sibling = SceneObject::Create("S");
  sibling->AddComponent<RecordingBehaviour>();
  sibling->Transform()->SetParent(kept->Transform(), false);
  auto* other = SceneObject::Create("O");
  other->Transform()->SetParent(kept->Transform(), false);
  auto* dead = SceneObject::Create("dead");
  // Destroyed now, but the pointer is kept on purpose so that the list below contains an object
  // that is already gone.
  Object::DestroyImmediate(dead);
  Journal().clear();

  // The child comes before its parent and again through it; null and destroyed entries are passed over.
  Object::DestroyImmediate(std::vector<SceneObject*>{child, nullptr, parent, dead, sibling, child});
  // All disables of the batch come before the first destroy. The destroys follow the list, C then
  // P then S, while P is disabled ahead of C. C is named twice and is also reached through P, yet
  // gets each hook once.
  EXPECT_THAT(Journal(), ElementsAre("P.OnDisable", "C.OnDisable", "S.OnDisable", "C.OnDestroy", "P.OnDestroy",
                                     "S.OnDestroy"));
  EXPECT_THAT(SceneManager::GetActiveScene().RootObjects(), ElementsAre(kept));
  // Has to stop the test on failure, since the next line asks for the first child. S has left the
  // parent's child list and O has moved up to index 0.
  ASSERT_EQ(kept->Transform()->ChildCount(), 1);
  EXPECT_EQ(kept->Transform()->GetChild(0), other->Transform());
}

TEST_F(LifecycleTest, DestroyingATransformIsRefused) {
  auto* object = SceneObject::Create("T");
  Object::DestroyImmediate(object->Transform());
  // The refusal is an error in the log, not an exception, and the object keeps its transform.
  ExpectLog(LogType::Error, "transform");
  EXPECT_TRUE(object->Transform()->IsAlive());
}

TEST_F(LifecycleTest, ParentChangesReachTheMovedSubtreeAndBothParents) {
  auto* oldParent = SceneObject::Create("Old");
  auto* newParent = SceneObject::Create("New");
  auto* moved = SceneObject::Create("Moved");
  auto* grandchild = SceneObject::Create("Grand");
  grandchild->Transform()->SetParent(moved->Transform(), false);
  moved->Transform()->SetParent(oldParent->Transform(), false);
  for (SceneObject* o : {oldParent, newParent, moved, grandchild}) o->AddComponent<RecordingBehaviour>();
  Journal().clear();

  moved->Transform()->SetParent(newParent->Transform(), true);
  // The moved subtree hears of the change twice, before and after, from the top down. The old and
  // then the new parent are told last, and only that their children changed.
  EXPECT_THAT(Journal(), ElementsAre("Moved.OnBeforeParentChange", "Grand.OnBeforeParentChange",
                                     "Moved.OnParentChanged", "Grand.OnParentChanged", "Old.OnChildrenChanged",
                                     "New.OnChildrenChanged"));
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  // Created ahead of the good component, so the throw comes before the other's update. If it ended
  // the frame, OnUpdate and OnLateUpdate would be missing from the list below.
  SceneObject::Create("Bad")->AddComponent<ThrowingBehaviour>();
  SceneObject::Create("Good")->AddComponent<RecordingBehaviour>();
  Tick();
  ExpectLog(LogType::Exception, "update failed");
  EXPECT_THAT(Hooks("Good"),
              ElementsAre("OnCreate", "OnEnable", "OnFirstFrame", "OnFixedStep", "OnUpdate", "OnLateUpdate"));
}

TEST_F(LifecycleTest, PrioritiesOrderEveryPhaseThenCreationOrderBreaksTies) {
  auto* object = SceneObject::Create("X");
  // Adding to an active object would create each component in turn, in the order of the calls, and
  // no sorting could show.
  object->SetActive(false);
  object->AddComponent<Ranked<3>>();
  object->AddComponent<Ranked<1>>();
  object->AddComponent<Ranked<2>>();
  object->AddComponent<Ranked<3>>();
  object->SetActive(true);  // one batch: each component runs creation then enable
  // Added as 3, 1, 2, 3 and started as 2, 3, 3, 1. Each component is created and enabled before
  // the next one is created.
  EXPECT_THAT(Journal(), ElementsAre("create2", "enable2", "create3", "enable3", "create3", "enable3", "create1",
                                     "enable1"));
  Journal().clear();
  Tick();
  // Each phase goes through all components before the next phase starts.
  EXPECT_THAT(Journal(), ElementsAre("update2", "update3", "update3", "update1", "late2", "late3", "late3", "late1"));
  Journal().clear();
  object->SetActive(false);
  // Disabling follows the same order as enabling, not the reverse.
  EXPECT_THAT(Journal(), ElementsAre("disable2", "disable3", "disable3", "disable1"));
}

TEST_F(LifecycleTest, TheStepObserverIsToldOfEachStepRightAfterItRan) {
  auto* object = SceneObject::Create("X");
  object->SetActive(false);
  object->AddComponent<Ranked<1>>();
  object->AddComponent<Ranked<2>>();
  object->SetActive(true);
  Journal().clear();
  Engine().World().SetStepObserver([](Hook hook, const Component& component) {
    // Hooks other than the two updates would be journaled as "other", so an unexpected notice
    // fails the comparison below.
    const char* phase = hook == Hook::Update ? "update" : hook == Hook::LateUpdate ? "late" : "other";
    Journal().push_back(std::string("told ") + phase + " " + component.TypeInfo().fullName);
  });
  Tick();
  // Setting an empty function takes the observer off again.
  Engine().World().SetStepObserver({});
  // Neither type has a first-frame step, and a transform has no steps at all: nothing is told of them.
  EXPECT_THAT(Journal(), ElementsAre("update2", "told update Tests.Ranked2", "update1", "told update Tests.Ranked1",
                                     "late2", "told late Tests.Ranked2", "late1", "told late Tests.Ranked1"));
  Journal().clear();
  Tick();
  EXPECT_THAT(Journal(), ElementsAre("update2", "update1", "late2", "late1")) << "an empty observer is told nothing";
}

TEST_F(LifecycleTest, SceneStartIsOneBatchInPriorityOrder) {
  SceneManager::Register("Ranked", [] {
    SceneObject::Create("a")->AddComponent<Ranked<1>>();
    SceneObject::Create("b")->AddComponent<Ranked<3>>();
    SceneObject::Create("c")->AddComponent<Ranked<2>>();
    // The objects are active, so outside a scene builder AddComponent would already have written
    // create and enable entries.
    EXPECT_THAT(Journal(), IsEmpty()) << "creation is held back while the builder runs";
  });
  SceneManager::LoadScene("Ranked");
  // LoadScene returns after the whole batch has started, without a Tick. Built as 1, 3, 2, the
  // components start as 2, 3, 1.
  EXPECT_THAT(Journal(), ElementsAre("create2", "enable2", "create3", "enable3", "create1", "enable1"));
}

TEST_F(LifecycleTest, SceneUnloadDisablesAndDestroysInPriorityOrder) {
  SceneManager::Register("Ranked", [] {
    SceneObject::Create("a")->AddComponent<Ranked<1>>();
    SceneObject::Create("b")->AddComponent<Ranked<3>>();
    SceneObject::Create("c")->AddComponent<Ranked<2>>();
  });
  // A scene without objects: loading it unloads the ranked one and adds no entries of its own.
  SceneManager::Register("Empty", [] {});
  SceneManager::LoadScene("Ranked");
  Journal().clear();
  SceneManager::LoadScene("Empty");
  // The components sit on separate root objects, and priority still orders them across objects:
  // first all disables, then all destroys.
  EXPECT_THAT(Journal(), ElementsAre("disable2", "disable3", "disable1", "destroy2", "destroy3", "destroy1"));
}

TEST_F(LifecycleTest, ApplicationEventsRunInPriorityOrder) {
  Time::SetFixedStep(10.0f);
  SceneObject::Create("a")->AddComponent<Ranked<1>>();
  SceneObject::Create("b")->AddComponent<Ranked<3>>();
  SceneObject::Create("c")->AddComponent<Ranked<2>>();
  Tick();
  Journal().clear();
  SimulatePause(true);
  SimulateWindowClose();
  Tick();
  std::vector<std::string> events;  // the steps of the frame left out
  for (const std::string& entry : Journal()) {
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix: "update2" is left out and "quit2" is kept.
    if (entry.rfind("update", 0) != 0 && entry.rfind("late", 0) != 0) events.push_back(entry);
  }
  // No focus change was simulated on its own; the focus entries come from closing the window. Each
  // event reaches all components before the next event begins.
  EXPECT_THAT(events, ElementsAre("pause2", "pause3", "pause1", "focus2", "focus3", "focus1", "quit2", "quit3",
                                  "quit1"));
}

TEST_F(LifecycleTest, OneFrameRunsThePhasesInOrder) {
  auto* object = SceneObject::Create("A");
  object->AddComponent<RecordingBehaviour>();
  // Gets creation and the first frame out of the way, so the journal below shows an ordinary
  // frame.
  Tick();
  Journal().clear();
  Dispatcher::BeginInvoke([] { Journal().push_back("dispatched"); });
  // The returned connections are dropped, which does not end the subscriptions; only a scoped
  // connection would.
  Engine().InputHook().Subscribe([] { Journal().push_back("input"); });
  Engine().RenderHook().Subscribe([] { Journal().push_back("render"); });
  Tick();
  // Game time goes from 0.0333 to 0.0667, hence two fixed steps. The dispatcher runs between them
  // and the update, and rendering closes the frame.
  EXPECT_THAT(Journal(), ElementsAre("input", "A.OnFixedStep", "A.OnFixedStep", "dispatched", "A.OnUpdate",
                                     "A.OnLateUpdate", "render"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateGetsItsFirstFrameNextFrame) {
  class Spawner : public ScriptBehaviour {
   protected:
    void OnUpdate() override {
      // Inside the class this name is the accessor for the owning object, not the type. The
      // recorder is therefore added to the very object that is being updated.
      if (!spawned) SceneObject()->AddComponent<RecordingBehaviour>();
      // Without the flag every later update would add one more recorder.
      spawned = true;
    }
    bool spawned = false;
  };
  RegisterComponentType<Spawner, ScriptBehaviour>({.fullName = "Tests.Spawner"});
  SceneObject::Create("S")->AddComponent<Spawner>();
  Tick();
  // The new component is created and enabled inside the running update but gets nothing else in
  // that frame, not even the late update that follows.
  EXPECT_THAT(Hooks("S"), ElementsAre("OnCreate", "OnEnable"));
  Tick();
  EXPECT_THAT(Hooks("S"), ElementsAre("OnCreate", "OnEnable", "OnFirstFrame", "OnFixedStep", "OnFixedStep", "OnUpdate",
                                      "OnLateUpdate"));
}

TEST_F(LifecycleTest, TickRejectsNegativeAndNonFiniteDurations) {
  // NaN makes every ordered comparison false, so a test for negative values alone would let it
  // through, as it would infinity.
  for (float dt : {-1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_THROW(Engine().Tick(dt), ArgumentException) << dt;
  }
}

}  // namespace

namespace {

using namespace VornEngine;
using Tavrin::Testing::RecordingBehaviour;
using ::testing::ElementsAre;

TEST_F(LifecycleTest, ApplicationEventsReachComponentsAndAWindowCloseLosesFocusFirst) {
  Time::SetFixedStep(10.0f);  // no fixed steps in these few frames
  SceneObject::Create("A")->AddComponent<RecordingBehaviour>();
  Tick();
  RecordingBehaviour::Journal().clear();
  SimulatePause(true);
  Tick();
  SimulatePause(false);
  SimulateWindowClose();
  Tick();
  // Pausing does not stop the updates of the next frame. Closing the window does not quit at once
  // either: focus goes first, one more frame runs, and OnQuitting comes after its late update.
  EXPECT_THAT(RecordingBehaviour::EntriesOf("A"),
              ElementsAre("OnPauseChanged(true)", "OnUpdate", "OnLateUpdate", "OnPauseChanged(false)",
                          "OnFocusChanged(false)", "OnUpdate", "OnLateUpdate", "OnQuitting"));
  EXPECT_TRUE(Engine().HasQuit());
}

}  // namespace

namespace {

// Counts fixed steps and the frame length each one reads.
class StepCounter : public ScriptBehaviour {
 public:
  std::vector<float> durations;

 protected:
  // Reads the frame duration from inside the step, where it should be the length of the step and
  // not that of the frame.
  void OnFixedStep() override { durations.push_back(Time::FrameDuration()); }
};

class FixedStepTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponentType<StepCounter, ScriptBehaviour>({.fullName = "Tests.StepCounter"});
  }
};

TEST_F(FixedStepTest, ALongFrameRunsAtMostTheCapAndTheNextFrameRunsItsUsualSteps) {
  auto* counter = SceneObject::Create("A")->AddComponent<StepCounter>();
  int hookSteps = 0;
  // Counts the same steps through the engine's hook, to show that the cap holds for hook and
  // components alike. Declared after hookSteps, so it disconnects before the counter goes.
  ScopedConnection hook = Engine().FixedStepHook().Subscribe([&] { ++hookSteps; });
  Tick(1.0f / 30.0f);
  // The first frame had a step of its own, at 0.02, so both counts start again here.
  counter->durations.clear();
  hookSteps = 0;

  Tick(5.0f);  // 250 steps due
  // Only 8 of the 250 steps run, which is the cap in force before the test sets its own.
  EXPECT_EQ(counter->durations.size(), 8u);
  EXPECT_EQ(hookSteps, 8);
  // The steps beyond the cap are dropped, not saved up. Fixed time still ends less than about one
  // step behind game time; otherwise the next frame would run into the cap again.
  EXPECT_NEAR(Time::FixedTime(), Time::SinceStart(), Time::FixedStep());
  EXPECT_LE(Time::FixedTime(), Time::SinceStart());

  counter->durations.clear();
  Tick(1.0f / 30.0f);
  // A frame of 0.0333 s holds 1.67 steps of 0.02, so one or two are due, depending on what the
  // long frame left over.
  EXPECT_GE(counter->durations.size(), 1u);
  EXPECT_LE(counter->durations.size(), 2u);

  Time::SetMaximumFixedStepsPerFrame(2);
  counter->durations.clear();
  Tick(1.0f);
  // One second would make 50 steps due, and the new cap allows 2.
  EXPECT_EQ(counter->durations.size(), 2u);
  // A cap of zero would mean no fixed step could ever run, and it is refused.
  EXPECT_THROW(Time::SetMaximumFixedStepsPerFrame(0), ArgumentOutOfRangeException);
}

TEST_F(FixedStepTest, FrameDurationReadsTheFixedStepInsideAFixedStepAndTheFramesOutside) {
  auto* counter = SceneObject::Create("A")->AddComponent<StepCounter>();
  Time::SetFixedStep(0.01f);
  Tick(0.05f);
  // About 0.05 / 0.01 = 5 steps are due, but rounding may shift the count, so the test asks only
  // that there are some for the loop below to check.
  ASSERT_FALSE(counter->durations.empty());
  for (float d : counter->durations) EXPECT_FLOAT_EQ(d, 0.01f);
  // Read after the Tick, outside any fixed step, where the length of the whole frame is back.
  EXPECT_FLOAT_EQ(Time::FrameDuration(), 0.05f);
}

}  // namespace
