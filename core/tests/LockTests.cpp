#include "core/Lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "core/WaitForTask.h"
#include "core/YieldLock.h"
#include "testing/EngineTest.h"

namespace {

using namespace Arbelt::QvCommon;

class LockTests : public Tavrin::Testing::EngineTest {};

TEST_F(LockTests, OneHolderAtATimeAcrossThreadsAndOneRelease) {
  constexpr std::chrono::seconds kPatience{60};
  Lock lock;
  std::atomic<int> inside{0};
  std::atomic<int> maxInside{0};
  std::atomic<int> released{0};
  std::atomic<int> finished{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < 4; ++i) {
    workers.emplace_back([&] {
      for (int k = 0; k < 50; ++k) {
        auto task = lock.Wait([&] { maxInside = std::max(maxInside.load(), ++inside); }, [&] {
          --inside;
          ++released;
        });
        ASSERT_TRUE(task.Wait(kPatience));
        LockReleaser releaser = task.Result();
        releaser.Dispose();
        releaser.Dispose();  // the second disposal does nothing
        LockReleaser moved = std::move(releaser);
        moved.Dispose();
      }
      ++finished;
    });
  }
  // Waits that end with the callbacks resume on the main thread, so it keeps running frames meanwhile: for as long
  // as the workers may wait, not for a number of frames, which a busy machine runs through before they are done.
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (finished != 4 && std::chrono::steady_clock::now() < end) Tick();
  EXPECT_EQ(finished.load(), 4);
  for (std::thread& t : workers) t.join();
  EXPECT_EQ(maxInside.load(), 1);
  EXPECT_EQ(released.load(), 200);
  EXPECT_FALSE(lock.IsLocked());
}

TEST_F(LockTests, YieldLockWaitsForTheSlotAndWaitForTaskRethrows) {
  Lock lock;
  auto first = lock.Wait();
  LockReleaser holder = first.Result();
  YieldLock wait(lock.Wait());
  EXPECT_TRUE(wait.KeepWaiting());
  holder.Dispose();
  Tick();
  EXPECT_FALSE(wait.KeepWaiting());
  EXPECT_TRUE(wait.HoldsLock());
  wait.Dispose();
  EXPECT_FALSE(lock.IsLocked());

  WaitForTask<> failed(VornEngine::Task<>::FromException(std::make_exception_ptr(VornEngine::IOException("disk"))));
  EXPECT_THROW(failed.KeepWaiting(), VornEngine::IOException);
  WaitForTask<> done(VornEngine::Task<>::CompletedTask());
  EXPECT_FALSE(done.KeepWaiting());
}

}  // namespace
