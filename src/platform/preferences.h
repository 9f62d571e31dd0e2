#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qm {

// Small named values that outlast the run. A key holds one kind of value; read as another kind it gives
// the fallback. Changes stay in memory until Save, which the app calls on pause, focus loss and quit.
// Safe on any thread.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  // A number that is safe to add to, whatever the file says.
  static int GetCount(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  // Does nothing when nothing changed. A failure is logged, and the next call tries again.
  static void Save();

 private:
  friend class Platform;
  static void Load(const std::filesystem::path& file);
};

}  // namespace qm
