/*
 * Keeps the chapters' parsed levels in one shared levelData, from which the counts and single
 * levels are served, and hands a chosen level to the controller to play.
 */
#include "games/connect/flow_level_manager.h"

#include "foundation/levels/chapter_packs.h"
#include "games/connect/flow_game_controller.h"

namespace qm::connect {
namespace {

ChapterPacks<std::vector<Graph>> levelData("flow", ParseLevelLines<Graph::fromString>);

}  // namespace

std::string FlowLevelManager::PackName(int chapter) { return levelData.Name(chapter); }

std::vector<Graph> FlowLevelManager::loadData(int chapter) {
  return levelData.Read(chapter).value_or(std::vector<Graph>());
}

int FlowLevelManager::GetSectionCount(int chapter) {
  const auto& levels = levelData[chapter];
  return levels ? static_cast<int>(levels->size()) : 0;
}

std::optional<Graph> FlowLevelManager::getLevel(int chapter, int index) {
  const auto& levels = levelData[chapter];
  if (index < 0 || !levels) return std::nullopt;
  // With 30 levels, index 29 and index 30 both give the last one. back() relies on a chapter that
  // is present having at least one level.
  return index < std::ssize(*levels) ? (*levels)[index] : levels->back();
}

void FlowLevelManager::PlayGame(int chapter, int level) {
  FlowGameController::Instance()->reloadData(chapter, level);
}

}  // namespace qm::connect
