#pragma once
// How long a command paced over frames works in one frame before it waits for the next: most of a 60 Hz frame, the
// rest left for input and for drawing the long-running-task panel, so the command's wall time stays close to its
// work whatever a step of it costs. A paced loop asks Spent() per item and yields a frame when it answers true.

#include <chrono>

namespace Arbelt::QvCommon {

class FrameWorkBudget {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::microseconds workPerFrame{14000};

  // Sets the work per frame of the budgets made while it lives (workPerFrame otherwise): tests set zero to see a wait
  // after every few items, or hours to see none.
  class ScopedWork {
   public:
    explicit ScopedWork(std::chrono::microseconds work) : m_before(s_work) { s_work = work; }
    ~ScopedWork() { s_work = m_before; }
    ScopedWork(const ScopedWork&) = delete;
    ScopedWork& operator=(const ScopedWork&) = delete;

   private:
    std::chrono::microseconds m_before;
  };

  // The clock is read once every `callsPerClockRead` calls: a loop of cheap items asks for each item at little cost,
  // a loop of costly ones reads it every time (1).
  explicit FrameWorkBudget(int callsPerClockRead = 32) : m_callsPerClockRead(callsPerClockRead), m_work(s_work) {}

  // True once this frame's work is spent; the first call after a true answer (the caller has waited a frame since)
  // starts the next frame's work.
  bool Spent();

 private:
  static inline std::chrono::microseconds s_work = workPerFrame;

  int m_callsPerClockRead;
  std::chrono::microseconds m_work;
  Clock::time_point m_start = Clock::now();
  int m_calls = 0;
  bool m_waited = false;
};

}  // namespace Arbelt::QvCommon
