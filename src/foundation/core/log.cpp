#include "foundation/core/log.h"

#include <fmt/format.h>

#include "foundation/settings/sdk_settings.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace qm {
namespace {

bool Shows(Q4RFunctionLogs category) {
  const Q4RSDKSettings& settings = Q4RSDKSettings::Load();
  if (!settings.ShowDebugLogs) return false;
  switch (category) {
    case Q4RFunctionLogs::All: return true;
    case Q4RFunctionLogs::System: return settings.ShowSystemLogs;
    case Q4RFunctionLogs::DataGame: return settings.ShowDataGameLogs;
    case Q4RFunctionLogs::Firebase: return settings.ShowFirebaseLogs;
    case Q4RFunctionLogs::Ads: return settings.ShowAdsLogs;
    case Q4RFunctionLogs::Game: return settings.ShowGameLogs;
  }
  return false;
}

// The tag tells the level; every line goes out as an error so that no filter further on hides it.
void Print(std::string_view tag, std::string_view message, Q4RFunctionLogs category) {
  if (Shows(category)) Log::Error(fmt::format("{0}: <color=#0087FF>{1}</color>", tag, message));
}

}  // namespace

void Q4RLog::Info(std::string_view message, Q4RFunctionLogs category) { Print(TAGI, message, category); }
void Q4RLog::Warning(std::string_view message, Q4RFunctionLogs category) { Print(TAGW, message, category); }
void Q4RLog::Error(std::string_view message, Q4RFunctionLogs category) { Print(TAGE, message, category); }

// These three switch the whole log, the lines of the engine and the platform included.
void Q4RLog::EnableLogs() { Log::SetEnabled(true); }
void Q4RLog::DisableLogs() { Log::SetEnabled(false); }
bool Q4RLog::IsLogsEnabled() { return Log::Enabled(); }

std::string Q4RLog::FormatM(std::string_view message) {
  return fmt::format("{0}: <color=#FFFFFF>{1}</color>", TAGM, message);
}

std::string Q4RLog::Format(std::string_view /*tag*/, std::string_view message) {
  return fmt::format("{0} - {1}: {2}", Clock::ToIso(Clock::UtcNow()), TAGI, message);
}

}  // namespace qm
