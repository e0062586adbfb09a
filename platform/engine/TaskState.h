#pragma once
// The shared state behind a task: its status, its result or exception, and the coroutines waiting on it.
// Any thread may complete it; the waiting coroutines always resume on the main thread, in a later dispatcher phase,
// never inside the call that completed the task.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  // ---- Status ----
  TaskStatus Status() const noexcept { return m_status.load(); }
  bool IsCompleted() const noexcept { return Status() != TaskStatus::Running; }
  // The fault of a faulted task, else null. Reading it counts as observing the fault.
  std::exception_ptr Exception();
  // Rethrows the fault, or the cancellation as OperationCanceledException; nothing while running or after success.
  void ThrowIfFailed();

  // ---- Waiting ----
  // Resumes the coroutine on the main thread once the task completes. False when it already has: the caller then
  // goes on at once instead of suspending.
  bool AddContinuation(std::coroutine_handle<> coroutine);
  // Blocks until the task completes or the timeout passes; true when it completed. On the main thread it runs the
  // dispatcher's queue meanwhile, so work that needs the main thread to finish the task still gets to run.
  bool Wait(std::chrono::milliseconds timeout);

  // ---- Handles and unobserved faults ----
  // A fault nobody observed is logged as an exception when the last task handle goes, or once the task faults with
  // no handle left, or at once after Forget().
  void AddHandle() noexcept { m_handles.fetch_add(1); }
  void ReleaseHandle() noexcept;
  void Forget() noexcept;
  void MarkObserved() noexcept { m_observed.store(true); }

 protected:
  // Completes the task once: `store` writes the result under the lock. False when it had completed already.
  template <class Store>
  bool Complete(TaskStatus status, std::exception_ptr exception, Store&& store) {
    std::vector<std::coroutine_handle<>> continuations;
    {
      std::lock_guard lock(m_mutex);
      if (IsCompleted()) return false;
      store();
      m_exception = std::move(exception);
      continuations.swap(m_continuations);
      m_status.store(status);
    }
    AfterCompletion(continuations);
    return true;
  }

 private:
  void AfterCompletion(const std::vector<std::coroutine_handle<>>& continuations);
  bool FaultUnobserved() const noexcept;
  void ReportUnobservedFault() noexcept;

  std::mutex m_mutex;
  std::condition_variable m_completed;
  std::atomic<TaskStatus> m_status{TaskStatus::Running};
  std::exception_ptr m_exception;
  std::vector<std::coroutine_handle<>> m_continuations;
  std::atomic<int> m_handles{0};
  std::atomic<bool> m_observed{false};
  std::atomic<bool> m_forgotten{false};
  std::atomic<bool> m_reported{false};
};

template <class T>
class TaskState : public TaskStateBase {
  static_assert(!std::is_reference_v<T>, "A task carries a value, not a reference.");
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  // ---- Completing ----
  // With no argument for a task of void, with the value otherwise.
  template <class... A>
  bool TrySetResult(A&&... value) {
    return Complete(TaskStatus::Succeeded, nullptr, [&] { m_value.emplace(std::forward<A>(value)...); });
  }
  bool TrySetException(std::exception_ptr exception) {
    return Complete(TaskStatus::Faulted, std::move(exception), [] {});
  }
  // The reason is the OperationCanceledException that ended the task, when there was one.
  bool TrySetCanceled(std::exception_ptr reason = nullptr) {
    return Complete(TaskStatus::Canceled, std::move(reason), [] {});
  }

  // ---- Reading ----
  // The result of a completed task, or its failure rethrown; InvalidOperationException while it runs. A copyable result is copied, so every handle reads
  // it; a move-only one (a lock's releaser) is moved out, as it can have only one taker.
  T GetResult() {
    if (!IsCompleted()) throw InvalidOperationException("The task has not completed yet.");
    ThrowIfFailed();
    if constexpr (std::is_void_v<T>) {
      return;
    } else if constexpr (std::is_copy_constructible_v<T>) {
      return *m_value;
    } else {
      return std::move(*m_value);
    }
  }

 private:
  std::optional<Stored> m_value;
};

}  // namespace VornEngine
