#pragma once

#include <optional>
#include <vector>

#include "foundation/config/config_records.h"

namespace qm {

// The home list, the endless puzzle's milestones and the tic-tac-toe campaign, each in file order. They are
// read on first use and kept for the run; a faulty one throws AssetError.
class ConfigManager {
 public:
  static const std::vector<GameInfoConfig>& GetGameInfoConfig();
  static const std::vector<BlockEndlessMilestones>& GetBlockEndlessMilestones();
  static const std::vector<TicTacToeCampaignConfig>& GetTicTacToeCampaignConfigs();

  // The first milestone above `score`.
  static std::optional<BlockEndlessMilestones> GetBlockEndlessMilestoneConfig(int score);

  // Reads every settings and configuration asset of the foundation, so that a faulty one stops the start
  // rather than a game.
  static void LoadAll();
};

}  // namespace qm
