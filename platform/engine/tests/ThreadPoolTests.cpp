// The thread pool: work runs off the main thread, results and failures come back to the main thread, and shutting
// down cancels what had not started.

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/ThreadPool.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using namespace std::chrono_literals;
using ThreadPoolTest = Tavrin::Testing::EngineTest;

TEST_F(ThreadPoolTest, TheEnginesPoolHasAtLeastTwoWorkers) { EXPECT_GE(Engine().Pool().WorkerCount(), 2); }

TEST_F(ThreadPoolTest, WorkRunsOnAWorkerAndItsAwaiterGoesOnOnTheMainThread) {
  // Both ids are written inside the closures and compared with the id of the thread running the
  // test, which stands for the main thread.
  std::thread::id workedOn;
  std::thread::id resumedOn;
  // The coroutine uses its captures through the closure object, so body has to outlive the task it
  // returns.
  auto body = [&]() -> Task<int> {
    int value = co_await ThreadPool::RunOnPool([&] {
      workedOn = std::this_thread::get_id();
      return 6 * 7;
    });
    resumedOn = std::this_thread::get_id();
    co_return value;
  };
  Task<int> task = body();
  // The coroutine may still be suspended here, and it has to resume on this same thread, so Wait
  // must run main-thread continuations while it waits.
  ASSERT_TRUE(task.Wait(5s)) << "frames take no real time, so the wait is in real time";
  EXPECT_EQ(task.Result(), 42);
  EXPECT_NE(workedOn, std::this_thread::get_id());
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(ThreadPoolTest, TheWorksExceptionFaultsItsTaskAndACancellationCancelsIt) {
  Task<int> faulted = Engine().Pool().Run([]() -> int { throw ArgumentException("bad input"); });
  Task<> canceled = Engine().Pool().Run([] { throw OperationCanceledException("gave up"); });
  // Wait reports that a task ended, not that it succeeded: it is true for the faulted and the
  // canceled task alike.
  ASSERT_TRUE(faulted.Wait(5s));
  ASSERT_TRUE(canceled.Wait(5s));
  EXPECT_THROW(faulted.Result(), ArgumentException);
  EXPECT_TRUE(canceled.IsCanceled());
}

TEST_F(ThreadPoolTest, AQueuedItemsExceptionIsLoggedAndThePoolGoesOn) {
  ThreadPool pool(1);  // one worker runs the items in queue order, so the log precedes the second item
  std::promise<void> ranAfter;
  // A queued item has no task to carry its exception, so the log is the only place this test can
  // find it.
  pool.QueueWorkItem([] { throw std::runtime_error("work item failed"); });
  pool.QueueWorkItem([&] { ranAfter.set_value(); });
  ASSERT_EQ(ranAfter.get_future().wait_for(5s), std::future_status::ready);
  ExpectLog(LogType::Exception, "work item failed");
}

TEST_F(ThreadPoolTest, ShutdownCancelsWhatHadNotStartedAndJoinsWhatRuns) {
  ThreadPool pool(1);
  std::promise<void> started;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  Task<int> running = pool.Run([&] {
    started.set_value();
    released.wait();
    return 1;
  });
  std::atomic<bool> queuedRan{false};
  Task<int> queued = pool.Run([&] {
    queuedRan = true;
    return 2;
  });
  // Without this wait Shutdown could come before the worker took the first item, and would then
  // cancel that one too.
  started.get_future().wait();

  // Shutdown blocks until the running item ends, and that item waits for release, so calling it on
  // this thread would deadlock.
  std::thread stopper([&] { pool.Shutdown(); });
  ASSERT_TRUE(queued.Wait(5s));
  EXPECT_TRUE(queued.IsCanceled());
  EXPECT_FALSE(running.IsCompleted()) << "running work is not abandoned";
  // Release comes before the join: the other way round, the join would wait for a Shutdown that
  // cannot finish.
  release.set_value();
  stopper.join();
  EXPECT_EQ(running.Result(), 1);
  EXPECT_FALSE(queuedRan);
  EXPECT_THROW(pool.QueueWorkItem([] {}), InvalidOperationException);
  EXPECT_THROW((void)pool.Run([] { return 3; }), InvalidOperationException);
}

TEST_F(ThreadPoolTest, APoolNeedsAWorker) { EXPECT_THROW(ThreadPool(0), ArgumentOutOfRangeException); }

}  // namespace
