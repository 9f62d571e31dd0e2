#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/preferences.h"

namespace qm {

// Typed access to the preferences, and the builders of prefixed names. The store holds 32-bit numbers, so a
// long loses its upper half and a double its precision.
class DataHelper {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0) {
    return Preferences::GetInt(key, defaultValue);
  }
  static void SetInt(std::string_view key, int value) { Preferences::SetInt(key, value); }

  static int64_t GetLong(std::string_view key, int64_t defaultValue = 0) {
    return GetInt(key, static_cast<int>(defaultValue));
  }
  static void SetLong(std::string_view key, int64_t value) { SetInt(key, static_cast<int>(value)); }

  static bool GetBool(std::string_view key, bool defaultValue = false) {
    return GetInt(key, defaultValue) != 0;
  }
  static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

  static float GetFloat(std::string_view key, float defaultValue = 0) {
    return Preferences::GetFloat(key, defaultValue);
  }
  static void SetFloat(std::string_view key, float value) { Preferences::SetFloat(key, value); }

  static double GetDouble(std::string_view key, double defaultValue = 0) {
    return GetFloat(key, static_cast<float>(defaultValue));
  }
  static void SetDouble(std::string_view key, double value) { SetFloat(key, static_cast<float>(value)); }

  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Preferences::GetString(key, defaultValue);
  }
  static void SetString(std::string_view key, std::string_view value) { Preferences::SetString(key, value); }

  // The name behind the service settings' prefix and "_", when there is a prefix.
  static std::string GetRemoteConfigKey(std::string_view rcKey);
  static std::string GetLogEventKey(std::string_view leKey);
};

}  // namespace qm
