#pragma once

#include <string>
#include <string_view>

namespace qm {

enum class Q4RFunctionLogs { All = 0, System = 1, DataGame = 2, Firebase = 3, Ads = 5, Game = 6 };
enum class Q4RLogLevel { ERROR = 0, WARNING = 1, DEBUG = 2 };

// The developer's log. A line is printed only while the settings' ShowDebugLogs and the switch of its
// category are on. Main thread only.
class Q4RLog {
 public:
  static constexpr std::string_view TAGI = "<color=#00FF00>Q4RLogI</color>";
  static constexpr std::string_view TAGW = "<color=#e6b400>Q4RLogW</color>";
  static constexpr std::string_view TAGE = "<color=#ff442a>Q4RLogE</color>";
  static constexpr std::string_view TAGM = "<color=#ffffff>Q4RLogE</color>";

  static void Info(std::string_view message, Q4RFunctionLogs category = Q4RFunctionLogs::All);
  static void Warning(std::string_view message, Q4RFunctionLogs category = Q4RFunctionLogs::All);
  static void Error(std::string_view message, Q4RFunctionLogs category = Q4RFunctionLogs::All);
  static void Msg(std::string_view message) { Error(message); }

  // A switch for the running app, over those of the settings. The level filters nothing.
  static void Initialize(Q4RLogLevel) { EnableLogs(); }
  static void EnableLogs();
  static void DisableLogs();
  static bool IsLogsEnabled();

  static std::string FormatM(std::string_view message);
  // The message behind the local time and TAGI; `tag` is not used.
  static std::string Format(std::string_view tag, std::string_view message);
};

}  // namespace qm
