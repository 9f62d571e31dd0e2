#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/json.h"

namespace qm {

// The component's files, each the 7-bit JSON text of one value. Failures are logged, never thrown. Safe on
// any thread.
class DataSaveLoad {
 public:
  // The player's data folder, unless it was replaced.
  static std::filesystem::path PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
  static std::filesystem::path StreamingAssetsPath();

  // "data/<folder>/<file>.txt"; the folder itself when the file name is empty.
  static std::filesystem::path GetFilePath(const std::string& folderName, const std::string& fileName);

  // Replaces the file whole, one write at a time.
  static void Save(const Json& data, const std::string& folder, const std::string& file);

  // A file that is there but does not read as a T is kept aside.
  template <class T>
  static std::optional<T> Load(const std::string& folder, const std::string& file) {
    std::optional<T> value;
    Read(GetFilePath(folder, file), [&](const Json& json) { value.emplace(json.get<T>()); });
    return value;
  }

 private:
  static void Read(const std::filesystem::path& path, const std::function<void(const Json&)>& take);
};

}  // namespace qm
