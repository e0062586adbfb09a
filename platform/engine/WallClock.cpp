/*
 * Answers what time it is and how far local time is from UTC, from the system or from a
 * replacement installed in its place. One mutex guards the replacement, which supplies both
 * answers until it is reset.
 */
#include "platform/engine/WallClock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace VornEngine {

namespace {

struct Replacement {
  std::function<WallClock::TimePoint()> now;
  std::chrono::seconds offset;
};

std::mutex& Guard() {
  static std::mutex guard;
  return guard;
}

std::optional<Replacement>& Installed() {
  static std::optional<Replacement> installed;
  return installed;
}

}  // namespace

WallClock::TimePoint WallClock::UtcNow() {
  // Copied under the lock but called after it is let go, so a source that itself uses this clock
  // does not deadlock on the non-recursive mutex.
  std::function<TimePoint()> now;
  {
    std::lock_guard lock(Guard());
    if (Installed()) now = Installed()->now;
  }
  return now ? now() : std::chrono::system_clock::now();
}

std::chrono::seconds WallClock::LocalOffset(TimePoint at) {
  {
    std::lock_guard lock(Guard());
    if (Installed()) return Installed()->offset;
  }
  std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  // An instant that cannot be converted counts as UTC.
  if (::localtime_r(&seconds, &local) == nullptr) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

void WallClock::Set(std::function<TimePoint()> now, std::chrono::seconds offset) {
  std::lock_guard lock(Guard());
  Installed() = Replacement{std::move(now), offset};
}

void WallClock::Reset() {
  std::lock_guard lock(Guard());
  Installed().reset();
}

}  // namespace VornEngine
