#pragma once
// Runs the routines of every behaviour: the frame phase resumes those waiting for the next frame, for seconds, for
// some frames, on a poll or on a task; the end-of-frame phase resumes those waiting for the end of the frame.
// Routines run in the order they started. A routine that throws is logged as an exception and ends; the frame
// goes on.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Routine.h"

namespace VornEngine {

class Behaviour;

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // ---- Starting and stopping ----
  // Runs the routine up to its first yield inside the call (ArgumentNullException for an empty one). After
  // Shutdown the routine is destroyed unrun and the handle is empty.
  RoutineHandle Start(Behaviour& host, Routine routine);
  // Destroys the routine's frames, so its locals are destroyed now; a routine that stops itself stops at its next
  // yield. Its handle's waiters go on. An empty or ended handle does nothing.
  void Stop(const RoutineHandle& handle);
  // Stops every routine of the host (it was deactivated or destroyed).
  void StopAllForHost(int hostInstanceId);

  // ---- Frame phases ----
  void RunFramePhase();
  void RunEndOfFramePhase();
  // Stops every routine and refuses new ones.
  void Shutdown();

 private:
  struct Entry;

  void Resume(Entry& entry, std::exception_ptr failure);
  // Whether the entry's wait has ended in this frame phase; a poll's exception ends it too and is kept in failure.
  bool WaitOver(const Entry& entry, int frame, double now, std::exception_ptr& failure) const;
  void StopEntry(Entry& entry);
  void End(Entry& entry, std::exception_ptr fault);
  // Drops the entries that ended; only between phases, never while an entry runs.
  void Sweep();

  std::vector<std::unique_ptr<Entry>> m_entries;
  std::uint64_t m_endOfFramePasses = 0;
  bool m_shutDown = false;
};

}  // namespace VornEngine
