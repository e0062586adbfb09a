#pragma once
// Routine: a coroutine resumed on later frames, hosted by a behaviour (Behaviour::StartRoutine), which runs it up to
// its first yield inside the call. It yields
//   nullptr                      the next frame
//   WaitForEndOfFrame{}          the end-of-frame phase
//   WaitForSeconds{s}            game time
//   WaitForFrames{n}             n frames later
//   WaitUntil{pred}, WaitWhile{pred}, or any KeepWaitingObject (also held by shared_ptr), asked once per frame
//   a Task                       its completion; its failure is thrown in the routine
//   a RoutineHandle              the end of that routine; its exception is thrown in the routine
//   another Routine              runs nested: its first step at once, then one step per resumption; the parent goes
//                                on right after it ends and gets its exception at the yield
// A yield in one frame resumes in a later frame at the earliest, but for the end-of-frame wait. A routine cannot
// co_await: only the scheduler resumes it, so a task is yielded instead.
// A lambda's captures live in the lambda object, not in the coroutine frame: write routines as member or free
// functions, or keep the lambda alive as long as its routine runs.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/Task.h"
#include "platform/engine/YieldInstructions.h"

namespace VornEngine {

class RoutinePromise;

// What the innermost routine of a chain waits on after a step.
struct RoutineWait {
  enum class Kind { Ended, NextFrame, EndOfFrame, Seconds, Frames, Poll, Nested };
  Kind kind = Kind::Ended;
  float seconds = 0.0f;
  int frames = 0;
  // Poll: true while the routine must go on waiting; an exception it throws is thrown in the routine.
  std::function<bool()> keepWaiting;
};

class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;

  // An empty routine: no coroutine.
  Routine() = default;
  Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // Destroys the frames of the routine and of its nested routines; their locals are destroyed.
  ~Routine();

  bool IsValid() const noexcept { return static_cast<bool>(m_coroutine); }
  bool IsDone() const;

  // ---- Running without a host ----
  // One step: resumes the innermost nested routine, starts at once a routine it yields, and resumes a parent as soon
  // as its nested routine ends. A failure is thrown in the innermost routine at its yield instead of resuming it
  // normally (before the first step, to the caller). Throws the routine's uncaught exception; returns what it waits
  // on now (Ended once it has ended). The result stays valid until the next step.
  const RoutineWait& Step(std::exception_ptr failure = nullptr);
  // Runs to the end in this call: nested routines run to their ends, every other wait is passed over.
  void RunToEnd();
  // As a task: like RunToEnd, but waits for the next frame after every step that ended on a wait.
  static Task<void> RunAsTask(Routine routine);

 private:
  friend class RoutinePromise;
  explicit Routine(std::coroutine_handle<RoutinePromise> coroutine) : m_coroutine(coroutine) {}

  static RoutinePromise* ParentOf(RoutinePromise& top, const RoutinePromise& nested);

  std::coroutine_handle<RoutinePromise> m_coroutine;
};

// Names a started routine. Empty when the routine could not start.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsValid() const noexcept { return m_completion != nullptr; }
  // Until the routine ends, fails or is stopped.
  bool IsRunning() const { return m_completion && !m_completion->IsCompleted(); }
  // The routine's end as a task: it fails with the routine's exception; a stopped routine counts as ended. An empty
  // handle gives a completed task.
  Task<void> Completion() const;
  // `co_await handle` in a task goes on once the routine has ended, rethrowing its exception.
  Task<void>::Awaiter operator co_await() const { return Completion().operator co_await(); }

  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::shared_ptr<TaskState<void>> completion) : m_completion(std::move(completion)) {}

  std::shared_ptr<TaskState<void>> m_completion;
};

class RoutinePromise {
 public:
  // Goes on with the routine once the scheduler resumes it, throwing the failure it was handed.
  class YieldAwaiter {
   public:
    explicit YieldAwaiter(RoutinePromise& promise) : m_promise(promise) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const;

   private:
    RoutinePromise& m_promise;
  };

  // ---- Coroutine protocol ----
  Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
  // Lazy, so the scheduler runs the first step; kept at the end, so the owner reads how the routine ended.
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { m_exception = std::current_exception(); }
  template <class A>
  void await_transform(A&&) = delete;

  // ---- Yields ----
  YieldAwaiter yield_value(std::nullptr_t) { return Wait(RoutineWait::Kind::NextFrame); }
  YieldAwaiter yield_value(WaitForEndOfFrame) { return Wait(RoutineWait::Kind::EndOfFrame); }
  YieldAwaiter yield_value(WaitForSeconds wait) {
    m_wait.seconds = wait.seconds;
    return Wait(RoutineWait::Kind::Seconds);
  }
  YieldAwaiter yield_value(WaitForFrames wait) {
    m_wait.frames = wait.frames;
    return Wait(RoutineWait::Kind::Frames);
  }
  YieldAwaiter yield_value(Routine nested);
  YieldAwaiter yield_value(const RoutineHandle& handle) { return yield_value(handle.Completion()); }
  template <class T>
  YieldAwaiter yield_value(const Task<T>& task) {
    return Poll([task] {
      if (!task.IsCompleted()) return true;
      task.ThrowIfFailed();
      return false;
    });
  }
  // A yielded temporary lives until the routine resumes (the end of the yield's full expression), and a yielded
  // variable is the routine's own, so pointing at the object is safe.
  template <KeepWaitingObject W>
  YieldAwaiter yield_value(W&& wait) {
    auto* object = &wait;
    return Poll([object] { return static_cast<bool>(object->KeepWaiting()); });
  }
  template <KeepWaitingObject W>
  YieldAwaiter yield_value(std::shared_ptr<W> wait) {
    if (!wait) throw ArgumentNullException("Nothing to wait on.", "wait");
    return Poll([wait = std::move(wait)] { return static_cast<bool>(wait->KeepWaiting()); });
  }

 private:
  friend class Routine;

  // The other fields of the wait are set by the yield; a resumption resets them all.
  YieldAwaiter Wait(RoutineWait::Kind kind) {
    m_wait.kind = kind;
    return YieldAwaiter(*this);
  }
  YieldAwaiter Poll(std::function<bool()> keepWaiting) {
    m_wait.keepWaiting = std::move(keepWaiting);
    return Wait(RoutineWait::Kind::Poll);
  }

  RoutineWait m_wait;
  Routine m_nested;
  std::exception_ptr m_exception;  // the body's uncaught exception
  std::exception_ptr m_failure;    // thrown at the yield when the routine resumes
};

}  // namespace VornEngine
