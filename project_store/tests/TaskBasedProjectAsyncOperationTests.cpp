/*
 * Checks the handle that lets callers poll, or yield from a routine, on an engine task. A task's
 * end is first turned into an Error by TaskToError; the handle then offers that error, the
 * completion flag and up to two results. The tests finish tasks by hand through a
 * TaskCompletionSource, so they can look at the handle both before and after the task ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/TaskCompletionSource.h"
#include "project_store/IPlayerPrefsStorage.h"
#include "project_store/IProject.h"
#include "project_store/StorageException.h"
#include "project_store/TaskBasedProjectAsyncOperation.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"
#include "testing/RecordingBehaviour.h"

namespace Arbelt::QvSL {
namespace {

using VornEngine::Task;
using VornEngine::TaskCompletionSource;

using OperationHandleTest = Tavrin::Testing::EngineTest;

// A failed task must not look like a success: an exception that carries Error::OK, or no code at
// all, is reported with code 1. A cancelled task, in contrast, gives code 0 and an empty text, the
// same as a completed one.
TEST_F(OperationHandleTest, FinishedTasksBecomeErrors) {
  struct Case {
    Task<> task;
    int code;
    std::string text;
  };
  const auto fail = [](auto exception) { return Task<>::FromException(std::make_exception_ptr(exception)); };
  const Case cases[] = {
      {Task<>::CompletedTask(), 0, ""},
      {Task<>::Canceled(), 0, ""},
      {fail(StorageException(Error::E_AlreadyExist, "taken")), 3, "taken"},
      {fail(StorageException(Error::OK, "no code")), 1, "no code"},
      {fail(StorageException("plain")), 1, "plain"},
      {fail(std::runtime_error("disk full")), 1, "disk full"},
  };
  for (const Case& c : cases) {
    const Error error = TaskBasedProjectAsyncOperation<>::TaskToError(c.task);
    EXPECT_EQ(error.ErrorCode, c.code) << c.text;
    EXPECT_EQ(error.ErrorText, c.text);
    EXPECT_EQ(error.HasError(), c.code != 0);
  }
}

TEST_F(OperationHandleTest, ARoutineWaitsOnTheHandleUntilItsTaskEnds) {
  TaskCompletionSource<std::string> source;
  auto handle = std::make_shared<TaskBasedProjectAsyncOperation<std::string>>(source.GetTask());
  bool resumed = false;
  auto* host = VornEngine::SceneObject::Create("Host")->AddComponent<Tavrin::Testing::RecordingBehaviour>();
  // The handle and the flag are passed as parameters, not captured. Coroutine parameters live in
  // the routine's frame, while captures would live in this temporary lambda, which is gone before
  // the routine resumes.
  host->StartRoutine([](std::shared_ptr<TaskBasedProjectAsyncOperation<std::string>> wait, bool& done) -> VornEngine::Routine {
    co_yield wait;
    done = true;
  }(handle, resumed));
  Tick(2, 1.0f / 30.0f);
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(handle->KeepWaiting());
  source.SetResult("done");
  Tick(2, 1.0f / 30.0f);
  EXPECT_TRUE(resumed);
  EXPECT_FALSE(handle->HasError());
  EXPECT_EQ(handle->Result(), "done");
  EXPECT_THROW(handle->SetIsCompleted(true), VornEngine::NotSupportedException);
}

TEST_F(OperationHandleTest, ResultsComeFromTheTaskElseTheFunctionOnEveryPollElseTheFixedOne) {
  TaskCompletionSource<> source;
  int calls = 0;
  TaskBasedProjectAsyncOperation<int> computed(source.GetTask(), std::function<int()>([&] { return ++calls; }));
  TaskBasedProjectAsyncOperation<int> fixed(source.GetTask(), 7);
  EXPECT_FALSE(computed.IsCompleted());
  EXPECT_EQ(calls, 0);
  source.SetResult();
  EXPECT_TRUE(computed.IsCompleted());
  EXPECT_TRUE(computed.IsCompleted());
  // The function runs once per poll, so two polls count to 2; reading Result does not call it
  // again.
  EXPECT_EQ(computed.Result(), 2);
  EXPECT_TRUE(fixed.IsCompleted());
  EXPECT_EQ(fixed.Result(), 7);

  TaskBasedProjectAsyncOperation<int, std::string> pair(Task<std::pair<int, std::string>>::FromResult({4, "four"}));
  EXPECT_TRUE(pair.IsCompleted());
  EXPECT_EQ(pair.Result(), 4);
  EXPECT_EQ(pair.Result2(), "four");

  TaskBasedProjectAsyncOperation<int> failed(
      Task<int>::FromException(std::make_exception_ptr(StorageException(Error::E_NotFound, "missing"))));
  EXPECT_TRUE(failed.IsCompleted());
  EXPECT_EQ(failed.Error().ErrorCode, Error::E_NotFound);
  // After a failure the result stays at the type's default, here 0, so callers have to look at the
  // error first.
  EXPECT_EQ(failed.Result(), 0);

  // The callbacks take the same Error and results as the handle.
  Error seen(Error::E_Failed);
  ProjectEventHandler<int, std::string> callback = [&](const Error& error, const int&, const std::string&) { seen = error; };
  callback(pair.Error(), pair.Result(), pair.Result2());
  EXPECT_FALSE(seen.HasError());
}

}  // namespace
}  // namespace Arbelt::QvSL
