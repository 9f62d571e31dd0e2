#pragma once

#include <fmt/format.h>

#include "platform/clock.h"

namespace qm {

// The platform clock in the units that records use.
class TybrelTimeUtils {
 public:
  static int64_t CurrentTimeSec() { return Clock::UnixSeconds(); }
  static int64_t CurrentTimeMillis() { return Clock::UnixMillis(); }
  // Steady, in ticks of 100 ns.
  static int64_t NanoTime() { return static_cast<int64_t>(Clock::Seconds() * 1e7) * 100; }

  static Date LocalDate(UtcTime time) { return Clock::DateOf(Clock::ToLocal(time)); }
  // "2024-03-07".
  static std::string DateToString(Date date) {
    return fmt::format("{}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
  }
};

}  // namespace qm
