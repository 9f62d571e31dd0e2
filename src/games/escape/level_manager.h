#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/escape/rules/board.h"
#include "platform/per_run.h"

namespace qm::escape {

// Hands out the levels of the chapter packs, each pack read once, and starts them in the scene.
class UmLevelManager {
 public:
  // 0 for a chapter whose pack is faulty.
  static int GetSectionCount(int chapter) { return static_cast<int>(Lines(chapter).size()); }

  // A fresh board; an index past the end gives the last level. Nothing for a negative index or no levels.
  static std::optional<Board> getLevel(int chapter, int index);

  static void PlayGame(int chapter, int level);

  static std::vector<std::string> loadData(int chapter);

 private:
  static const std::vector<std::string>& Lines(int chapter);

  static inline std::map<int, std::vector<std::string>> _levelData;
  static inline const PerRun kReset{_levelData};
};

}  // namespace qm::escape
