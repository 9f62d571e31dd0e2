#include "foundation/save/data_game_save.h"

#include "foundation/config/config_manager.h"
#include "foundation/config/menu_data.h"
#include "foundation/core/log.h"
#include "foundation/helpers/file_helper.h"
#include "foundation/helpers/time_helper.h"
#include "foundation/save/save_layer.h"
#include "platform/files.h"
#include "platform/log.h"

namespace qm {
namespace {

// A record as the file gave it.
struct Loaded {
  DataGameInit record;
  bool faulty = false;  // a member was of the wrong kind, and has its first-time value
};

// Nothing when the file makes no sense.
std::optional<Loaded> ReadRecord(const std::filesystem::path& file, bool encrypted) {
  // A link to a disk that is not mounted looks like a missing file, but may be hiding a player's progress.
  // So may a file that there is no save method to read.
  if (!std::filesystem::exists(file) || !SaveManager::saveMethod) {
    throw std::system_error(std::make_error_code(std::errc::no_such_device),
                            file.string() + ": cannot be read");
  }
  std::optional<Loaded> loaded;
  const auto take = [&](std::optional<DataGameInit> record, SaveResult, const std::string& message) {
    if (!message.empty()) Log::Error(fmt::format("{}: {}", file.string(), message));
    if (record) loaded = Loaded{std::move(*record), !message.empty()};
  };
  Q4RDataGameSaveControllers::Load<DataGameInit>(file, take, encrypted);
  return loaded;
}

}  // namespace

void DataGameSave::CheckInit() {
  ConfigManager::LoadAll();
  encrypt = AllPlatformsSaveData::Instance().encryptData;
  _mayWrite = false;

  const auto file = GetLocalFilePath(DATA_LOCAL_NAME);
  if (std::filesystem::exists(std::filesystem::symlink_status(file))) {
    if (auto loaded = ReadRecord(file, encrypt)) {
      data = std::move(loaded->record);
      const OrderedJson asRead = record::ToJson(data);
      RepairRanges(data, GameDataTmp::Instance().AvatarCount(), MinigameMenuData::Instance().ChapterCount());
      // What had to be reset may be a newer build's progress, or a fault that someone can mend by hand.
      const bool reset = loaded->faulty || record::ToJson(data) != asRead;
      if (reset && !Files::KeepCopy(file))
        throw std::runtime_error(file.string() + ": is damaged and cannot be copied aside");
      _mayWrite = true;
      // At once, so that the next start does not find the same faults and keep another copy.
      if (reset) SaveToLocal();
      return;
    }
    Q4RLog::Warning("No Data File Found -> Creating new data...");
    if (!Files::KeepAside(file))
      throw std::runtime_error(file.string() + ": is damaged and cannot be set aside");
  }

  Q4RLog::Info("InitDataFirstTime");
  data = {};
  _mayWrite = true;
  SaveToLocal();
}

void DataGameSave::SaveToLocal() {
  if (!_mayWrite) return;
  data.lastLoginStr = Clock::ToIso(Clock::UtcNow());
  data.lastLogin = TimeHelper::LoginStamp(Clock::LocalNow());
  // Lost progress is the player's business too, so this is said whatever the log switches are.
  const auto report = [](SaveResult result, const std::string& message) {
    if (result == SaveResult::Error) Log::Error("Error saving data: " + message);
  };
  Q4RDataGameSaveControllers::Save(data, GetLocalFilePath(DATA_LOCAL_NAME), report, encrypt);
}

void DataGameSave::Clear() { Q4RDataGameSaveControllers::ClearFile(GetLocalFilePath(DATA_LOCAL_NAME)); }
void DataGameSave::ClearAll() { Q4RDataGameSaveControllers::ClearAllData(GetLocalFilePath(DATA_LOCAL_NAME)); }

std::filesystem::path DataGameSave::GetLocalFilePath(std::string_view fileName) {
  return FileHelper::GetWritablePath(fileName);
}

}  // namespace qm
