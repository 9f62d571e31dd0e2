#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/levels/level_manager.h"
#include "games/connect/rules/graph.h"

namespace qm::connect {

// Finds the levels in their chapter packs and starts them. Each pack is read once a run; one that is missing,
// damaged or empty is a logged error and a chapter of no levels.
class FlowLevelManager : public ILevelManager {
 public:
  static std::string PackName(int chapter);

  // Reads the pack afresh.
  static std::vector<Graph> loadData(int chapter);
  static int GetSectionCount(int chapter);
  // A copy to draw on. An index past the chapter's end gives its last level.
  static std::optional<Graph> getLevel(int chapter, int index);

  static void PlayGame(int chapter, int level);
  void playGame(int section, int level) override { PlayGame(section, level); }
};

}  // namespace qm::connect
