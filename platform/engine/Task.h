#pragma once
// Task<T>: the result of an asynchronous operation, and the coroutine type that produces one.
//
// A task coroutine starts at once and runs synchronously up to its first suspension. Whoever awaits an incomplete
// task goes on on the main thread in a later dispatcher phase, never inside the call that completed it; awaiting a
// completed task goes on at once. The body's exception travels to whoever awaits: an OperationCanceledException
// ends the task cancelled, any other exception faulted. A plain function that throws before it returns a task
// throws at the call; only a coroutine body's exception becomes a faulted task. A fault nobody observes (by
// awaiting, Result() or Exception()) is logged as an exception when the last handle goes. As with routines, a
// lambda's captures are not part of the frame, so a task lambda must outlive its task.

#include <chrono>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/TaskState.h"

namespace VornEngine {

template <class T>
class TaskPromise;

template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = TaskPromise<T>;

  // Resumes the awaiting coroutine with the result, or with the failure rethrown.
  class Awaiter {
   public:
    explicit Awaiter(std::shared_ptr<TaskState<T>> state) : m_state(std::move(state)) {}
    bool await_ready() const noexcept { return m_state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> coroutine) { return m_state->AddContinuation(coroutine); }
    T await_resume() { return m_state->GetResult(); }

   private:
    std::shared_ptr<TaskState<T>> m_state;
  };

  // Resumes once the task has completed, without taking its result or rethrowing its failure.
  class CompletionAwaiter {
   public:
    explicit CompletionAwaiter(std::shared_ptr<TaskState<T>> state) : m_state(std::move(state)) {}
    bool await_ready() const noexcept { return m_state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> coroutine) { return m_state->AddContinuation(coroutine); }
    void await_resume() const noexcept {}

   private:
    std::shared_ptr<TaskState<T>> m_state;
  };

  // ---- Construction ----
  // An empty task stands for no operation: everything but IsValid() throws InvalidOperationException on it.
  Task() = default;
  explicit Task(std::shared_ptr<TaskState<T>> state) : m_state(std::move(state)) {
    if (m_state) m_state->AddHandle();
  }
  Task(const Task& other) : Task(other.m_state) {}
  Task(Task&& other) noexcept : m_state(std::move(other.m_state)) {}
  Task& operator=(Task other) noexcept {
    std::swap(m_state, other.m_state);
    return *this;
  }
  ~Task() {
    if (m_state) m_state->ReleaseHandle();
  }

  // ---- Completed tasks ----
  // The handle exists before the task completes, so a fault made this way is not taken for one nobody holds.
  template <class U = T>
    requires(!std::is_void_v<U>)
  static Task FromResult(std::type_identity_t<U> value) {
    Task task(std::make_shared<TaskState<T>>());
    task.m_state->TrySetResult(std::move(value));
    return task;
  }
  static Task CompletedTask()
    requires(std::is_void_v<T>)
  {
    Task task(std::make_shared<TaskState<T>>());
    task.m_state->TrySetResult();
    return task;
  }
  static Task FromException(std::exception_ptr exception) {
    if (!exception) throw ArgumentNullException("A faulted task needs an exception.", "exception");
    Task task(std::make_shared<TaskState<T>>());
    task.m_state->TrySetException(std::move(exception));
    return task;
  }
  static Task Canceled() {
    Task task(std::make_shared<TaskState<T>>());
    task.m_state->TrySetCanceled();
    return task;
  }

  // ---- Status ----
  bool IsValid() const noexcept { return m_state != nullptr; }
  TaskStatus Status() const { return State().Status(); }
  bool IsCompleted() const { return State().IsCompleted(); }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  // The fault of a faulted task, else null; reading it observes the fault.
  std::exception_ptr Exception() const { return State().Exception(); }
  // Rethrows the fault, or the cancellation as OperationCanceledException; nothing while running or after success.
  void ThrowIfFailed() const { State().ThrowIfFailed(); }

  // ---- Result ----
  // The result, or the failure rethrown; InvalidOperationException while running. A move-only result is moved out.
  T Result() const { return State().GetResult(); }
  // Blocks for at most the timeout; true when the task completed. On the main thread it runs dispatched work
  // meanwhile, so a task that needs the main thread to finish can still finish.
  bool Wait(std::chrono::milliseconds timeout) const { return State().Wait(timeout); }
  // Gives up this handle and any interest in the outcome: a fault is logged as an exception as soon as there is one.
  void Forget() {
    State().Forget();
    *this = Task();
  }

  // ---- Awaiting ----
  Awaiter operator co_await() const { return Awaiter(Shared()); }
  CompletionAwaiter WhenCompleted() const { return CompletionAwaiter(Shared()); }

 private:
  template <class U>
  friend class TaskCompletionSource;

  TaskState<T>& State() const { return *Shared(); }
  const std::shared_ptr<TaskState<T>>& Shared() const {
    if (!m_state) throw InvalidOperationException("The task is empty.");
    return m_state;
  }

  std::shared_ptr<TaskState<T>> m_state;
};

namespace Detail {

// return_value for a task with a result, return_void for one without.
template <class T>
class TaskReturn {
 public:
  void return_value(T value) { m_value.emplace(std::move(value)); }

 protected:
  std::optional<T> m_value;
};

template <>
class TaskReturn<void> {
 public:
  void return_void() noexcept {}
};

}  // namespace Detail

template <class T>
class TaskPromise : public Detail::TaskReturn<T> {
 public:
  TaskPromise() : m_state(std::make_shared<TaskState<T>>()) {}
  // A frame destroyed before its body ended (its resumption was dropped at shutdown) will never complete its task,
  // so the task ends cancelled instead of leaving its waiters hanging.
  ~TaskPromise() {
    if (!m_published) m_state->TrySetCanceled();
  }
  TaskPromise(const TaskPromise&) = delete;
  TaskPromise& operator=(const TaskPromise&) = delete;

  Task<T> get_return_object() { return Task<T>(m_state); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  // The task completes after the body's locals are destroyed, as a releaser must free its lock before the next
  // holder hears that this one is done.
  auto final_suspend() noexcept {
    struct PublishThenEnd {
      TaskPromise& promise;
      bool await_ready() noexcept {
        promise.Publish();
        return true;
      }
      void await_suspend(std::coroutine_handle<>) noexcept {}
      void await_resume() noexcept {}
    };
    return PublishThenEnd{*this};
  }
  void unhandled_exception() noexcept { m_exception = std::current_exception(); }

 private:
  void Publish() noexcept {
    m_published = true;
    try {
      if (m_exception) {
        try {
          std::rethrow_exception(m_exception);
        } catch (const OperationCanceledException&) {
          m_state->TrySetCanceled(m_exception);
        } catch (...) {
          m_state->TrySetException(m_exception);
        }
      } else if constexpr (std::is_void_v<T>) {
        m_state->TrySetResult();
      } else {
        m_state->TrySetResult(std::move(*this->m_value));
      }
    } catch (...) {
      m_state->TrySetException(std::current_exception());
    }
  }

  std::shared_ptr<TaskState<T>> m_state;
  std::exception_ptr m_exception;
  bool m_published = false;
};

// ---- Combinators ----

template <class T>
using WhenAllResult = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;

// Completes once every task has: faulted with the first fault in list order when any faulted, else cancelled when
// any was, else with the results in list order. Every inner fault counts as observed.
template <class T>
Task<WhenAllResult<T>> WhenAll(std::vector<Task<T>> tasks) {
  for (const Task<T>& task : tasks) co_await task.WhenCompleted();
  std::exception_ptr firstFault;
  bool canceled = false;
  for (const Task<T>& task : tasks) {
    if (std::exception_ptr fault = task.Exception(); fault && !firstFault) firstFault = fault;
    canceled = canceled || task.IsCanceled();
  }
  if (firstFault) std::rethrow_exception(firstFault);
  if (canceled) throw OperationCanceledException("A task was canceled.");
  if constexpr (std::is_void_v<T>) {
    co_return;
  } else {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) results.push_back(task.Result());
    co_return results;
  }
}

}  // namespace VornEngine
