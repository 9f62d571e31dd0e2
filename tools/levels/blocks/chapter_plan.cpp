#include "levels/blocks/chapter_plan.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "games/blocks/rules/tray_layout.h"
#include "levels/blocks/blocks_level_generator.h"
#include "levels/blocks/board_shapes.h"
#include "levels/common/symmetry.h"

namespace qm::blocks {
namespace {

constexpr int kChapterCount = 5;
constexpr uint64_t kSeed = 0xb10c5;
constexpr int kCandidates = 40;  // Fit ones to choose among, for each level.

// The first level, counted through all chapters, that has 3 pieces, 4 pieces, and so on up to 12.
constexpr int kFewestPieces = 3;
constexpr std::array kFirstLevelWithPieces{0, 4, 22, 44, 56, 88, 120, 150, 180, 215};

// Boards with holes and bays give away where pieces go, so each round of shapes ends with the plain ones.
constexpr std::array<int, kShapeCount> kShapeOrder{2, 9, 4, 8, 10, 7, 3, 5, 6, 1, 0};

int PieceCount(int level) {
  const auto stepsReached =
      std::ranges::upper_bound(kFirstLevelWithPieces, level) - kFirstLevelWithPieces.begin();
  return kFewestPieces + static_cast<int>(stepsReached) - 1;
}

// Higher is better; nothing for a level that is not fit to play. It favours pieces of like size that show
// large in the tray, and frowns on plain rectangles, which fit anywhere and say nothing.
std::optional<float> Merit(const BlocksLevelData& level) {
  const auto pieces = generatePieceData(level);
  std::vector<int> sizes;
  int rectangles = 0;
  for (const auto& piece : pieces) {
    sizes.push_back(static_cast<int>(piece.Cells().size()));
    rectangles += sizes.back() == piece.getRowCount() * piece.getColumnCount();
  }
  const auto [smallest, largest] = std::ranges::minmax(sizes);
  const float trayCell = TrayLayout(kTraySize, pieces).CellWidth();
  if (smallest < kLeastPieceCells || trayCell < kLeastTrayCellWidth) return std::nullopt;

  const float evenness = static_cast<float>(smallest) / largest;
  const float plainness = static_cast<float>(rectangles) / pieces.size();
  return evenness + trayCell / 25 - 2 * plainness;
}

BlocksLevelData ChooseLevel(int number, std::set<std::vector<int>>& taken) {
  const auto keyOf = [](const BlocksLevelData& level) {
    return levels::RegionGridKey(level.cellsStatusArray, kShapeSide);
  };
  BlocksLevelGenerator generator(kSeed + number);
  std::optional<float> bestMerit;
  BlocksLevelData best;
  for (int fit = 0; fit < kCandidates;) {
    for (auto& level : generator.generate(PieceCount(number), kShapeOrder[number % kShapeCount])) {
      const auto merit = Merit(level);
      if (!merit || taken.contains(keyOf(level))) continue;
      ++fit;
      if (merit > bestMerit) {
        bestMerit = merit;
        best = std::move(level);
      }
    }
  }
  taken.insert(keyOf(best));
  return best;
}

}  // namespace

std::vector<BlocksChapterData> MakeChapters() {
  constexpr int kLength = BlocksLevelGenerator::kLevelsPerChapter;
  std::set<std::vector<int>> taken;
  std::vector<BlocksChapterData> chapters;
  for (int index = 0; index < kChapterCount; ++index) {
    auto& chapter = chapters.emplace_back(BlocksChapterData{.chapterIndex = index});
    for (int level = 0; level < kLength; ++level)
      chapter.levels.push_back(ChooseLevel(index * kLength + level, taken));
  }
  return chapters;
}

}  // namespace qm::blocks
