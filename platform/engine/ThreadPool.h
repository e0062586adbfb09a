#pragma once
// Worker threads for work that must leave the main thread. Work runs in queue order as workers come free; a task
// made by Run completes from the worker, and whoever awaits it goes on on the main thread in the next dispatcher
// phase, with the result or the work's exception.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/TaskCompletionSource.h"

namespace VornEngine {

class ThreadPool {
 public:
  // One queued piece of work; Drop is called instead of Run when the pool shuts down first.
  class WorkItem {
   public:
    virtual ~WorkItem() = default;
    virtual void Run() = 0;
    virtual void Drop() noexcept = 0;
  };

  // ---- Lifetime ----
  // At least one worker, else ArgumentOutOfRangeException.
  explicit ThreadPool(int workers);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;
  // The running engine's pool; InvalidOperationException when no engine runs.
  static ThreadPool& Current();
  int WorkerCount() const { return static_cast<int>(m_workers.size()); }
  // Drops the work not started yet (tasks made by Run end cancelled) and joins the workers once their current work
  // ends. Later calls do nothing; queuing afterwards throws InvalidOperationException.
  void Shutdown();

  // ---- Work ----
  // The work's exception is logged as an exception.
  void QueueWorkItem(std::function<void()> work);
  // A task of the work's result. An OperationCanceledException thrown by the work ends it cancelled, any other
  // exception faulted.
  template <class F>
  Task<std::invoke_result_t<F&>> Run(F work);
  template <class F>
  static Task<std::invoke_result_t<F&>> RunOnPool(F work) {
    return Current().Run(std::move(work));
  }

 private:
  template <class F, class R>
  class RunItem;

  void Enqueue(std::unique_ptr<WorkItem> item);
  void WorkerLoop();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::unique_ptr<WorkItem>> m_queue;
  bool m_stopping = false;
  std::vector<std::thread> m_workers;
};

template <class F, class R>
class ThreadPool::RunItem final : public WorkItem {
 public:
  RunItem(F work, TaskCompletionSource<R> completion)
      : m_work(std::move(work)), m_completion(std::move(completion)) {}

  void Run() override {
    try {
      if constexpr (std::is_void_v<R>) {
        m_work();
        m_completion.TrySetResult();
      } else {
        m_completion.TrySetResult(m_work());
      }
    } catch (const OperationCanceledException&) {
      m_completion.TrySetCanceled();
    } catch (...) {
      m_completion.TrySetException(std::current_exception());
    }
  }
  void Drop() noexcept override { m_completion.TrySetCanceled(); }

 private:
  F m_work;
  TaskCompletionSource<R> m_completion;
};

template <class F>
Task<std::invoke_result_t<F&>> ThreadPool::Run(F work) {
  using R = std::invoke_result_t<F&>;
  TaskCompletionSource<R> completion;
  Task<R> task = completion.GetTask();
  Enqueue(std::make_unique<RunItem<F, R>>(std::move(work), std::move(completion)));
  return task;
}

}  // namespace VornEngine
