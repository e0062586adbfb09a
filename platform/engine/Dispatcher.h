#pragma once
// Runs actions posted from any thread on the main thread, in the dispatcher phase of each frame. The engine's
// dispatcher lives as long as the engine, so nothing posted while the engine runs is dropped or run elsewhere.

#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace VornEngine {

class Dispatcher {
 public:
  // Resumes the awaiting task in the next dispatcher phase, that is in the next frame.
  struct YieldAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const;
    void await_resume() const noexcept {}
  };

  // ---- Lifetime ----
  // Made by the engine on the main thread, which it records as such.
  Dispatcher();
  ~Dispatcher();
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  // ---- Posting, from any thread ----
  // Queues the action for the running engine's main thread; it never runs inline. InvalidOperationException when
  // no engine runs.
  static void BeginInvoke(std::function<void()> action);
  // As BeginInvoke, but false instead of a throw when no engine runs (the action is then dropped).
  static bool TryBeginInvoke(std::function<void()> action);
  // Resumes a suspended coroutine in the next dispatcher phase. A resumption that can never run (no engine, or the
  // queue dropped at shutdown) destroys the frame instead, so the coroutine's locals are still destroyed.
  static void BeginResume(std::coroutine_handle<> coroutine);
  // `co_await Dispatcher::Yield()` in a task: go on in the next frame. InvalidOperationException when no engine runs.
  static YieldAwaiter Yield() { return {}; }
  static bool IsMainThread();
  void Enqueue(std::function<void()> action);

  // ---- Running, on the main thread ----
  // Runs what was queued before this call, first in first out; what those actions queue waits for the next call.
  // An action's exception is logged as an exception and the rest still run.
  void RunQueued();
  // Runs queued actions as they arrive until `done` holds (true) or the deadline passes (false). For a main-thread
  // wait on a task, which a spin would deadlock.
  bool RunQueuedUntil(const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline);
  // Drops everything queued, also what dropping it queues.
  void Clear();
  std::thread::id MainThread() const { return m_mainThread; }

 private:
  struct Queued {
    std::uint64_t sequence;
    std::function<void()> action;
  };

  // The next action queued before `limit`, or an empty function.
  std::function<void()> TakeNext(std::uint64_t limit);
  static void RunGuarded(const std::function<void()>& action);

  std::thread::id m_mainThread;
  std::mutex m_mutex;
  std::condition_variable m_queued;
  std::deque<Queued> m_queue;
  std::uint64_t m_nextSequence = 0;
};

}  // namespace VornEngine
