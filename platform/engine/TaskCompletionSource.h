#pragma once
// The producer's side of a task whose completion comes from outside a coroutine: a callback, a worker thread, a
// lock handing over its slot. Any thread may complete it; copies share the one task.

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
  TaskCompletionSource() : m_state(std::make_shared<TaskState<T>>()) {}

  Task<T> GetTask() const { return Task<T>(m_state); }

  // ---- Completing once ----
  // The Try forms report false when the task had completed already; the others throw InvalidOperationException.
  // A result is passed for a task with one and nothing for a task of void.
  template <class... A>
  bool TrySetResult(A&&... value) {
    return m_state->TrySetResult(std::forward<A>(value)...);
  }
  bool TrySetException(std::exception_ptr exception) {
    if (!exception) throw ArgumentNullException("A fault needs an exception.", "exception");
    return m_state->TrySetException(std::move(exception));
  }
  bool TrySetCanceled() { return m_state->TrySetCanceled(); }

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

  std::shared_ptr<TaskState<T>> m_state;
};

}  // namespace VornEngine
