/*
 * Checks the wrapper that runs each project operation inside the project's lock. Beneath it sits a
 * double that writes lock requests, grants, operations and releases into one log, so the order of
 * the entries is the main evidence. A save stays open until the test completes its source, which
 * keeps the lock taken for as long as a test needs. Frames have to be ticked between the steps,
 * since the waiting calls go on from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Lock.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/TaskCompletionSource.h"
#include "project_store/ProjectAsyncSafe.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::QvSL {
namespace {

using VornEngine::CancellationToken;
using VornEngine::Task;
using VornEngine::TaskCompletionSource;

// A service whose lock is core's Lock and whose operations write what happens into one log.
class LoggingProject : public Tavrin::Testing::ProjectAsyncDouble {
 public:
  // Fail returns a task that already holds the exception, while Throw leaves the call before any
  // task exists. The wrapper has to free the lock on both paths.
  enum class Outcome { Finish, Fail, Throw, Cancel };

  // The request is logged before the wait and the grant from the lock's callback, so "lock asked"
  // with no "locked" after it marks a call still waiting. The entry also shows whether a cancelled
  // token was handed in.
  Task<QvCommon::LockReleaser> LockAsync(Token ct) override {
    log.push_back(ct.IsCancellationRequested() ? "lock asked, cancelled" : "lock asked");
    // Refused before the real lock is touched, so neither "locked" nor "released" can follow.
    if (failLock) return NotSupported<QvCommon::LockReleaser>();
    return lock.Wait([this] { log.push_back("locked"); }, [this] { log.push_back("released"); }, ct);
  }
  // Ends when the test completes the save's source.
  Task<> SaveAsync(Items items, Objects, bool, Token ct) override {
    // The first item names the save in the log; an empty list shows as "?".
    const std::string name = items.empty() ? "?" : items[0]->Name().value_or("");
    log.push_back("save " + name + (ct.IsCancellationRequested() ? " cancelled" : ""));
    // Shared between the list, through which the test completes it, and the coroutine that waits
    // on it.
    auto source = std::make_shared<TaskCompletionSource<>>();
    saves.push_back(source);
    return Finish(source, name);
  }
  // The parameters are taken by value because the coroutine outlives the call that started it;
  // references to SaveAsync's locals would dangle after the first wait.
  Task<> Finish(std::shared_ptr<TaskCompletionSource<>> source, std::string name) {
    co_await source->GetTask();
    log.push_back("saved " + name);
  }
  Task<Items> GetAssetItemsAsync(Items folders, std::string, Token) override {
    log.push_back("list");
    if (outcome == Outcome::Throw) throw std::runtime_error("thrown");
    if (outcome == Outcome::Fail) return Task<Items>::FromException(std::make_exception_ptr(std::runtime_error("failed")));
    if (outcome == Outcome::Cancel) return Task<Items>::Canceled();
    // The input list comes back as the result, which lets a test compare the items by identity.
    return Task<Items>::FromResult(std::move(folders));
  }
  void UnloadImportItems(ItemPtr) override { log.push_back("unload import items"); }

  QvCommon::Lock lock;
  std::vector<std::string> log;
  std::vector<std::shared_ptr<TaskCompletionSource<>>> saves;
  Outcome outcome = Outcome::Finish;
  bool failLock = false;
};

class ProjectAsyncSafeTest : public Tavrin::Testing::EngineTest {
 protected:
  static ProjectItems Named(const std::string& name) { return {std::make_shared<ProjectItem>(name)}; }

  LoggingProject project;
  // Declared after the project it refers to, so it is built later and destroyed earlier.
  ProjectAsyncSafe safe{project};
};

TEST_F(ProjectAsyncSafeTest, CallsStartedInOneFrameRunOneAfterTheOtherEachInsideTheLock) {
  Task<> first = safe.SaveAsync(Named("a"), {}, true, {});
  Task<> second = safe.SaveAsync(Named("b"), {}, true, {});
  Tick();
  // The last entry is b's request with no grant after it: b has asked and waits while a is saving.
  EXPECT_EQ(project.log, (std::vector<std::string>{"lock asked", "locked", "save a", "lock asked"}));

  // The lock is held while the first save waits: events and import trees still go straight through.
  EXPECT_EQ(&safe.Events(), static_cast<IProjectEvents*>(&project));
  safe.UnloadImportItems(nullptr);
  EXPECT_EQ(project.log.back(), "unload import items");

  project.saves[0]->SetResult();
  // Several frames, since a's end, the release, the grant to b and the start of b's save follow
  // from one another.
  Tick(5, 1.0f / 30.0f);
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_FALSE(second.IsCompleted());
  EXPECT_EQ(project.log, (std::vector<std::string>{"lock asked", "locked", "save a", "lock asked",
                                                   "unload import items", "saved a", "released", "locked", "save b"}));
  project.saves[1]->SetResult();
  Tick(5, 1.0f / 30.0f);
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_FALSE(project.lock.IsLocked());
}

// Success is checked first, then the three ways of not succeeding, each with the same log.
TEST_F(ProjectAsyncSafeTest, EveryOutcomeOfTheInnerCallIsPassedOnAfterTheLockIsFreed) {
  const ProjectItems folders = Named("Assets");
  project.outcome = LoggingProject::Outcome::Finish;
  Task<ProjectItems> listed = safe.GetAssetItemsAsync(folders, "*", {});
  Tick(2, 1.0f / 30.0f);
  ASSERT_TRUE(listed.IsCompletedSuccessfully());
  EXPECT_EQ(listed.Result()[0], folders[0]);  // the same item, not a copy

  // The message is the text expected from the exception; a cancelled task is checked by its state
  // alone and has none.
  struct Case {
    LoggingProject::Outcome outcome;
    bool cancelled;
    const char* message;
  };
  const Case cases[] = {{LoggingProject::Outcome::Fail, false, "failed"},
                        {LoggingProject::Outcome::Throw, false, "thrown"},
                        {LoggingProject::Outcome::Cancel, true, ""}};
  for (const Case& c : cases) {
    project.outcome = c.outcome;
    // Emptied for each case, so the four entries expected below belong to this call only.
    project.log.clear();
    Task<ProjectItems> task = safe.GetAssetItemsAsync(folders, "*", {});
    Tick(2, 1.0f / 30.0f);
    ASSERT_TRUE(task.IsCompleted()) << c.message;
    EXPECT_FALSE(project.lock.IsLocked()) << c.message;
    // The same four entries for each outcome: the release must not depend on how the operation
    // ended.
    EXPECT_EQ(project.log, (std::vector<std::string>{"lock asked", "locked", "list", "released"})) << c.message;
    if (c.cancelled) {
      EXPECT_TRUE(task.IsCanceled());
    } else {
      try {
        task.Result();
        // Reached only when Result did not throw. Without it a swallowed failure would pass
        // unnoticed.
        ADD_FAILURE() << c.message;
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), c.message);
      }
    }
  }
}

TEST_F(ProjectAsyncSafeTest, TheCallersTokenReachesOnlyTheOperationAndAFailedLockWaitRunsNothing) {
  // Holds the lock, so the next save really has to wait for it.
  Task<> holder = safe.SaveAsync(Named("a"), {}, true, {});
  VornEngine::CancellationTokenSource cancel;
  cancel.Cancel();
  Task<> waiting = safe.SaveAsync(Named("b"), {}, true, cancel.Token());
  Tick();
  project.saves[0]->SetResult();
  Tick(5, 1.0f / 30.0f);
  // The wait was asked without the caller's token; the save got it.
  EXPECT_EQ(project.log.back(), "save b cancelled");
  // Entries 0 to 2 are the request, grant and save of a, so entry 3 is b's request. Its missing ",
  // cancelled" shows that the token was not passed to the lock.
  EXPECT_EQ(project.log[3], "lock asked");
  project.saves[1]->SetResult();
  Tick(5, 1.0f / 30.0f);
  // The double only notes the token, so the save ends normally although it was cancelled from the
  // start.
  EXPECT_TRUE(waiting.IsCompletedSuccessfully());

  project.failLock = true;
  project.log.clear();
  Task<> refused = safe.SaveAsync(Named("c"), {}, true, {});
  Tick();
  EXPECT_THROW(refused.Result(), VornEngine::NotSupportedException);
  // No save and no release: a lock that was not obtained must not be given back.
  EXPECT_EQ(project.log, (std::vector<std::string>{"lock asked"}));
}

}  // namespace
}  // namespace Arbelt::QvSL
