#include "games/connect/flow_level_manager.h"

#include <fmt/format.h>

#include <map>

#include "foundation/cipher/level_pack.h"
#include "games/connect/flow_game_controller.h"
#include "platform/log.h"
#include "platform/per_run.h"

namespace qm::connect {
namespace {

std::map<int, std::vector<Graph>> levelData;
const PerRun kReset{levelData};

const std::vector<Graph>& LevelsOf(int chapter) {
  if (!levelData.contains(chapter)) levelData[chapter] = FlowLevelManager::loadData(chapter);
  return levelData[chapter];
}

}  // namespace

std::string FlowLevelManager::PackName(int chapter) { return fmt::format("leveldata/flow_{}", chapter); }

std::vector<Graph> FlowLevelManager::loadData(int chapter) {
  std::vector<Graph> levels;
  try {
    for (const auto& line : LevelPack::Lines(LevelPack::Read(PackName(chapter)))) {
      levels.push_back(Graph::fromString(line));
    }
    return levels;
  } catch (const std::invalid_argument& fault) {
    Log::Error(fmt::format("{}: level {}: {}", PackName(chapter), levels.size(), fault.what()));
  } catch (const std::exception& fault) {
    Log::Error(fault.what());
  }
  return {};
}

int FlowLevelManager::GetSectionCount(int chapter) { return static_cast<int>(LevelsOf(chapter).size()); }

std::optional<Graph> FlowLevelManager::getLevel(int chapter, int index) {
  const int count = GetSectionCount(chapter);
  if (count == 0) return std::nullopt;
  return LevelsOf(chapter)[std::clamp(index, 0, count - 1)];
}

void FlowLevelManager::PlayGame(int chapter, int level) {
  FlowGameController::Instance()->reloadData(chapter, level);
}

}  // namespace qm::connect
