#pragma once
// One seam search of a sculpt model: its state flags and its thread. Stopping asks the search to stop and joins
// it, so a cancelled search has stored nothing once Cancel returns.

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

namespace Carvix {

class SeamThread {
 public:
  SeamThread() = default;
  SeamThread(const SeamThread&) = delete;
  SeamThread& operator=(const SeamThread&) = delete;
  ~SeamThread() { Cancel(); }

  // Started and neither finished nor cancelled.
  std::atomic<bool> isActive{false};
  // Percentage of vertices scanned so far.
  std::atomic<float> progress{0.0f};

  // Runs the body on a thread of its own; the thread counts as alive until the body returns.
  void Start(std::function<void(std::stop_token)> body);
  bool ThreadAlive() const { return m_alive; }
  // Asks the body to stop and waits for it. Never call it holding a lock the body takes.
  void Cancel();

 private:
  std::atomic<bool> m_alive{false};
  // Last, so that it is joined before the flags it writes go.
  std::jthread threadSrc;
};

}  // namespace Carvix
