#pragma once

#include "engine/engine.h"
#include "foundation/core/game_modes.h"
#include "games/tic_tac_toe/rules/settings.h"

namespace qm::Noughtix {

// The board size and the AI level of the next match, and what they stand for. Nothing here is saved.
class GameModeManager : public Component {
 public:
  static constexpr GameSettings Settings(BasicGameMode mode) {
    switch (mode) {
      case BasicGameMode::_6x6: return k6x6;
      case BasicGameMode::_9x9: return k9x9;
      case BasicGameMode::_11x11: return k11x11;
      default: return k3x3;
    }
  }
  static constexpr AIDifficultySettings AISettings(DifficultyLevel level) {
    return level == DifficultyLevel::Hard ? kHard : level == DifficultyLevel::Medium ? kMedium : kEasy;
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
