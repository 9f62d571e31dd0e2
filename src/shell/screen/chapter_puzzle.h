#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/save/data_game_save.h"

namespace qm {

// All that the shell needs to know of a chapter puzzle to run its menu, purchases, hints and progress.
struct ChapterPuzzle {
  // What analytics and a finished chapter's cell take a chapter to hold, whatever its pack does.
  static constexpr int kNominalLevelCount = 50;

  // Where the player record keeps its progress and its open chapters.
  ChapterSaves DataGameInit::*saves = nullptr;
  std::vector<int> PlayerInfo::*unlocked = nullptr;
  // May throw for a missing or damaged pack: the shell logs that once and counts no levels.
  std::function<int(int chapter)> levelCount;
  std::function<void(int chapter, int level)> playLevel;
  // Analytics names.
  std::string levelEvent;
  std::string unlockEvent;
  std::string hintEvent;
  std::string hintAdPlace;

  // Made at level 0 on first use.
  ChapterSave& Save(int chapter) const {
    return (DataGameSave::data.*saves).try_emplace(chapter, ChapterSave{chapter, 0}).first->second;
  }
  std::vector<int>& UnlockedChapters() const { return DataGameSave::data.playerInfo.*unlocked; }
};

}  // namespace qm
