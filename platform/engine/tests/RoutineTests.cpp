// Routines hosted by behaviours: when each wait resumes, nesting, failures, what stops a routine and what does not,
// routines started during a phase, tasks awaiting routines, and routines run without a host.

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "platform/engine/YieldInstructions.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A behaviour with nothing of its own to do except carry routines, plus one hook so that a test
// can see where the late step falls relative to them.
class RoutineHost : public ScriptBehaviour {
 public:
  // Left empty in the tests that do not need it; OnLateUpdate checks for that, since calling an
  // empty std::function throws.
  std::function<void()> onLateUpdate;

 protected:
  void OnLateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

// Sets a flag when the routine frame holding it is destroyed.
struct FrameGuard {
  // Not owned. The flag must outlive the routine frame, because the destructor writes through this
  // pointer whenever the frame goes, including during a stop or an engine restart.
  bool* destroyed;
  ~FrameGuard() { *destroyed = true; }
};

// Keeps a routine waiting for a number of polls and counts them.
struct CountdownWait {
  // May fall below zero, as each poll decrements it, including the one that ends the wait.
  int pollsLeft;
  int polls = 0;
  bool KeepWaiting() {
    ++polls;
    // The value is compared before it is decremented, so a start of 2 answers true, true, false:
    // the wait ends on the third poll, not the second.
    return pollsLeft-- > 0;
  }
};

// Gives each test one active host and a journal stamped with frame numbers. Tests start their
// routines in frame 1, advance time with Tick, then compare the journal, so an entry proves both
// the order and the frame of a step.
class RoutineTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponentType<RoutineHost, ScriptBehaviour>({.fullName = "Tests.RoutineHost"});
    host = NewHost("host");
    Tick();  // routines below start between frames 1 and 2, so a yield counts as made in frame 1
  }

  Ref<RoutineHost> NewHost(const std::string& name) { return SceneObject::Create(name)->AddComponent<RoutineHost>(); }
  // The frame number is read at the moment of the call: a step run before the first Tick of a test
  // gives "a@1", and one run inside that Tick gives "b@2".
  void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Time::FrameCount())); }

  Ref<RoutineHost> host;
  std::vector<std::string> journal;
};

// The "a@1" entry is checked before any Tick, which shows that StartRoutine itself runs the first
// step. Two yields then cost two frames, so the end comes in frame 3, and the third Tick adds
// nothing.
TEST_F(RoutineTest, StartRunsToTheFirstYieldInsideTheCallAndEachNullYieldWaitsAFrame) {
  // The closure is kept in a named local here and in the tests below because a coroutine lambda
  // reads its captures through the closure object. A temporary closure with captures would be gone
  // by the time the routine resumes.
  auto routine = [&]() -> Routine {
    Note("a");
    co_yield nullptr;
    Note("b");
    co_yield nullptr;
    Note("c");
  };
  RoutineHandle handle = host->StartRoutine(routine());
  EXPECT_THAT(journal, ElementsAre("a@1"));
  EXPECT_TRUE(handle.IsRunning());
  Tick(3, 1.0f / 30.0f);
  EXPECT_THAT(journal, ElementsAre("a@1", "b@2", "c@3"));
  EXPECT_FALSE(handle.IsRunning());
}

// Runs all the waits side by side on one host, each routine writing the frame in which it got past
// its wait. They all yield first in frame 1, so the expected frame is 1 plus the number of frames
// waited.
TEST_F(RoutineTest, EachWaitResumesInItsFrame) {
  struct Case {
    const char* name;
    std::function<Routine(int& resumedIn)> start;
    int frame;
  };
  // Shared rather than copied, so the test can still read the poll count after the routine has
  // finished with the wait.
  auto poll = std::make_shared<CountdownWait>(CountdownWait{2});
  const std::vector<Case> cases = {
      {"nullptr", [](int& at) -> Routine { co_yield nullptr; at = Time::FrameCount(); }, 2},
      {"three frames", [](int& at) -> Routine { co_yield WaitForFrames{3}; at = Time::FrameCount(); }, 4},
      {"zero frames", [](int& at) -> Routine { co_yield WaitForFrames{0}; at = Time::FrameCount(); }, 2},
      {"0.05 s at 1/30 s a frame", [](int& at) -> Routine { co_yield WaitForSeconds{0.05f}; at = Time::FrameCount(); },
       3},
      {"zero seconds", [](int& at) -> Routine { co_yield WaitForSeconds{0.0f}; at = Time::FrameCount(); }, 2},
      {"one WaitForSeconds yielded twice",
       [](int& at) -> Routine {
         // The same object has to start afresh at each yield. At 1/30 s a frame, 0.05 s is not
         // reached after one frame (0.033) but is after two (0.067), so the first wait ends in
         // frame 3 and the second in frame 5. A wait that kept its first deadline would end
         // earlier.
         WaitForSeconds wait{0.05f};
         co_yield wait;
         co_yield wait;
         at = Time::FrameCount();
       },
       5},
      {"until frame 3",
       [](int& at) -> Routine {
         co_yield WaitUntil([] { return Time::FrameCount() >= 3; });
         at = Time::FrameCount();
       },
       3},
      {"while before frame 4",
       [](int& at) -> Routine {
         co_yield WaitWhile([] { return Time::FrameCount() < 4; });
         at = Time::FrameCount();
       },
       4},
      {"two polls of a shared wait",
       [poll](int& at) -> Routine {
         // The countdown starts at 2 and is polled in frames 2, 3 and 4; the third poll answers
         // false and the routine resumes in that same frame.
         co_yield poll;
         at = Time::FrameCount();
       },
       4},
      {"already true, still next frame",
       [](int& at) -> Routine {
         // The condition already holds at the yield, yet the routine does not go on inside
         // StartRoutine: the first poll comes in frame 2.
         co_yield WaitUntil([] { return true; });
         at = Time::FrameCount();
       },
       2},
  };
  // Sized once and never grown, because each routine holds a reference to its own element and a
  // reallocation would leave those dangling. A 0 left in place means the routine never resumed.
  std::vector<int> resumedIn(cases.size(), 0);
  for (size_t i = 0; i < cases.size(); ++i) host->StartRoutine(cases[i].start(resumedIn[i]));
  Tick(6, 1.0f / 30.0f);
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(resumedIn[i], cases[i].frame) << cases[i].name;
  // The countdown of 2 accounts for exactly three polls: two that keep waiting and one that ends
  // it. A poll at the yield itself, or two in one frame, would change the resume frame.
  EXPECT_EQ(poll->polls, 3) << "a wait object is asked once per frame, from the frame after the yield";
}

// The second end-of-frame wait is yielded while the end of frame 2 is being handled, and must last
// until the end of frame 3. The "late@3" entry between the two proves that a whole frame passed.
TEST_F(RoutineTest, AnEndOfFrameWaitResumesAfterTheLateStepsOfTheSameFrame) {
  auto routine = [&]() -> Routine {
    co_yield nullptr;
    Note("frame");
    co_yield WaitForEndOfFrame{};
    Note("end");
    co_yield WaitForEndOfFrame{};
    Note("end again");
  };
  // Set before the first Tick, so the late step of frame 2 is already in the journal when the
  // end-of-frame wait resumes.
  host->onLateUpdate = [&] { Note("late"); };
  host->StartRoutine(routine());
  Tick(2, 1.0f / 30.0f);
  EXPECT_THAT(journal, ElementsAre("frame@2", "late@2", "end@2", "late@3", "end again@3"));
}

// The child costs its own two yields and nothing more: its first step shares frame 1 with the
// parent's, and the parent resumes in frame 3, where the child ends, instead of a frame later.
TEST_F(RoutineTest, ANestedRoutineStartsAtOnceStepsPerFrameAndItsParentGoesOnRightAfterIt) {
  auto child = [&]() -> Routine {
    Note("child 1");
    co_yield nullptr;
    Note("child 2");
    co_yield nullptr;
    Note("child 3");
  };
  auto parent = [&]() -> Routine {
    Note("parent");
    co_yield child();
    Note("parent after");
  };
  host->StartRoutine(parent());
  Tick(3, 1.0f / 30.0f);
  EXPECT_THAT(journal, ElementsAre("parent@1", "child 1@1", "child 2@2", "child 3@3", "parent after@3"));
}

// Every case catches inside the routine body, so the failure has to arrive as an exception from
// the co_yield expression, with its type and message intact, whatever kind of thing was being
// waited on.
TEST_F(RoutineTest, FailuresOfWhatARoutineWaitsOnAreThrownAtItsYield) {
  TaskCompletionSource<int> faulting;
  TaskCompletionSource<int> canceling;
  auto failingNested = []() -> Routine {
    co_yield nullptr;
    throw std::runtime_error("nested failed");
  };
  auto failingOther = []() -> Routine {
    co_yield nullptr;
    throw std::runtime_error("other routine failed");
  };
  // Throws from the poll itself, which the engine calls and not the routine; the exception must
  // still surface in the routine that yielded the wait.
  struct ThrowingWait {
    bool KeepWaiting() const { throw ArgumentException("poll failed"); }
  };
  // Started on its own and not nested, so nobody catches its exception inside it. It therefore
  // fails as a routine in its own right, and the case that waits on its handle gets a copy of the
  // failure.
  RoutineHandle other = host->StartRoutine(failingOther());

  struct Case {
    const char* name;
    std::function<Routine(std::string& caught)> start;
    // The text expected; the lambda's parameter of the same name is where the routine writes what
    // it really caught.
    std::string caught;
  };
  const std::vector<Case> cases = {
      {"faulted task",
       [&](std::string& caught) -> Routine {
         try {
           co_yield faulting.GetTask();
         } catch (const std::runtime_error& e) {
           caught = e.what();
         }
       },
       "task failed"},
      {"cancelled task",
       [&](std::string& caught) -> Routine {
         try {
           co_yield canceling.GetTask();
         } catch (const OperationCanceledException&) {
           caught = "canceled";
         }
       },
       "canceled"},
      {"throwing poll",
       [](std::string& caught) -> Routine {
         try {
           co_yield ThrowingWait{};
         } catch (const ArgumentException& e) {
           caught = e.what();
         }
       },
       "poll failed"},
      {"nested routine",
       [&](std::string& caught) -> Routine {
         try {
           // The child fails in frame 2 while the parent waits on it, and the parent's catch takes
           // the exception.
           co_yield failingNested();
         } catch (const std::runtime_error& e) {
           caught = e.what();
         }
       },
       "nested failed"},
      {"handle of a failed routine",
       [&](std::string& caught) -> Routine {
         try {
           co_yield other;
         } catch (const std::runtime_error& e) {
           caught = e.what();
         }
       },
       "other routine failed"},
  };
  std::vector<std::string> caught(cases.size());
  for (size_t i = 0; i < cases.size(); ++i) host->StartRoutine(cases[i].start(caught[i]));
  // Both tasks are settled only after every routine has started, so the routines are already
  // suspended on them and the failure has to wake them.
  faulting.SetException(std::make_exception_ptr(std::runtime_error("task failed")));
  canceling.SetCanceled();
  Tick(3, 1.0f / 30.0f);
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(caught[i], cases[i].caught) << cases[i].name;
  // The waiting routine caught its copy, but the routine behind the handle still ended with an
  // uncaught exception, and that is logged as well.
  ExpectLog(LogType::Exception, "other routine failed");
}

// Covers a throw in the first step, which happens inside StartRoutine, and a throw after a yield.
// Neither may escape to the caller or to Tick, and the steady routine on the same host must keep
// its three steps.
TEST_F(RoutineTest, AnUncaughtExceptionIsLoggedAndEndsOnlyThatRoutine) {
  auto failing = [](bool atOnce) -> Routine {
    if (atOnce) throw std::runtime_error("failed in the first step");
    co_yield nullptr;
    throw std::runtime_error("failed later");
  };
  auto steady = [&]() -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_yield nullptr;
      Note("steady");
    }
  };
  // The call returns normally although the body threw; the caller learns of it from the log and
  // from a handle that is no longer running.
  RoutineHandle atOnce = host->StartRoutine(failing(true));
  ExpectLog(LogType::Exception, "failed in the first step");
  EXPECT_FALSE(atOnce.IsRunning());
  RoutineHandle later = host->StartRoutine(failing(false));
  host->StartRoutine(steady());
  Tick(3, 1.0f / 30.0f);
  ExpectLog(LogType::Exception, "failed later");
  // Besides the log entry, the failure is kept in the completion task, where code holding the
  // handle can find it.
  EXPECT_TRUE(later.Completion().IsFaulted());
  EXPECT_THAT(journal, ElementsAre("steady@2", "steady@3", "steady@4"));
}

TEST_F(RoutineTest, DeactivatingDestroyingOrStoppingEndsTheRoutineAndDestroysItsFrameButDisablingDoesNot) {
  // Each case acts between two frames; the routine has taken one step by then.
  struct Case {
    const char* name;
    std::function<void(Ref<RoutineHost>, const RoutineHandle&)> act;
    // Whether the routine must be gone, with its frame destroyed, by the end of the case.
    bool stops;
    // Steps counted over all three frames. One is taken before the action, so 1 means it stopped
    // at once, 2 that it lived through one more frame, and 3 that it was not affected.
    int steps;
  };
  const std::vector<Case> cases = {
      {"disabled", [](Ref<RoutineHost> h, const RoutineHandle&) { h->SetEnabled(false); }, false, 3},
      {"deactivated", [](Ref<RoutineHost> h, const RoutineHandle&) { h->SceneObject()->SetActive(false); }, true, 1},
      {"parent deactivated",
       [](Ref<RoutineHost> h, const RoutineHandle&) {
         SceneObject* parent = SceneObject::Create("parent");
         h->Transform()->SetParent(parent->Transform(), false);
         parent->SetActive(false);
       },
       true, 1},
      {"destroyed at once", [](Ref<RoutineHost> h, const RoutineHandle&) { Object::DestroyImmediate(h.Get()); }, true, 1},
      {"object destroyed at the end of the next frame",
       [](Ref<RoutineHost> h, const RoutineHandle&) { Object::Destroy(h->SceneObject()); }, true, 2},
      {"stopped", [](Ref<RoutineHost> h, const RoutineHandle& r) { h->StopRoutine(r); }, true, 1},
      {"all stopped", [](Ref<RoutineHost> h, const RoutineHandle&) { h->StopAllRoutines(); }, true, 1},
  };
  auto counting = [](int& steps, bool& destroyed) -> Routine {
    // Constructed in the first step, so the guard already lives in the suspended frame when the
    // action comes. The loop has no end, so only destruction of the frame can set the flag.
    FrameGuard guard{&destroyed};
    for (;;) {
      co_yield nullptr;
      ++steps;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int steps = 0;
    bool destroyed = false;
    Ref<RoutineHost> caseHost = NewHost(c.name);
    RoutineHandle handle = caseHost->StartRoutine(counting(steps, destroyed));
    Tick();
    c.act(caseHost, handle);
    Tick(2, 1.0f / 30.0f);
    EXPECT_EQ(destroyed, c.stops);
    EXPECT_EQ(handle.IsRunning(), !c.stops);
    EXPECT_EQ(steps, c.steps);
    // The "disabled" case leaves its routine running with references to this iteration's locals,
    // so the host has to go before they do. The test of the reference skips hosts that the case
    // has already destroyed.
    if (caseHost) Object::DestroyImmediate(caseHost->SceneObject());
  }
}

// A suspended frame can be destroyed on the spot, but one that is executing cannot. A routine that
// stops itself therefore runs on to its next yield and is not resumed from there.
TEST_F(RoutineTest, StoppingDestroysTheFrameAtOnceAndARoutineThatStopsItselfEndsAtItsNextYield) {
  bool destroyed = false;
  auto guarded = [&]() -> Routine {
    FrameGuard guard{&destroyed};
    co_yield nullptr;
  };
  host->StopRoutine(host->StartRoutine(guarded()));
  EXPECT_TRUE(destroyed) << "its locals are destroyed inside the stop";

  // Declared before the lambda, which captures it by reference, and filled only when StartRoutine
  // returns. The routine's first yield is needed for that reason: without it, the body would read
  // the handle while it is still empty.
  RoutineHandle self;
  auto stopsItself = [&]() -> Routine {
    co_yield nullptr;
    host->StopRoutine(self);
    Note("after the stop");
    co_yield nullptr;
    Note("never");
  };
  self = host->StartRoutine(stopsItself());
  Tick(3, 1.0f / 30.0f);
  EXPECT_THAT(journal, ElementsAre("after the stop@2"));
  EXPECT_FALSE(self.IsRunning());
  // Stopping a routine that has already ended, or an empty handle as on the next line, must pass
  // quietly.
  host->StopRoutine(self);
  host->StopRoutine(RoutineHandle());
}

// The outer routine starts one routine during the frame's normal resume step and one at its end.
// Each runs its first step at once, and its wait for that same phase must then last until frame 3,
// even though the phase of frame 2 is still going on.
TEST_F(RoutineTest, ARoutineStartedDuringAPhaseDoesNotRunTwiceInIt) {
  auto inner = [&]() -> Routine {
    Note("inner start");
    co_yield nullptr;
    Note("inner next");
  };
  auto innerAtEnd = [&]() -> Routine {
    Note("end start");
    co_yield WaitForEndOfFrame{};
    Note("end next");
  };
  auto outer = [&]() -> Routine {
    co_yield nullptr;
    host->StartRoutine(inner());
    co_yield WaitForEndOfFrame{};
    host->StartRoutine(innerAtEnd());
  };
  host->StartRoutine(outer());
  Tick(2, 1.0f / 30.0f);
  EXPECT_THAT(journal, ElementsAre("inner start@2", "end start@2", "inner next@3", "end next@3"));
}

// Three tasks await routines that finish, fail and are stopped. Only the failure reaches the
// awaiting task as an exception; a stop counts as a normal end, so code after the co_await still
// runs.
TEST_F(RoutineTest, ATaskAwaitingARoutineGoesOnWhenItEndsAndGetsItsException) {
  auto twoFrames = []() -> Routine {
    co_yield nullptr;
    co_yield nullptr;
  };
  auto failing = []() -> Routine {
    co_yield nullptr;
    throw std::runtime_error("awaited routine failed");
  };
  auto endless = []() -> Routine {
    for (;;) co_yield nullptr;
  };
  // Captures nothing and takes the handle by value, so the task's frame holds its own copy. The
  // result tells whether the routine still counted as running when the task went on, which must be
  // false.
  auto await = [](RoutineHandle handle) -> Task<bool> {
    co_await handle;
    co_return handle.IsRunning();
  };
  RoutineHandle finishing = host->StartRoutine(twoFrames());
  RoutineHandle stopped = host->StartRoutine(endless());
  Task<bool> afterFinish = await(finishing);
  Task<bool> afterFailure = await(host->StartRoutine(failing()));
  Task<bool> afterStop = await(stopped);
  // Brings frame 2, where the failing routine throws, while the finishing one has only reached its
  // second yield and ends in frame 3.
  Tick();
  EXPECT_FALSE(afterFinish.IsCompleted());
  host->StopRoutine(stopped);
  ASSERT_TRUE(TickUntil([&] { return afterFinish.IsCompleted(); }, 3));
  EXPECT_FALSE(afterFinish.Result());
  EXPECT_TRUE(afterFailure.IsFaulted());
  EXPECT_THROW(afterFailure.Result(), std::runtime_error);
  ExpectLog(LogType::Exception, "awaited routine failed");
  EXPECT_TRUE(afterStop.IsCompletedSuccessfully()) << "a stopped routine has ended";
  // An empty handle has nothing to wait for, so the task completes inside the call, with no Tick.
  EXPECT_TRUE(await(RoutineHandle()).IsCompletedSuccessfully());
}

// Neither way honours the length of a wait. The 100 second wait would outlast the test by far if
// it were timed.
TEST_F(RoutineTest, WithoutAHostARoutineRunsToItsEndOrAsATaskThatWaitsAFramePerWait) {
  auto child = [&]() -> Routine {
    Note("child");
    co_yield WaitForSeconds{100.0f};
    Note("child after");
  };
  auto parent = [&]() -> Routine {
    co_yield nullptr;
    co_yield child();
    Note("parent");
  };
  // Runs parent and child in one go inside this call, so all entries carry frame 1.
  parent().RunToEnd();
  EXPECT_THAT(journal, ElementsAre("child@1", "child after@1", "parent@1"));

  journal.clear();
  // Each yield costs one frame whatever it asks for: the parent's null yield ends in frame 2,
  // where the child starts, and the child's 100 second wait ends in frame 3.
  Task<> task = Routine::RunAsTask(parent());
  Tick(3, 1.0f / 30.0f);
  EXPECT_THAT(journal, ElementsAre("child@2", "child after@3", "parent@3"));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// The routine never ends by itself, so the flag can only come from the engine destroying the
// suspended frame. The handle outlives that engine and must still answer.
TEST_F(RoutineTest, StoppingTheEngineDestroysEveryRoutineFrame) {
  bool destroyed = false;
  auto endless = [&]() -> Routine {
    FrameGuard guard{&destroyed};
    for (;;) co_yield nullptr;
  };
  RoutineHandle handle = host->StartRoutine(endless());
  RestartEngine();
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(handle.IsRunning());
}

// Refusal is reported by an empty handle and an error in the log, not by an exception.
TEST_F(RoutineTest, AnInactiveHostStartsNothing) {
  host->SceneObject()->SetActive(false);
  bool ran = false;
  auto routine = [&]() -> Routine {
    ran = true;
    // Makes the lambda a coroutine, as it has no yield. Its body does not run when the lambda is
    // called but when the routine is started, which is why the flag can stay false.
    co_return;
  };
  EXPECT_FALSE(host->StartRoutine(routine()).IsValid());
  EXPECT_FALSE(ran);
  ExpectLog(LogType::Error, "inactive");
  EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
