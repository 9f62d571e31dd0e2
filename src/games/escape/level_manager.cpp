/*
 * Serves level lines by chapter, builds a board from one on request and hands the start of a level
 * to the controller.
 */
#include "games/escape/level_manager.h"

#include "foundation/levels/chapter_packs.h"
#include "games/escape/game_controller.h"

namespace qm::escape {
namespace {

// ReadLevel throws for a line that cannot be played; a good one is stored as the board writes it.
std::string CheckedLine(std::string_view line) { return ReadLevel(line).toString(); }

ChapterPacks<std::vector<std::string>> levelData("escape", ParseLevelLines<CheckedLine>);

}  // namespace

std::string UmLevelManager::PackName(int chapter) { return levelData.Name(chapter); }

std::vector<std::string> UmLevelManager::loadData(int chapter) {
  return levelData.Read(chapter).value_or(std::vector<std::string>());
}

int UmLevelManager::GetSectionCount(int chapter) {
  const auto& lines = levelData[chapter];
  return lines ? static_cast<int>(lines->size()) : 0;
}

std::optional<Board> UmLevelManager::getLevel(int chapter, int index) {
  const auto& lines = levelData[chapter];
  if (index < 0 || !lines) return std::nullopt;
  // With 30 lines, index 29 and any above it give the last.
  return Board::fromString(index < std::ssize(*lines) ? (*lines)[index] : lines->back());
}

void UmLevelManager::PlayGame(int chapter, int level) {
  UmGameController::Instance()->onReset(chapter, level);
}

}  // namespace qm::escape
