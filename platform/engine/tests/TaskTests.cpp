// Tasks: eager start, where and when awaiting code goes on, faults and cancellation, unobserved faults, WhenAll,
// waiting on the main thread, and frames left suspended when the engine stops.

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/engine/Time.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using TaskTest = Tavrin::Testing::EngineTest;

// Starts small coroutines, completes what they wait for, and checks when, where and how they go
// on. What they wait for is a TaskCompletionSource completed by the test, or a Dispatcher::Yield.
// A suspended body goes on when the main thread runs the dispatcher, through Tick, TickUntil or a
// Wait, so a check made before that sees the old state. Outcome and FaultMessage turn the end of a
// task into text, and doing so counts as observing its fault. This matters because an unobserved
// fault is logged when its last handle goes.
Task<int> Faulting(std::string message) {
  throw std::runtime_error(message);
  // Never reached, but it makes this function a coroutine. Without it the throw would leave at the
  // call instead of faulting the returned task.
  co_return 0;
}

// Reports what awaiting the task threw, as the awaiting code sees it.
Task<std::string> Outcome(Task<int> task) {
  try {
    // The task is a parameter by value, so the coroutine frame holds a handle to it for as long as
    // it is suspended here.
    int value = co_await task;
    co_return "value " + std::to_string(value);
  } catch (const OperationCanceledException&) {
    co_return "canceled";
  } catch (const std::exception& e) {
    co_return std::string("fault ") + e.what();
  }
}

// Gives an empty string for a task that has not failed.
template <class T>
std::string FaultMessage(const Task<T>& task) {
  try {
    task.ThrowIfFailed();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST_F(TaskTest, StartsAtOnceAndGoesOnOnlyInTheNextDispatcherPhaseAfterCompletion) {
  std::vector<std::string> steps;
  TaskCompletionSource<int> source;
  // A coroutine lambda keeps its captures in the lambda object and not in the frame, so body and
  // the locals it refers to must outlive the task.
  auto body = [&]() -> Task<int> {
    steps.push_back("before");
    int value = co_await source.GetTask();
    steps.push_back("after");
    co_return value * 2;
  };
  Task<int> task = body();
  EXPECT_THAT(steps, ElementsAre("before"));
  EXPECT_EQ(task.Status(), TaskStatus::Running);
  // Result() does not wait: on a task still running it throws.
  EXPECT_THROW(task.Result(), InvalidOperationException);

  source.SetResult(21);
  EXPECT_THAT(steps, ElementsAre("before")) << "the completer never runs the continuation";
  Tick();
  EXPECT_THAT(steps, ElementsAre("before", "after"));
  EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, AwaitingACompletedTaskGoesOnAtOnce) {
  // Both awaited tasks are complete already, so the body never suspends and has finished with 2 +
  // 1 = 3 when the call returns, without a Tick.
  auto body = []() -> Task<int> {
    int a = co_await Task<int>::FromResult(2);
    co_await Task<>::CompletedTask();
    co_return a + 1;
  };
  Task<int> task = body();
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), 3);
}

TEST_F(TaskTest, CompletedOnAWorkerTheAwaiterGoesOnOnTheMainThread) {
  TaskCompletionSource<int> source;
  std::thread::id resumedOn;
  auto body = [&]() -> Task<int> {
    int value = co_await source.GetTask();
    resumedOn = std::this_thread::get_id();
    co_return value;
  };
  Task<int> task = body();
  // Joined before any tick, so the result is set while the main thread stands still. A body
  // resumed by the completer would record the worker's id.
  std::thread([&] { source.SetResult(7); }).join();
  ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }, 3));
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  EXPECT_EQ(task.Result(), 7);
}

TEST_F(TaskTest, ABodysExceptionFaultsTheTaskAndACancellationCancelsIt) {
  struct Case {
    const char* name;
    std::function<void()> body;
    TaskStatus status;
    std::string awaited;
  };
  const std::vector<Case> cases = {
      {"returns", [] {}, TaskStatus::Succeeded, "value 5"},
      {"throws", [] { throw ArgumentException("bad argument"); }, TaskStatus::Faulted, "fault bad argument"},
      {"cancels", [] { throw OperationCanceledException("stopped"); }, TaskStatus::Canceled, "canceled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto body = [&c]() -> Task<int> {
      // Suspends first, so the throw happens when the dispatcher resumes the body and not during
      // the call that starts it.
      co_await Dispatcher::Yield();
      c.body();
      co_return 5;
    };
    Task<int> task = body();
    // A second coroutine awaits the same task, so each case is seen both as a status and as what
    // an awaiter catches.
    Task<std::string> outcome = Outcome(task);
    ASSERT_TRUE(TickUntil([&] { return outcome.IsCompleted(); }, 3));
    EXPECT_EQ(task.Status(), c.status);
    EXPECT_EQ(outcome.Result(), c.awaited);
  }
}

TEST_F(TaskTest, ResultRethrowsTheFaultItself) {
  Task<int> task = Faulting("the reason");
  ASSERT_TRUE(task.IsFaulted()) << "a body that throws before its first suspension still returns a task";
  try {
    task.Result();
    // Reached if nothing was thrown. An exception of another type passes the handler below and
    // fails the test as well.
    ADD_FAILURE() << "Result() returned from a faulted task";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "the reason");
  }
}

TEST_F(TaskTest, AFunctionThatThrowsBeforeMakingItsTaskThrowsAtTheCall) {
  // With no co_await or co_return this is a plain function that returns a task, so its throw
  // reaches the caller directly, unlike the one in Faulting.
  auto start = [](bool valid) -> Task<int> {
    if (!valid) throw ArgumentException("refused at the call");
    return Task<int>::FromResult(1);
  };
  EXPECT_THROW(static_cast<void>(start(false)), ArgumentException);
  EXPECT_EQ(start(true).Result(), 1);
}

TEST_F(TaskTest, CompletedTasksAndCompletionSourcesCompleteOnce) {
  EXPECT_EQ(Task<int>::FromResult(3).Status(), TaskStatus::Succeeded);
  EXPECT_EQ(Task<>::CompletedTask().Status(), TaskStatus::Succeeded);
  EXPECT_EQ(Task<int>::Canceled().Status(), TaskStatus::Canceled);
  Task<int> faulted = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x")));
  EXPECT_TRUE(faulted.IsFaulted());
  // Reading Exception() also observes the fault, so it is not logged when the handle goes.
  EXPECT_NE(faulted.Exception(), nullptr);
  EXPECT_THROW(Task<int>::Canceled().Result(), OperationCanceledException);
  EXPECT_THROW(Task<int>().Status(), InvalidOperationException) << "an empty task names no operation";

  TaskCompletionSource<int> source;
  Task<int> task = source.GetTask();
  // The first completion wins: later Try calls return false, the others throw, and the result
  // stays 1.
  EXPECT_TRUE(source.TrySetResult(1));
  EXPECT_FALSE(source.TrySetResult(2));
  EXPECT_FALSE(source.TrySetCanceled());
  EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
  EXPECT_THROW(source.SetResult(3), InvalidOperationException);
  EXPECT_THROW(source.SetCanceled(), InvalidOperationException);
  EXPECT_EQ(task.Result(), 1);
}

TEST_F(TaskTest, AMoveOnlyResultIsMovedOutToItsTaker) {
  auto make = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(9); };
  auto take = [&]() -> Task<int> {
    // A unique_ptr cannot be copied, so this compiles and works only if awaiting moves the result
    // out of the task.
    std::unique_ptr<int> value = co_await make();
    co_return *value;
  };
  EXPECT_EQ(take().Result(), 9);
}

TEST_F(TaskTest, AnUnobservedFaultIsLoggedWhenTheLastHandleGoes) {
  {
    Task<int> task = Faulting("lost fault");
    Task<int> copy = task;
    // Drops one of the two handles. The other goes at the end of the block, and that is when the
    // fault is logged.
    task = Task<int>();
    EXPECT_EQ(TakeAllLogs(LogType::Exception), 0) << "a copy still holds the task";
  }
  ExpectLog(LogType::Exception, "lost fault");

  { (void)Faulting("observed fault").Exception(); }
  {
    // The faulted task is complete at once, so Outcome ends without a Tick. Catching the fault
    // through an await is what observes it.
    Task<std::string> outcome = Outcome(Faulting("awaited fault"));
    EXPECT_EQ(outcome.Result(), "fault awaited fault");
  }
  { Task<int> canceled = Task<int>::Canceled(); }
  EXPECT_EQ(TakeAllLogs(LogType::Exception), 0) << "observed faults and cancellations are not logged";
}

// The fault was awaited: an engine going while the awaiter's turn is still queued (a store's read finishing on its
// thread at shutdown) drops the awaiter, and nothing was lost.
TEST_F(TaskTest, AFaultWhoseQueuedAwaiterIsDroppedIsNotLogged) {
  // Declared outside the block so that the awaiter's own task outlives the source.
  Task<std::string> outcome;
  {
    TaskCompletionSource<int> source;
    outcome = Outcome(source.GetTask());
    source.SetException(std::make_exception_ptr(std::runtime_error("fault of a dropped awaiter")));
  }
  // No Tick has run since the fault was set, so the awaiter is still queued. Clearing the queue
  // drops it before it can see the fault, and the await alone must count as observing.
  Engine().GetDispatcher().Clear();
  EXPECT_EQ(TakeAllLogs(LogType::Exception), 0);
}

TEST_F(TaskTest, AForgottenTaskLogsItsFaultAsSoonAsItFaults) {
  TaskCompletionSource<int> source;
  source.GetTask().Forget();
  // The source still holds the task here, so the log comes from Forget and not from the last
  // handle going.
  source.SetException(std::make_exception_ptr(std::runtime_error("forgotten fault")));
  ExpectLog(LogType::Exception, "forgotten fault");
}

// The source is a handle too: the fault goes unobserved once the worker drops it.
TEST_F(TaskTest, AFaultOnAWorkerWithNoHandleLeftIsLoggedOnTheMainThread) {
  TaskCompletionSource<int> source;
  { Task<int> dropped = source.GetTask(); }
  // The source is moved into the thread's function, so the main thread keeps no handle and the
  // last one goes on the worker.
  std::thread([source = std::move(source)]() mutable {
    source.SetException(std::make_exception_ptr(std::runtime_error("worker fault")));
  }).join();
  Tick();
  // Looked at before ExpectLog, which takes the entry out of the captured logs.
  std::vector<Tavrin::Testing::CapturedLog> logs = Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].thread, std::this_thread::get_id());
  ExpectLog(LogType::Exception, "worker fault");
}

TEST_F(TaskTest, WhenAllGivesResultsInListOrderOrTheFirstFailureInListOrder) {
  TaskCompletionSource<int> a, b, c;
  Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), c.GetTask()});
  // Completed as c, a, b, while the results are expected as 1, 2, 3: each value keeps the place of
  // its task in the list.
  c.SetResult(3);
  a.SetResult(1);
  Tick();
  EXPECT_FALSE(all.IsCompleted());
  b.SetResult(2);
  ASSERT_TRUE(TickUntil([&] { return all.IsCompleted(); }, 3));
  EXPECT_THAT(all.Result(), ElementsAre(1, 2, 3));

  TaskCompletionSource<int> canceled, first, second;
  // The cancellation is first both in time and in the list, and "second" fails before "first". The
  // expected "first" shows that a fault counts before a cancellation, and that among faults the
  // list order decides, not the time.
  canceled.SetCanceled();
  second.SetException(std::make_exception_ptr(std::runtime_error("second")));
  first.SetException(std::make_exception_ptr(std::runtime_error("first")));
  Task<std::vector<int>> failed =
      WhenAll(std::vector<Task<int>>{canceled.GetTask(), first.GetTask(), second.GetTask()});
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_EQ(FaultMessage(failed), "first");

  TaskCompletionSource<> done, stopped;
  done.SetResult();
  stopped.SetCanceled();
  // Without a fault, one canceled task is enough to cancel the whole.
  EXPECT_TRUE(WhenAll(std::vector<Task<>>{done.GetTask(), stopped.GetTask()}).IsCanceled());
  // An empty list has nothing to wait for and is complete at once.
  EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
}

TEST_F(TaskTest, YieldGoesOnInTheNextFrame) {
  std::vector<int> frames;
  auto body = [&]() -> Task<> {
    frames.push_back(Time::FrameCount());
    co_await Dispatcher::Yield();
    frames.push_back(Time::FrameCount());
    co_await Dispatcher::Yield();
    frames.push_back(Time::FrameCount());
  };
  // The call itself records frame 0. Each Yield then puts the next step one frame later, which
  // gives 1 and 2 during the ticks.
  Task<> task = body();
  Tick(3, 1.0f / 30.0f);
  EXPECT_THAT(frames, ElementsAre(0, 1, 2));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, AWaitOnTheMainThreadRunsDispatchedWorkMeanwhile) {
  auto body = []() -> Task<int> {
    co_await Dispatcher::Yield();
    co_await Dispatcher::Yield();
    co_return 4;
  };
  Task<int> task = body();
  // No Tick is called here: the wait itself has to run the dispatcher, twice, for both yields to
  // go on.
  EXPECT_TRUE(task.Wait(5s)) << "a spinning wait would never see the task finish";
  EXPECT_EQ(task.Result(), 4);

  // Nothing completes this source, so the wait runs out its time and answers false instead of
  // throwing.
  TaskCompletionSource<int> never;
  EXPECT_FALSE(never.GetTask().Wait(20ms));
}

TEST_F(TaskTest, AWaitOnAWorkerBlocksUntilTheMainThreadCompletesTheTask) {
  TaskCompletionSource<int> source;
  Task<int> task = source.GetTask();
  bool completed = false;
  // The flag is a plain bool: the worker writes it and the main thread reads it after join, which
  // puts the two in order. The test holds whether the wait begins before or after the Tick
  // completes the task.
  std::thread waiter([&] { completed = task.Wait(5s); });
  Dispatcher::BeginInvoke([&] { source.SetResult(1); });
  Tick();
  waiter.join();
  EXPECT_TRUE(completed);
}

TEST_F(TaskTest, AFrameStillWaitingWhenTheEngineStopsIsDestroyedAndItsTaskCanceled) {
  struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
  };
  bool destroyed = false;
  bool resumed = false;
  auto body = [&]() -> Task<> {
    // Lives in the coroutine frame, so its destructor shows that the frame was destroyed, even
    // though the body never runs on.
    Guard guard{&destroyed};
    co_await Dispatcher::Yield();
    resumed = true;
  };
  Task<> task = body();
  // No Tick has run since the Yield, so the engine stops with the body's next step still queued.
  RestartEngine();
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(resumed);
  // The handle outlives both the frame and the engine that ran it, and still answers with a final
  // status.
  EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
