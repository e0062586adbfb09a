#pragma once
// The producer's side of a task whose completion comes from outside a coroutine: a callback, a worker thread, a
// lock handing over its slot. Any thread may complete it; copies share the one task. A source counts as a handle
// of its task, so a fault it sets is reported as unobserved only once the source and every task handle are gone.

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Task.h"

namespace VornEngine {

template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : m_task(std::make_shared<TaskState<T>>()) {}

  Task<T> GetTask() const { return m_task; }

  // ---- Completing once ----
  // The Try forms report false when the task had completed already; the others throw InvalidOperationException.
  // A result is passed for a task with one and nothing for a task of void.
  template <class... A>
  bool TrySetResult(A&&... value) {
    return m_task.m_state->TrySetResult(std::forward<A>(value)...);
  }
  bool TrySetException(std::exception_ptr exception) {
    if (!exception) throw ArgumentNullException("A fault needs an exception.", "exception");
    return m_task.m_state->TrySetException(std::move(exception));
  }
  bool TrySetCanceled() { return m_task.m_state->TrySetCanceled(); }

  template <class... A>
  void SetResult(A&&... value) {
    Require(TrySetResult(std::forward<A>(value)...));
  }
  void SetException(std::exception_ptr exception) { Require(TrySetException(std::move(exception))); }
  void SetCanceled() { Require(TrySetCanceled()); }

 private:
  static void Require(bool completed) {
    if (!completed) throw InvalidOperationException("The task has already completed.");
  }

  Task<T> m_task;
};

}  // namespace VornEngine
