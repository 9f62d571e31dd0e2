#include "games/escape/level_manager.h"

#include "games/escape/game_controller.h"
#include "games/escape/rules/chapter_pack.h"

namespace qm::escape {

std::vector<std::string> UmLevelManager::loadData(int chapter) { return ReadChapter(chapter); }

const std::vector<std::string>& UmLevelManager::Lines(int chapter) {
  if (!_levelData.contains(chapter)) _levelData[chapter] = loadData(chapter);
  return _levelData[chapter];
}

std::optional<Board> UmLevelManager::getLevel(int chapter, int index) {
  const int count = GetSectionCount(chapter);
  if (index < 0 || count == 0) return std::nullopt;
  return Board::fromString(Lines(chapter)[std::min(index, count - 1)]);
}

void UmLevelManager::PlayGame(int chapter, int level) {
  UmGameController::Instance()->onReset(chapter, level);
}

}  // namespace qm::escape
