/*
 * Turns local times into second counts and durations into text. Both counts come from SecondsSince
 * and differ in their base date. The text methods choose a pattern by the size of the duration and
 * leave the arithmetic to Spell, so a new format needs little more than a new pattern.
 */
#include "foundation/helpers/time_helper.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr int64_t kSecondsAnHour = 3600;
constexpr int64_t kSecondsADay = 24 * kSecondsAnHour;

// The base is midnight local time on that date, and no time zone is applied.
int64_t SecondsSince(Date base, LocalTime time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time - std::chrono::local_days(base)).count();
}

// Fills {d}, {h}, {m} and {s} with the parts of a duration, each within the next larger unit.
std::string Spell(std::string_view pattern, int64_t second) {
  // Patterns are checked at run time, and a name other than these four makes fmt throw. Hours wrap
  // at 24, so whole days show only through {d}: 90061 seconds gives d 1, h 1, m 1 and s 1.
  return fmt::format(fmt::runtime(pattern), fmt::arg("d", second / kSecondsADay),
                     fmt::arg("h", second / kSecondsAnHour % 24), fmt::arg("m", second / 60 % 60),
                     fmt::arg("s", second % 60));
}

}  // namespace

int64_t TimeHelper::ConvertDatetimeToSecond(LocalTime dateTime) {
  return SecondsSince(std::chrono::year(1970) / 1 / 9, dateTime);
}

DateLogin TimeHelper::LoginStamp(LocalTime time) {
  const Date date = Clock::DateOf(time);
  // The calendar's day and month convert explicitly to unsigned only, hence the double cast.
  return {.dayLogin = static_cast<int>(static_cast<unsigned>(date.day())),
          .monthLogin = static_cast<int>(static_cast<unsigned>(date.month())),
          .yearLogin = static_cast<int>(date.year()),
          .Timeoff = SecondsSince(std::chrono::year(1) / 1 / 1, time)};
}

std::string TimeHelper::ConverSecondtoDate(int64_t second) {
  return Spell(second < kSecondsAnHour ? "{m} : {s:02}" : "{h}:{m:02}:{s:02}", second);
}

std::string TimeHelper::ConverSecondtoDateSpace(int64_t second) {
  return Spell(second < kSecondsAnHour ? "{m} : {s:02}" : "{h} : {m:02} : {s:02}", second);
}

std::string TimeHelper::ConverSecondtoDate2(int64_t second) {
  return Spell(second < kSecondsAnHour ? "{m}:{s:02}" : "{h}:{m:02}:{s:02}", second);
}

std::string TimeHelper::ConverSecondtoDate3(int64_t second) {
  return second < kSecondsAnHour ? "" : Spell("{h}:{m:02}", second);
}

std::string TimeHelper::ConverSecondtoDate4(int64_t second) {
  if (second >= kSecondsADay) return Spell("{d}d:{h:02}h:{m:02}m", second);
  // Minutes past the hour, so 3605 seconds has none and becomes "1h", while 3700 becomes "1h:01m".
  // Seconds are dropped from an hour on.
  const bool hasMinutes = second / 60 % 60 != 0;
  if (second >= kSecondsAnHour) return Spell(hasMinutes ? "{h}h:{m:02}m" : "{h}h", second);
  return Spell(hasMinutes ? "{m}m:{s:02}s" : "{s}s", second);
}

std::string TimeHelper::ConverSecondtoHour(int64_t second) {
  // Minutes are dropped, so anything from 0 to 3599 seconds is "0h".
  return Spell(second >= kSecondsADay ? "{d}d:{h}h" : "{h}h", second);
}

}  // namespace qm
