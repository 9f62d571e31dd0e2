#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/escape/rules/board.h"

namespace qm::escape {

// Finds the levels in their chapter packs and starts them. Each pack is read once a run; one that is missing,
// damaged or empty is a logged error and a chapter of no levels.
class UmLevelManager {
 public:
  static std::string PackName(int chapter);

  // The level lines, read afresh.
  static std::vector<std::string> loadData(int chapter);
  static int GetSectionCount(int chapter);
  // A fresh board; an index past the end gives the last level. Nothing for a negative index or no levels.
  static std::optional<Board> getLevel(int chapter, int index);

  static void PlayGame(int chapter, int level);
};

}  // namespace qm::escape
