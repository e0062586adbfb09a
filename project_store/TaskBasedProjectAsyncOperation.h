#pragma once
// A handle over a task of the task form. IsCompleted is false while the task runs; once it has ended, every poll
// sets Error from the task (TaskToError) and the results: the task's own when it yields them and succeeded, else the
// result functions' values (called on each poll), else the fixed results. Setting IsCompleted is not supported.
// Handles are held by std::shared_ptr and not copied.

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Task.h"
#include "project_store/ProjectAsyncOperation.h"

namespace Arbelt::QvSL {

template <class T1 = void, class T2 = void>
class TaskBasedProjectAsyncOperation;

// The polling and the refused setter, shared by the three forms.
template <class Base>
class TaskPolledOperation : public Base {
 public:
  TaskPolledOperation(const TaskPolledOperation&) = delete;
  TaskPolledOperation& operator=(const TaskPolledOperation&) = delete;

  bool IsCompleted() override { return m_poll(); }
  void SetIsCompleted(bool) override {
    throw VornEngine::NotSupportedException("The completion of a task-based operation follows its task.");
  }

 protected:
  // `finish` sets the results once the task has ended.
  template <class R>
  TaskPolledOperation(VornEngine::Task<R> task,
                      std::type_identity_t<std::function<void(const VornEngine::Task<R>&)>> finish)
      : m_poll([this, task = std::move(task), finish = std::move(finish)] {
          if (!task.IsCompleted()) return false;
          this->SetError(TaskToErrorOf(task));
          finish(task);
          return true;
        }) {}

  template <class R>
  static QvSL::Error TaskToErrorOf(const VornEngine::Task<R>& task);

 private:
  std::function<bool()> m_poll;
};

template <>
class TaskBasedProjectAsyncOperation<void, void> : public TaskPolledOperation<ProjectAsyncOperation<>> {
 public:
  explicit TaskBasedProjectAsyncOperation(VornEngine::Task<> task)
      : TaskPolledOperation(std::move(task), [](const VornEngine::Task<>&) {}) {}

  // A task that succeeded or was cancelled gives NoError: a cancelled operation counts as a success for callers of
  // the callback form, which have no other way to learn of it. A StorageException gives its code (1 for 0) and
  // message; any other failure code 1 and its message.
  template <class R>
  static QvSL::Error TaskToError(const VornEngine::Task<R>& task) {
    return task.IsFaulted() ? FailureToError(task.Exception()) : QvSL::Error::NoError();
  }
  static QvSL::Error FailureToError(const std::exception_ptr& failure);
};

template <class Base>
template <class R>
QvSL::Error TaskPolledOperation<Base>::TaskToErrorOf(const VornEngine::Task<R>& task) {
  return TaskBasedProjectAsyncOperation<>::TaskToError(task);
}

template <class T>
class TaskBasedProjectAsyncOperation<T, void> : public TaskPolledOperation<ProjectAsyncOperation<T>> {
  using Polled = TaskPolledOperation<ProjectAsyncOperation<T>>;

 public:
  explicit TaskBasedProjectAsyncOperation(VornEngine::Task<T> task)
      : Polled(std::move(task), [this](const VornEngine::Task<T>& done) {
          if (done.IsCompletedSuccessfully()) this->SetResult(done.Result());
        }) {}
  template <class R>
  TaskBasedProjectAsyncOperation(VornEngine::Task<R> task, T result)
      : Polled(std::move(task), [this, result = std::move(result)](const VornEngine::Task<R>&) { this->SetResult(result); }) {}
  template <class R>
  TaskBasedProjectAsyncOperation(VornEngine::Task<R> task, std::function<T()> getResult)
      : Polled(std::move(task), [this, getResult = std::move(getResult)](const VornEngine::Task<R>&) {
          this->SetResult(getResult());
        }) {}
};

template <class T1, class T2>
class TaskBasedProjectAsyncOperation : public TaskPolledOperation<ProjectAsyncOperation<T1, T2>> {
  using Polled = TaskPolledOperation<ProjectAsyncOperation<T1, T2>>;

 public:
  explicit TaskBasedProjectAsyncOperation(VornEngine::Task<std::pair<T1, T2>> task)
      : Polled(std::move(task), [this](const VornEngine::Task<std::pair<T1, T2>>& done) {
          if (!done.IsCompletedSuccessfully()) return;
          std::pair<T1, T2> results = done.Result();
          this->SetResult(std::move(results.first));
          this->SetResult2(std::move(results.second));
        }) {}
  template <class R>
  TaskBasedProjectAsyncOperation(VornEngine::Task<R> task, T1 result1, T2 result2)
      : Polled(std::move(task), [this, result1 = std::move(result1), result2 = std::move(result2)](
                                    const VornEngine::Task<R>&) {
          this->SetResult(result1);
          this->SetResult2(result2);
        }) {}
  template <class R>
  TaskBasedProjectAsyncOperation(VornEngine::Task<R> task, std::function<T1()> getResult1,
                                 std::function<T2()> getResult2)
      : Polled(std::move(task), [this, getResult1 = std::move(getResult1), getResult2 = std::move(getResult2)](
                                    const VornEngine::Task<R>&) {
          this->SetResult(getResult1());
          this->SetResult2(getResult2());
        }) {}
};

}  // namespace Arbelt::QvSL
