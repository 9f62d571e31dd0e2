#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <string_view>

#include "platform/log.h"

namespace qm {

inline constexpr std::string_view kTybrelCoreColor = "#ecbd77";     // start-up, stops and the store
inline constexpr std::string_view kTybrelMessageColor = "#35adcf";  // records and queues

// The component's own log lines. Safe on any thread.
class TybrelLogUtils {
 public:
  static inline std::atomic<bool> EnableLog = true;

  static void Info(std::string_view text, std::string_view color = {});
  static void Warning(std::string_view text, std::string_view color = {});
  // An AggregateException prints as its inner exceptions.
  static void Error(const std::exception& error, std::string_view color = {});

  // Runs `action` and prints whatever it throws, for analytics must never take the game down with it.
  // False when it threw.
  static bool Attempt(const std::function<void()>& action, std::string_view color,
                      LogLevel level = LogLevel::Error);
};

}  // namespace qm
