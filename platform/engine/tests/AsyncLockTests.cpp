// The one-slot asynchronous lock: taking it, queueing in order, cancellation, releasing exactly once, callbacks,
// the routine wait form and holders on several threads.

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/AsyncLock.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/TaskCompletionSource.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using Releaser = AsyncLock::Releaser;
using AsyncLockTest = Tavrin::Testing::EngineTest;

// Takes the lock, notes it, holds it until `done` completes, then notes the release.
Task<> Hold(AsyncLock& lock, std::string name, Task<> done, std::vector<std::string>& journal) {
  // The releaser lives in the coroutine's frame and frees the slot when the body ends, so " out"
  // is noted while the lock is still held. The name is taken by value because the coroutine
  // outlives the call; the lock and the journal are references and must outlive it.
  Releaser releaser = co_await lock.LockAsync();
  journal.push_back(name + " in");
  co_await done;
  journal.push_back(name + " out");
}

TEST_F(AsyncLockTest, AFreeSlotIsTakenAtOnceAndWaitersGetItInTheOrderTheyAsked) {
  AsyncLock lock;
  std::vector<std::string> journal;
  TaskCompletionSource<> doneA, doneB, doneC;
  // Each call runs up to its first unfinished wait. The first one gets the slot without a tick and
  // stops at its own task; the other two stop in the queue.
  Task<> a = Hold(lock, "a", doneA.GetTask(), journal);
  Task<> b = Hold(lock, "b", doneB.GetTask(), journal);
  Task<> c = Hold(lock, "c", doneC.GetTask(), journal);
  EXPECT_THAT(journal, ElementsAre("a in"));
  EXPECT_TRUE(lock.IsLocked());

  // Neither c nor b is inside yet, so completing their tasks early merely means that they will not
  // pause once they get the slot.
  doneC.SetResult();
  doneB.SetResult();
  Tick(3, 1.0f / 30.0f);
  EXPECT_THAT(journal, ElementsAre("a in")) << "later waiters finishing early do not jump the queue";
  doneA.SetResult();
  ASSERT_TRUE(TickUntil([&] { return c.IsCompleted(); }));
  EXPECT_THAT(journal, ElementsAre("a in", "a out", "b in", "b out", "c in", "c out"));
  EXPECT_FALSE(lock.IsLocked());
}

TEST_F(AsyncLockTest, ACancelledWaitEndsCancelledWithoutTheSlot) {
  AsyncLock lock;
  // Reading the result at once relies on a free slot completing the request immediately.
  Releaser holder = lock.LockAsync().Result();
  CancellationTokenSource cancel;
  Task<Releaser> canceled = lock.LockAsync(cancel.Token());
  Task<Releaser> next = lock.LockAsync();
  cancel.Cancel();
  EXPECT_TRUE(canceled.IsCanceled());

  holder.Dispose();
  ASSERT_TRUE(next.IsCompletedSuccessfully()) << "the slot passes over the cancelled waiter";
  // The releaser handed out here is a temporary and frees the slot at the end of the statement,
  // which the final check for an unlocked lock depends on.
  EXPECT_TRUE(next.Result().HoldsLock());

  CancellationTokenSource already;
  // Cancelled before asking, so the request is refused even though the slot is free.
  already.Cancel();
  EXPECT_TRUE(lock.LockAsync(already.Token()).IsCanceled());
  EXPECT_FALSE(lock.IsLocked()) << "a cancelled request never took the slot";
}

TEST_F(AsyncLockTest, AReleaserFreesTheSlotExactlyOnce) {
  AsyncLock lock;
  Releaser first = lock.LockAsync().Result();
  Task<Releaser> second = lock.LockAsync();
  Task<Releaser> third = lock.LockAsync();

  // Ownership passes to the new releaser, and disposing the old one must leave the second request
  // waiting.
  Releaser moved = std::move(first);
  first.Dispose();
  EXPECT_FALSE(second.IsCompleted()) << "a moved-from releaser holds nothing";
  moved.Dispose();
  moved.Dispose();
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_FALSE(third.IsCompleted()) << "disposing twice frees the slot once";

  {
    // Takes the releaser out of the task, so the end of this block, not the task's lifetime,
    // decides when the third request gets its turn.
    Releaser held = second.Result();
  }
  EXPECT_TRUE(third.IsCompleted()) << "destroying a releaser frees the slot";
}

TEST_F(AsyncLockTest, AHolderThatThrowsStillFreesTheSlot) {
  AsyncLock lock;
  auto failing = [&]() -> Task<> {
    Releaser releaser = co_await lock.LockAsync();
    throw std::runtime_error("failed while holding");
  };
  // Nothing suspends here: the slot is free, the body throws within the call, and unwinding
  // destroys the releaser before the task is looked at.
  Task<> task = failing();
  EXPECT_TRUE(task.IsFaulted());
  (void)task.Exception();
  EXPECT_FALSE(lock.IsLocked());
}

TEST_F(AsyncLockTest, CallbacksRunWhenTheSlotIsTakenAndBeforeItIsFreed) {
  AsyncLock lock;
  std::vector<std::string> journal;
  // The released callback asks the lock itself, so the journal would show "?" if the slot were
  // freed before the callback ran.
  Task<Releaser> acquired = lock.LockAsync([&] { journal.push_back("locked"); },
                                           [&] { journal.push_back(lock.IsLocked() ? "released, still held" : "?"); });
  EXPECT_THAT(journal, ElementsAre("locked"));
  acquired.Result().Dispose();
  EXPECT_THAT(journal, ElementsAre("locked", "released, still held"));
  EXPECT_FALSE(lock.IsLocked());

  // The slot is taken by the time this callback throws. The caller gets a faulted task and no
  // releaser, so the lock has to free the slot itself.
  Task<Releaser> refused = lock.LockAsync([] { throw std::runtime_error("locked callback failed"); }, {});
  EXPECT_TRUE(refused.IsFaulted());
  (void)refused.Exception();
  EXPECT_FALSE(lock.IsLocked()) << "a failing locked callback gives the slot back";
}

TEST_F(AsyncLockTest, DestroyingTheLockCancelsItsWaiters) {
  auto lock = std::make_unique<AsyncLock>();
  Releaser holder = lock->LockAsync().Result();
  Task<Releaser> waiter = lock->LockAsync();
  lock.reset();
  EXPECT_TRUE(waiter.IsCanceled());
  // The holder outlives its lock here, and releasing afterwards must still be harmless.
  holder.Dispose();
}

TEST_F(AsyncLockTest, TheRoutineWaitKeepsWaitingUntilTheSlotIsTakenThenHoldsIt) {
  AsyncLock lock;
  Releaser holder = lock.LockAsync().Result();
  LockWait wait(lock.LockAsync());
  EXPECT_TRUE(wait.KeepWaiting());
  holder.Dispose();
  // The wait is polled, and this first poll after the release finds the acquisition complete.
  // Polling again below must neither wait nor lose the slot.
  EXPECT_FALSE(wait.KeepWaiting());
  EXPECT_TRUE(wait.HoldsLock());
  EXPECT_FALSE(wait.KeepWaiting());
  wait.Dispose();
  EXPECT_FALSE(lock.IsLocked());

  EXPECT_FALSE(LockWait().KeepWaiting()) << "made without an acquisition it never waits";
  CancellationTokenSource cancel;
  cancel.Cancel();
  LockWait canceled(lock.LockAsync(cancel.Token()));
  // Cancellation surfaces from the poll, which is how a routine waiting on it receives the
  // exception at its yield.
  EXPECT_THROW(canceled.KeepWaiting(), OperationCanceledException);
}

TEST_F(AsyncLockTest, HoldersOnSeveralThreadsNeverOverlap) {
  AsyncLock lock;
  constexpr int kThreads = 4;
  constexpr int kRounds = 200;
  std::atomic<int> inside{0};
  std::atomic<int> overlaps{0};
  // Deliberately a plain int: the lock alone orders the increments, and overlapping holders could
  // lose some of the 4 * 200 = 800.
  int counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kRounds; ++i) {
        Task<Releaser> acquired = lock.LockAsync();
        // The time limit turns a lost hand-over into a failure instead of a hang. A failed
        // assertion leaves just this thread's lambda.
        ASSERT_TRUE(acquired.Wait(10s));
        Releaser releaser = acquired.Result();
        // fetch_add returns the count before the addition, so anything but 0 means that another
        // holder was inside.
        if (inside.fetch_add(1) != 0) overlaps.fetch_add(1);
        ++counter;
        // Counted out while the slot is still held, since the releaser is destroyed at the end of
        // the round. The other order would report overlaps that never happened.
        inside.fetch_sub(1);
      }
    });
  }
  // Joining first makes the plain counter readable here without the lock.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(overlaps.load(), 0);
  EXPECT_EQ(counter, kThreads * kRounds);
  EXPECT_FALSE(lock.IsLocked());
}

}  // namespace
