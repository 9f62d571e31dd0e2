#include "tybrel/core/log_utils.h"

#include <fmt/format.h>

#include "platform/per_run.h"
#include "tybrel/core/exceptions.h"

namespace qm {
namespace {

const PerRun kReset = PerRun::Calling([] { TybrelLogUtils::EnableLog = true; });

void Print(LogLevel level, std::string_view text, std::string_view color) {
  if (!TybrelLogUtils::EnableLog) return;
  Log::Write(level, color.empty() ? std::string(text) : fmt::format("<color={}> {} </color>", color, text));
}

}  // namespace

void TybrelLogUtils::Info(std::string_view text, std::string_view color) {
  Print(LogLevel::Info, text, color);
}

void TybrelLogUtils::Warning(std::string_view text, std::string_view color) {
  Print(LogLevel::Warning, text, color);
}

void TybrelLogUtils::Error(const std::exception& error, std::string_view color) {
  if (const auto* aggregate = dynamic_cast<const AggregateException*>(&error)) {
    for (const auto& inner : aggregate->InnerExceptions) Error(inner, color);
  } else {
    Print(LogLevel::Error, error.what(), color);
  }
}

bool TybrelLogUtils::Attempt(const std::function<void()>& action, std::string_view color, LogLevel level) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    level == LogLevel::Error ? Error(error, color) : Print(level, error.what(), color);
    return false;
  }
}

}  // namespace qm
