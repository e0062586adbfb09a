#pragma once
// Runs actions posted from worker threads on the main thread, once per frame. The queue is class-wide, so actions
// posted while no dispatcher exists, or still queued in one that is replaced, run in the next dispatcher, in
// posting order. Only BeginInvoke may be called from other threads.

#include <atomic>
#include <deque>
#include <functional>

#include "platform/engine/Behaviour.h"

namespace Arbelt::QvCommon {

class Dispatcher : public VornEngine::ScriptBehaviour {
 public:
  // ---- The running dispatcher ----
  // Main thread only; null when none exists.
  static Dispatcher* Current() { return s_current.load(std::memory_order_acquire); }

  // ---- Posting, from any thread ----
  // Queues the action for the dispatcher's next frame. With no dispatcher, the main thread runs it at once and
  // other threads leave it queued for the next one. An empty action is ignored.
  static void BeginInvoke(std::function<void()> action);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // Runs what is queued, unless a poster holds the flag: the frame never spins and tries again next frame.
  static void RunQueued();

  static inline std::atomic<Dispatcher*> s_current{nullptr};
  static inline std::atomic<int> m_lock{0};
  static inline std::atomic<bool> m_run{false};
  static inline std::deque<std::function<void()>> m_wait;
};

}  // namespace Arbelt::QvCommon
