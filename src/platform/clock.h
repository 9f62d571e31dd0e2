#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
using Date = std::chrono::year_month_day;

// The app's only source of time: a steady count of seconds, and the calendar. Both follow the system
// until the clock is made stepped; then they move only by Advance. Safe on any thread.
class Clock {
 public:
  // Steady seconds since some moment near the start of the run.
  static double Seconds();

  static UtcTime UtcNow();
  static LocalTime LocalNow() { return ToLocal(UtcNow()); }
  static Date Today() { return DateOf(LocalNow()); }
  static int64_t UnixMillis() { return UtcNow().time_since_epoch().count(); }
  static int64_t UnixSeconds() { return UnixMillis() / 1000; }

  static LocalTime ToLocal(UtcTime time);
  static UtcTime ToUtc(LocalTime time);
  static Date DateOf(LocalTime time) { return Date(std::chrono::floor<std::chrono::days>(time)); }

  // ISO 8601 in local time with its offset, as in "2024-03-07T18:30:00.250+01:00".
  static std::string ToIso(UtcTime time);
  // The same moment with a "Z" in place of the offset.
  static std::string ToIsoUtc(UtcTime time);
  // Reads either form; a text with no offset is taken as local time.
  static std::optional<UtcTime> FromIso(std::string_view text);

  // The rest is for the driver and tests, and holds until the run ends. The calendar may be set before
  // the run starts.

  // Stops the clock. Unless they were set, the calendar shows kSteppedStart and the zone is UTC.
  static void UseStepped();
  static bool IsStepped();
  // Moves the steady count and the calendar forward.
  static void Advance(double seconds);
  // Moves the calendar only, as a player who resets the system's clock does.
  static void SetUtcNow(UtcTime time);
  static void SetUtcOffset(std::chrono::minutes offset);

  static constexpr UtcTime kSteppedStart =
      std::chrono::sys_days(std::chrono::year(2025) / 3 / 10) + std::chrono::hours(12);
};

}  // namespace qm
