/*
 * Loads, saves and counts the player's record of matches, and looks up the bots' settings. The
 * record is static and is read again whenever the manager is created. Each count goes into the
 * entry for GameManager's current DifficultyType and is written to the preferences straight away;
 * pausing and quitting save the record too.
 */
#include "games/air_hockey/match/general_data_manager.h"

#include <limits>

#include "foundation/data/record_json.h"
#include "games/air_hockey/match/game_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace qm::AirHockey {
namespace {

// Counts from 1: the first of January gives 1 and the first of February 31 + 1 = 32.
int DayOfYear(Date date) {
  using std::chrono::sys_days;
  return static_cast<int>((sys_days(date) - sys_days(date.year() / 1 / 1)).count()) + 1;
}

void Count(int PlayedWinRecord::*counter) {
  // The index adds an entry for a difficulty that has none yet, so its first match needs no
  // preparation.
  int& count = GeneralDataManager::GameData.PlayedRecord[GameManager::DifficultyType].*counter;
  // Stays at the largest int, since going past it would be undefined behaviour.
  if (count < std::numeric_limits<int>::max()) ++count;
  GeneralDataManager::Save_Data();
}

}  // namespace

void GeneralDataManager::OnCreate() {
  Singleton::OnCreate();
  Load_Data();
}

void GeneralDataManager::OnPause(bool paused) {
  if (paused) Save_Data();
}

void GeneralDataManager::Load_Data() {
  if (!Preferences::HasKey(kDataKey)) {
    GameData.LastRewardDay = DayOfYear(Clock::Today());
    return;
  }
  const std::string stored = Preferences::GetString(kDataKey);
  try {
    GameData = record::Parse<GamePlayData>(stored);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The air hockey record \"{}\" cannot be read: {}", kDataKey, error.what()));
    // The unreadable text is copied to its own key first, because the next Save_Data overwrites
    // kDataKey with the empty record.
    Preferences::SetString(kDamagedDataKey, stored);
    GameData = {};
  }
}

void GeneralDataManager::Save_Data() {
  Preferences::SetString(kDataKey, DumpJson(record::ToJson(GameData)));
  Preferences::Save();
}

void GeneralDataManager::IncreasePlayCount() { Count(&PlayedWinRecord::PlayedGameCount); }
void GeneralDataManager::PlayerWonGame() { Count(&PlayedWinRecord::WonGames); }

int GeneralDataManager::GetWinningRate() {
  // Uses find so that asking for the rate does not add an entry. A difficulty without matches
  // gives 0, which also avoids dividing by zero.
  const auto found = GameData.PlayedRecord.find(GameManager::DifficultyType);
  if (found == GameData.PlayedRecord.end() || found->second.PlayedGameCount <= 0) return 0;
  // The product is made in 64 bits, because a count above about 21 million times 100 overflows an
  // int. The result is rounded down: 2 wins in 3 matches give 66.
  return static_cast<int>(int64_t{found->second.WonGames} * 100 / found->second.PlayedGameCount);
}

bool GeneralDataManager::IsParticleEffectOn() { return Preferences::GetInt("IsParticleEffectOn", 1) == 1; }

std::optional<DifficultySetting> GeneralDataManager::GetCurrentDifficulty(std::string_view type) const {
  const auto found = std::ranges::find(difficultySettings, type, &DifficultySetting::name);
  if (found == difficultySettings.end()) return std::nullopt;
  return *found;
}

}  // namespace qm::AirHockey
