#pragma once

#include "foundation/save/data_game_save.h"

namespace qm::ScrewPuzzle {

// The first levels teach, one thing each, and their power-ups are free.
inline constexpr int kMoveTutorial = 1;
inline constexpr int kDestroyTutorial = 2;
inline constexpr int kHintTutorial = 3;

// The level in the player's record, which is made and saved on the first visit.
inline int& CurrentLevel() {
  auto& record = DataGameSave::data.DataScrewPuzle;
  if (!record) {
    record = ScrewPuzzleGameSave{.currentLevel = 1};
    DataGameSave::SaveToLocal();
  }
  return record->currentLevel;
}

inline bool IsTutorialLevel() { return CurrentLevel() <= kHintTutorial; }

}  // namespace qm::ScrewPuzzle
