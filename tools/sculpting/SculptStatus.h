#pragma once
// The worker's two status values, shared by every thread: the done flag is set while no brush pass runs, the
// progress value (0 to 1) is set by the long whole-mesh routines while they run and put back to 0 at the end.
// Carvix_Thread names them as its own statics.

#include <atomic>

namespace Carvix::SculptStatus {

inline std::atomic<bool> threadDone{true};
inline std::atomic<float> threadProgress{0.0f};

// Back to idle: a process starts so, and each test that links the worker starts so, whatever the test before it
// left running.
inline void Reset() {
  threadDone = true;
  threadProgress = 0.0f;
}

}  // namespace Carvix::SculptStatus
