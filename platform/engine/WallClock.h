#pragma once
// The calendar clock: now in UTC and the local offset from UTC. File ages, crash-log names and dates shown to the
// user read it here, so that tests can fix both. Safe on any thread.

#include <chrono>
#include <functional>

namespace VornEngine {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint UtcNow();
  // Local time minus UTC at that instant (daylight saving included).
  static std::chrono::seconds LocalOffset(TimePoint at);
  // Local wall time at that instant, as a time point shifted by the offset.
  static TimePoint ToLocal(TimePoint at) { return at + LocalOffset(at); }

  // ---- Tests ----
  // A fixed source of now and a fixed offset, until Reset returns to the system's.
  static void Set(std::function<TimePoint()> now, std::chrono::seconds offset);
  static void Reset();
};

}  // namespace VornEngine
