/*
 * Turns calendar parts into one tick count and back. Construction checks its input and folds it
 * into m_ticks; Year, Month and Day then derive their part through Date on each call, so nothing
 * but the ticks and the kind is stored. FromSystemTime shifts a Unix-based time to this calendar's
 * origin and leaves the range check to the tick constructor.
 */
#include "platform/formats/DateTime.h"

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"

namespace Formats {

namespace {

void RequireRange(const char* part, int value, int low, int high) {
  if (value < low || value > high) {
    throw VornEngine::ArgumentOutOfRangeException(
        fmt::format("A date's {0} lies between {1} and {2}, not {3}.", part, low, high, value), part);
  }
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Days from 0001-01-01 to the given date.
std::int64_t DaysFromCivil(int year, int month, int day) {
  std::int64_t days = 0;
  // Whole years before this one, each with 365 days plus the leap days among them. For 1970-01-01,
  // y is 1969: 718685 + 492 - 19 + 4 = 719162 days, which times TICKS_PER_DAY is UNIX_EPOCH_TICKS.
  const std::int64_t y = year - 1;
  days += y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  return days + day - 1;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
  if (ticks < 0 || ticks > MAX_TICKS) {
    throw VornEngine::ArgumentOutOfRangeException(
        fmt::format("A date-time's ticks lie between 0 and {0}, not {1}.", MAX_TICKS, ticks), "ticks");
  }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_kind(kind) {
  RequireRange("year", year, 1, 9999);
  RequireRange("month", month, 1, 12);
  // Must follow the year and month checks: DaysInMonth indexes its table with month - 1, so an
  // unchecked month would read outside it.
  RequireRange("day", day, 1, DaysInMonth(year, month));
  RequireRange("hour", hour, 0, 23);
  RequireRange("minute", minute, 0, 59);
  RequireRange("second", second, 0, 59);
  RequireRange("millisecond", millisecond, 0, 999);
  m_ticks = DaysFromCivil(year, month, day) * TICKS_PER_DAY + hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE +
            second * TICKS_PER_SECOND + millisecond * TICKS_PER_MILLISECOND;
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time, DateTimeKind kind) {
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
      time.time_since_epoch());
  // The count is negative for times before 1970, and the sum is still valid down to tick 0.
  return DateTime(UNIX_EPOCH_TICKS + ticks.count(), kind);
}

std::chrono::year_month_day DateTime::Date() const {
  // Ticks are never negative, so each division rounds down to a whole day. Subtracting afterwards
  // gives the right day before 1970 too: tick 0 yields -719162, which is 0001-01-01.
  const std::int64_t daysSinceUnixEpoch = m_ticks / TICKS_PER_DAY - UNIX_EPOCH_TICKS / TICKS_PER_DAY;
  return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(daysSinceUnixEpoch)));
}

int DateTime::Year() const { return static_cast<int>(Date().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Date().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Date().day())); }

}  // namespace Formats
