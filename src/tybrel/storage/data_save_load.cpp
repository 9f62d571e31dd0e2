/*
 * Writes one JSON value to one file and reads it back, under a data folder that can be replaced at
 * run time. Saving and reading share a set of paths: a file that could neither be read nor moved
 * aside is entered there, and Save then refuses to overwrite it for the rest of the run.
 */
#include "tybrel/storage/data_save_load.h"

#include <set>

#include "engine/assets/assets.h"
#include "platform/files.h"
#include "tybrel/core/guarded.h"
#include "tybrel/core/log_utils.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

Guarded<fs::path> replacedDataPath;
// Unreadable files that could not be moved aside either. Its lock is also the turn to write.
Guarded<std::set<fs::path>> untouchable;

}  // namespace

fs::path DataSaveLoad::PersistentDataPath() {
  const fs::path replaced = *replacedDataPath.Lock();
  // An empty path means no replacement, so setting one brings the default folder back.
  return replaced.empty() ? Files::DataFolder() : replaced;
}

void DataSaveLoad::SetPersistentDataPath(fs::path path) { *replacedDataPath.Lock() = std::move(path); }

fs::path DataSaveLoad::StreamingAssetsPath() { return Assets::ShippedFolder(); }

fs::path DataSaveLoad::GetFilePath(const std::string& folderName, const std::string& fileName) {
  const fs::path folder = PersistentDataPath() / ("data/" + folderName);
  return fileName.empty() ? folder : folder / (fileName + ".txt");
}

void DataSaveLoad::Save(const Json& data, const std::string& folder, const std::string& file) {
  const fs::path path = GetFilePath(folder, file);
  // Held to the end of the function, so that Read cannot enter the path between the check and the
  // write.
  const auto paths = untouchable.Lock();
  const std::error_code error = paths->contains(path) ? make_error_code(std::errc::file_exists)
                                                      : Files::Replace(path, DumpAsciiJson(data));
  if (error) {
    TybrelLogUtils::Warning("Failed to save data to: " + path.string(), kTybrelCoreColor);
    TybrelLogUtils::Error(std::system_error(error), kTybrelCoreColor);
  } else {
    TybrelLogUtils::Info("Save data to: " + path.string(), kTybrelCoreColor);
  }
}

void DataSaveLoad::Read(const fs::path& path, const std::function<void(const Json&)>& take) {
  const FileRead read = Files::Read(path);
  if (std::error_code ignored; read.Missing() && !fs::exists(path.parent_path(), ignored)) {
    TybrelLogUtils::Warning("File or path does not exist! " + path.string(), kTybrelCoreColor);
    return;
  }
  try {
    if (!read.Ok()) throw std::system_error(read.error);
    TybrelLogUtils::Info("Loading all data from: " + path.string(), kTybrelCoreColor);
    const auto json = ParseJson(read.bytes);
    if (!json) throw std::runtime_error("The file is not JSON");
    // This runs inside the try because `take` converts the value and throws when the type is
    // wrong; such a file is then treated like one that is not JSON.
    take(*json);
  } catch (const std::exception& error) {
    TybrelLogUtils::Warning("Failed to load data from: " + path.string(), kTybrelCoreColor);
    TybrelLogUtils::Warning(error.what(), kTybrelCoreColor);
    // A missing file holds nothing to preserve, so its path stays open to the next Save.
    if (!read.Missing() && !Files::KeepAside(path)) untouchable.Lock()->insert(path);
  }
}

}  // namespace qm
