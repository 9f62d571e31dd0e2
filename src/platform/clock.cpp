/*
 * Derives the steady count and the calendar from one state behind a mutex. The steady count is the
 * system's elapsed time plus what Advance has added; once stepped, the system's part drops out.
 * The calendar follows the system until calendarAtZero is set, and from then on it is that moment
 * plus the steady count, so Advance moves both together. SteadySeconds expects the lock to be
 * held, but OffsetAt takes it itself and would deadlock if called under it.
 */
#include "platform/clock.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/per_run.h"

namespace qm {
using namespace std::chrono;
namespace {

struct State {
  bool stepped = false;
  double advanced = 0;
  std::optional<UtcTime> calendarAtZero;  // what the calendar shows when the steady count is 0
  std::optional<UtcTime> calendarSetTo;
  std::optional<minutes> offset;
};

std::mutex mutex;
State state;
const PerRun kReset = PerRun::Calling([] {
  const std::scoped_lock lock(mutex);
  state = {};
});

double SteadySeconds() {
  static const auto origin = steady_clock::now();
  return state.advanced + (state.stepped ? 0 : duration<double>(steady_clock::now() - origin).count());
}

// Rounds to the nearest millisecond, because a sum of steps such as 0.1 can end just below a whole
// one.
milliseconds Rounded(double count) { return milliseconds(std::llround(count * 1000)); }

seconds OffsetAt(UtcTime time) {
  {
    const std::scoped_lock lock(mutex);
    if (state.offset) return *state.offset;
  }
  const std::time_t unixTime = floor<seconds>(time).time_since_epoch().count();
  std::tm fields{};
  // The system's offset includes daylight saving and is positive east of Greenwich. A time that
  // localtime_r cannot represent counts as UTC.
  return seconds(localtime_r(&unixTime, &fields) ? fields.tm_gmtoff : 0);
}

std::string DateAndTime(UtcTime time) {
  // Floor, not truncation, keeps the clock part positive before 1970.
  const auto midnight = floor<days>(time);
  const Date date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count(), clock.subseconds().count());
}

}  // namespace

double Clock::Seconds() {
  const std::scoped_lock lock(mutex);
  return SteadySeconds();
}

UtcTime Clock::UtcNow() {
  const std::scoped_lock lock(mutex);
  if (state.calendarAtZero) return *state.calendarAtZero + Rounded(SteadySeconds());
  return floor<milliseconds>(system_clock::now()) + Rounded(state.advanced);
}

LocalTime Clock::ToLocal(UtcTime time) { return LocalTime(time.time_since_epoch() + OffsetAt(time)); }

UtcTime Clock::ToUtc(LocalTime time) {
  // The offset depends on the answer, so a first guess finds the right side of a daylight-saving change.
  const UtcTime asIfUtc(time.time_since_epoch());
  // Where +1 becomes +2 at 01:00 UTC, local 01:30 first gets +2, which points to 23:30 UTC; there
  // the offset is +1, so the answer is 00:30 UTC.
  return asIfUtc - OffsetAt(asIfUtc - OffsetAt(asIfUtc));
}

std::string Clock::ToIso(UtcTime time) {
  const auto offset = duration_cast<minutes>(OffsetAt(time));
  const auto size = std::abs(offset.count());
  return fmt::format("{}{}{:02}:{:02}", DateAndTime(time + offset), offset.count() < 0 ? '-' : '+', size / 60,
                     size % 60);
}

std::string Clock::ToIsoUtc(UtcTime time) { return DateAndTime(time) + "Z"; }

std::optional<UtcTime> Clock::FromIso(std::string_view text) {
  const std::string terminated(text);
  unsigned y = 0, m = 0, d = 0, h = 0, min = 0, s = 0;
  int used = 0;
  // %n is not counted among the six results; it stores where the fraction or zone begins.
  if (std::sscanf(terminated.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%n", &y, &m, &d, &h, &min, &s, &used) != 6)
    return {};
  const Date date = year(static_cast<int>(y)) / month(m) / day(d);
  if (!date.ok() || h > 23 || min > 59 || s > 59) return {};
  UtcTime time = sys_days(date) + hours(h) + minutes(min) + seconds(s);

  const char* rest = terminated.c_str() + used;
  if (*rest == '.') {
    // The weight reaches 0 after three digits, so ".2509" adds 200, 50 and 0, and the 9 is
    // ignored.
    for (int weight = 100; *++rest >= '0' && *rest <= '9'; weight /= 10)
      time += milliseconds((*rest - '0') * weight);
  }
  if (*rest == '\0') return ToUtc(LocalTime(time.time_since_epoch()));
  if (std::string_view(rest) == "Z") return time;
  if (*rest != '+' && *rest != '-') return {};
  if (std::sscanf(rest + 1, "%2u:%2u%n", &h, &min, &used) != 2 || rest[1 + used] != '\0' || h > 23 ||
      min > 59)
    return {};
  const minutes offset = hours(h) + minutes(min);
  return *rest == '+' ? time - offset : time + offset;
}

void Clock::UseStepped() {
  const std::scoped_lock lock(mutex);
  if (state.stepped) return;
  // The steady count restarts at 0 here, so the calendar starts from calendarSetTo; calendarAtZero
  // had the old count taken off.
  state = {.stepped = true,
           .calendarAtZero = state.calendarSetTo.value_or(kSteppedStart),
           .offset = state.offset.value_or(minutes(0))};
}

bool Clock::IsStepped() {
  const std::scoped_lock lock(mutex);
  return state.stepped;
}

void Clock::Advance(double seconds) {
  const std::scoped_lock lock(mutex);
  state.advanced += seconds;
}

void Clock::SetUtcNow(UtcTime time) {
  const std::scoped_lock lock(mutex);
  state.calendarSetTo = time;
  // Takes off the count so far, so that UtcNow gives this time at once: 12:00:00 set at 5 seconds
  // is stored as 11:59:55.
  state.calendarAtZero = time - Rounded(SteadySeconds());
}

void Clock::SetUtcOffset(minutes offset) {
  const std::scoped_lock lock(mutex);
  state.offset = offset;
}

}  // namespace qm
