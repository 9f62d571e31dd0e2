/*
 * Declares the conversions between local times, second counts, duration texts and time units.
 * Durations are passed as whole seconds, and the text methods differ in separators, in padding and
 * in which units they leave out. The unit conversions at the end are separate from these: they
 * work on doubles, keep fractions and share one table of unit sizes. Nothing here holds state, so
 * the calls can come in any order.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/save/player_record.h"
#include "platform/clock.h"

namespace qm {

// Converts times and writes durations as text.
class TimeHelper {
 public:
  // Whole seconds since 1970-01-09 (the ninth), truncated towards zero.
  static int64_t ConvertDatetimeToSecond(LocalTime dateTime);
  // Splits the date into day, month and year, and puts the whole seconds since 0001-01-01 in
  // Timeoff. That origin differs from ConvertDatetimeToSecond's, so the two counts can't be
  // compared directly.
  static DateLogin LoginStamp(LocalTime time);

  // "2 : 05", and from an hour on "1:02:05".
  static std::string ConverSecondtoDate(int64_t second);
  // "2 : 05" or "1 : 02 : 05".
  static std::string ConverSecondtoDateSpace(int64_t second);
  // "2:05" or "1:02:05".
  static std::string ConverSecondtoDate2(int64_t second);
  // "1:02" in hours and minutes; empty under an hour.
  static std::string ConverSecondtoDate3(int64_t second);
  // "1d:01h:01m", "1h:02m", "1h", "2m:05s" or "5s".
  static std::string ConverSecondtoDate4(int64_t second);
  // "1d:3h" or "3h".
  static std::string ConverSecondtoHour(int64_t second);

  // All the conversions down to ConvertDaysToHours share one form: multiply by the source unit's
  // size, then divide by the target's. Here 1500 * 1 / 1000 gives 1.5.
  static double ConvertMillisecondsToSeconds(double value) { return value * kMillisecond / kSecond; }
  static double ConvertMillisecondsToMinutes(double value) { return value * kMillisecond / kMinute; }
  static double ConvertMillisecondsToHours(double value) { return value * kMillisecond / kHour; }
  static double ConvertMillisecondsToDays(double value) { return value * kMillisecond / kDay; }
  static double ConvertSecondsToMilliseconds(double value) { return value * kSecond / kMillisecond; }
  static double ConvertSecondsToMinutes(double value) { return value * kSecond / kMinute; }
  static double ConvertSecondsToHours(double value) { return value * kSecond / kHour; }
  static double ConvertSecondsToDays(double value) { return value * kSecond / kDay; }
  static double ConvertMinutesToMilliseconds(double value) { return value * kMinute / kMillisecond; }
  static double ConvertMinutesToSeconds(double value) { return value * kMinute / kSecond; }
  static double ConvertMinutesToHours(double value) { return value * kMinute / kHour; }
  // 720 minutes are 43200000 milliseconds, which over kDay's 86400000 gives 0.5.
  static double ConvertMinutesToDays(double value) { return value * kMinute / kDay; }
  static double ConvertHoursToMilliseconds(double value) { return value * kHour / kMillisecond; }
  static double ConvertHoursToSeconds(double value) { return value * kHour / kSecond; }
  static double ConvertHoursToMinutes(double value) { return value * kHour / kMinute; }
  static double ConvertHoursToDays(double value) { return value * kHour / kDay; }
  static double ConvertDaysToMilliseconds(double value) { return value * kDay / kMillisecond; }
  static double ConvertDaysToSeconds(double value) { return value * kDay / kSecond; }
  static double ConvertDaysToMinutes(double value) { return value * kDay / kMinute; }
  static double ConvertDaysToHours(double value) { return value * kDay / kHour; }

 private:
  // Unit sizes in milliseconds, each larger one built on the one before. They are doubles so that
  // dividing by them keeps the fraction.
  static constexpr double kMillisecond = 1;
  static constexpr double kSecond = 1000;
  static constexpr double kMinute = 60 * kSecond;
  static constexpr double kHour = 60 * kMinute;
  static constexpr double kDay = 24 * kHour;
};

}  // namespace qm
