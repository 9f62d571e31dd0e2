#pragma once

#include "engine/engine.h"
#include "foundation/core/game_modes.h"
#include "games/tic_tac_toe/rules/settings.h"

namespace qm::Noughtix {

// The board size and the AI level of the next match, and what they stand for. Nothing here is saved.
class GameModeManager : public Component {
 public:
  static constexpr GameSettings _3x3Settings = k3x3;
  static constexpr GameSettings _6x6Settings = k6x6;
  static constexpr GameSettings _9x9Settings = k9x9;
  static constexpr GameSettings _11x11Settings = k11x11;
  static constexpr AIDifficultySettings EasyDifficulty = kEasy;
  static constexpr AIDifficultySettings MediumDifficulty = kMedium;
  static constexpr AIDifficultySettings HardDifficulty = kHard;

  static constexpr GameSettings Settings(BasicGameMode mode) {
    switch (mode) {
      case BasicGameMode::_6x6: return _6x6Settings;
      case BasicGameMode::_9x9: return _9x9Settings;
      case BasicGameMode::_11x11: return _11x11Settings;
      default: return _3x3Settings;
    }
  }
  static constexpr AIDifficultySettings AISettings(DifficultyLevel level) {
    if (level == DifficultyLevel::Hard) return HardDifficulty;
    return level == DifficultyLevel::Medium ? MediumDifficulty : EasyDifficulty;
  }

  GameSettings CurrentGameSettings() const { return Settings(CurrentGameMode); }
  AIDifficultySettings CurrentAIDifficulty() const { return AISettings(CurrentAIDifficultyLevel); }
  void ChangeDifficulty(DifficultyLevel difficulty) { CurrentAIDifficultyLevel = difficulty; }

  // Seconds before the opening move, and before every other. A person takes longer than a machine.
  float AIFirstWait = 0.9f;
  Spread AIDelay{0.35f, 0.7f};
  float OnlineFirstWait = 1.6f;
  Spread OnlineDelay{0.8f, 2.4f};

  BasicGameMode CurrentGameMode = BasicGameMode::_3x3;
  DifficultyLevel CurrentAIDifficultyLevel = DifficultyLevel::Medium;
};

}  // namespace qm::Noughtix
