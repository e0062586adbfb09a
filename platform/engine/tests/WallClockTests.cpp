// The calendar clock: a fixed source in tests, the system's otherwise.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/engine/Application.h"
#include "platform/engine/WallClock.h"

namespace {

using namespace VornEngine;
using namespace std::chrono_literals;

TEST(WallClockTest, AFixedSourceAndOffsetHoldUntilReset) {
  const WallClock::TimePoint fixed = std::chrono::sys_days(std::chrono::year(2025) / 3 / 7) + 10h;
  // The source is a function called for the time, and the second argument is what ToLocal adds to
  // UTC.
  WallClock::Set([fixed] { return fixed; }, 2h);
  EXPECT_EQ(WallClock::UtcNow(), fixed);
  EXPECT_EQ(WallClock::ToLocal(fixed), fixed + 2h);
  // The source is shared by the whole process, so it is put back for the tests that follow.
  WallClock::Reset();
  // The two clocks are read one after the other, so they can only be close, not equal.
  EXPECT_LT(std::chrono::abs(WallClock::UtcNow() - std::chrono::system_clock::now()), 5s);
}

TEST(WallClockTest, DevelopmentBuildFollowsTheBuildTypeOrTheVariable) {
#ifdef NDEBUG
  ::unsetenv("TAVRIN_DEVELOPMENT");
  // The variable is changed between calls and each answer must follow it. Only "1" switches it on;
  // "yes" does not.
  EXPECT_FALSE(Application::IsDevelopmentBuild());
  ::setenv("TAVRIN_DEVELOPMENT", "1", 1);
  EXPECT_TRUE(Application::IsDevelopmentBuild());
  ::setenv("TAVRIN_DEVELOPMENT", "yes", 1);
  EXPECT_FALSE(Application::IsDevelopmentBuild());
  ::unsetenv("TAVRIN_DEVELOPMENT");
#else
  EXPECT_TRUE(Application::IsDevelopmentBuild());
#endif
}

}  // namespace
