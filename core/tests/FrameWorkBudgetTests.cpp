/*
 * Checks how many calls a frame budget takes to report that its time is spent.
 */
#include "core/FrameWorkBudget.h"

#include <gtest/gtest.h>

namespace Arbelt::QvCommon {
namespace {

// Returns the number of the first call that reports the budget spent, counted from 1, or 0 if none
// of the allowed calls does.
int CallsUntilSpent(FrameWorkBudget& budget, int most) {
  for (int call = 1; call <= most; ++call)
    if (budget.Spent()) return call;
  return 0;
}

TEST(FrameWorkBudgetTest, ASpentFrameAnswersOnceAClockReadSeesItAndTheNextFrameStartsAfresh) {
  {
  const FrameWorkBudget::ScopedWork zero(std::chrono::microseconds{0});
  FrameWorkBudget none(8);
  EXPECT_EQ(CallsUntilSpent(none, 1000), 8);  // the clock is read on every eighth call only
  // The answer starts a new count, so the next one again takes eight calls.
  EXPECT_EQ(CallsUntilSpent(none, 1000), 8);
  FrameWorkBudget everyCall(1);
  EXPECT_EQ(CallsUntilSpent(everyCall, 1000), 1);

  }
  const FrameWorkBudget::ScopedWork hours(std::chrono::hours{1});
  FrameWorkBudget hour(1);
  // An hour is not used up, so even reading the clock on each call gives 0.
  EXPECT_EQ(CallsUntilSpent(hour, 100000), 0);
}

}  // namespace
}  // namespace Arbelt::QvCommon
