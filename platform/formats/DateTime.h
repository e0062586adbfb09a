#pragma once
// A point in time as ticks of 100 ns since 0001-01-01 00:00:00, up to 9999-12-31 23:59:59.9999999, with the kind
// of clock it was read from. Equality compares the ticks only.

#include <chrono>
#include <cstdint>

namespace Formats {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
  static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
  static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;
  static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

  DateTime() = default;
  // Ticks outside 0 to MAX_TICKS throw ArgumentOutOfRangeException.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Calendar parts (proleptic Gregorian); any part out of its range throws ArgumentOutOfRangeException.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MAX_TICKS); }
  static DateTime UnixEpoch() { return DateTime(UNIX_EPOCH_TICKS, DateTimeKind::Utc); }
  // The instant as this calendar reads it, cut to whole ticks; one outside the range throws
  // ArgumentOutOfRangeException.
  static DateTime FromSystemTime(std::chrono::system_clock::time_point time, DateTimeKind kind);

  std::int64_t Ticks() const { return m_ticks; }
  DateTimeKind Kind() const { return m_kind; }

  // ---- Calendar parts ----
  int Year() const;
  int Month() const;  // 1 to 12
  int Day() const;    // 1 to 31
  int Hour() const { return static_cast<int>(m_ticks / TICKS_PER_HOUR % 24); }
  int Minute() const { return static_cast<int>(m_ticks / TICKS_PER_MINUTE % 60); }
  int Second() const { return static_cast<int>(m_ticks / TICKS_PER_SECOND % 60); }
  int Millisecond() const { return static_cast<int>(m_ticks / TICKS_PER_MILLISECOND % 1000); }

  bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }

 private:
  std::chrono::year_month_day Date() const;

  std::int64_t m_ticks = 0;
  DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace Formats
