#pragma once

#include <optional>

#include "foundation/core/singleton.h"
#include "games/air_hockey/rules/difficulty.h"
#include "games/air_hockey/rules/game_play_data.h"
#include "games/air_hockey/rules/table_layout.h"

namespace qm::AirHockey {

// Keeps the game's stored record, which it reads whenever the scene loads, and the bots' settings. The counts
// are those of the chosen difficulty, and are stored as soon as they change.
class GeneralDataManager : public Singleton<GeneralDataManager> {
 public:
  using PlayerInfo = AirHockey::PlayerInfo;

  static constexpr char kDataKey[] = "GameData";
  // Where a record that could not be read is kept.
  static constexpr char kDamagedDataKey[] = "GameData.damaged";

  static void Load_Data();
  static void Save_Data();

  static void IncreasePlayCount();
  static void PlayerWonGame();
  // In whole percent.
  static int GetWinningRate();

  static bool IsParticleEffectOn();

  std::optional<DifficultySetting> GetCurrentDifficulty(std::string_view type) const;

  static inline GamePlayData GameData;
  static inline PlayerInfo WinningPlayer = PlayerInfo::None;

  std::vector<DifficultySetting> difficultySettings = ShippedDifficulties();

 protected:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override { Save_Data(); }

 private:
  static inline const PerRun kReset{GameData, WinningPlayer};
};

}  // namespace qm::AirHockey
