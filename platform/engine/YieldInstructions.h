#pragma once
// What a routine can yield besides `nullptr` (next frame), a task, a routine handle or a nested routine.
// Every wait is looked at from the frame after the yield on; only the end-of-frame wait resumes in the same frame.

#include <concepts>
#include <functional>
#include <utility>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

// ---- Custom waits ----

// Any object asked once per frame whether the routine waiting on it must go on waiting (a lock's wait object, a
// loader's operation handle). An exception thrown by KeepWaiting() is thrown in the routine at its yield.
template <class T>
concept KeepWaitingObject = requires(T& wait) {
  { wait.KeepWaiting() } -> std::convertible_to<bool>;
};

// ---- Engine waits ----

// Resumes in the end-of-frame phase of the frame it was yielded in (of the next frame when yielded in that phase).
struct WaitForEndOfFrame {};

// Resumes in the first frame whose game time has reached the yield's time plus the seconds. The instruction holds
// no clock of its own, so one instance can be yielded again and waits afresh each time.
struct WaitForSeconds {
  float seconds = 0.0f;
};

// Resumes the given number of frames after the frame it was yielded in; fewer than one frame counts as one.
struct WaitForFrames {
  int frames = 1;
};

// ---- Predicate waits ----

// Keeps waiting until the predicate holds.
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : m_predicate(std::move(predicate)) {
    if (!m_predicate) throw ArgumentNullException("A wait needs a predicate.", "predicate");
  }
  bool KeepWaiting() const { return !m_predicate(); }

 private:
  std::function<bool()> m_predicate;
};

// Keeps waiting while the predicate holds.
class WaitWhile {
 public:
  explicit WaitWhile(std::function<bool()> predicate) : m_predicate(std::move(predicate)) {
    if (!m_predicate) throw ArgumentNullException("A wait needs a predicate.", "predicate");
  }
  bool KeepWaiting() const { return m_predicate(); }

 private:
  std::function<bool()> m_predicate;
};

}  // namespace VornEngine
