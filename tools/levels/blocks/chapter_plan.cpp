#include "levels/blocks/chapter_plan.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "games/blocks/rules/tray_layout.h"
#include "levels/blocks/blocks_level_generator.h"
#include "levels/blocks/board_shapes.h"
#include "levels/common/chapters.h"
#include "levels/common/symmetry.h"

namespace qm::blocks {
namespace {

constexpr uint64_t kSeed = 0xb10c5;
constexpr int kCandidates = 40;  // Fit ones to choose among, for each level.
constexpr int kBatches = 120;    // Of a chapter's worth of cuts each: the patience with one shape.
// What a tray cell this much wider is worth: as much as pieces of perfectly equal size.
constexpr float kTrayCellPerMerit = 20;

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
  return evenness + trayCell / kTrayCellPerMerit - 2 * plainness;
}

using Taken = std::set<std::vector<int>>;

std::vector<int> KeyOf(const BlocksLevelData& level) {
  return levels::RegionGridKey(level.cellsStatusArray, kShapeSide);
}

std::optional<BlocksLevelData> BestCut(int number, int shape, const Taken& taken) {
  BlocksLevelGenerator generator(kSeed + number);
  std::optional<float> bestMerit;
  std::optional<BlocksLevelData> best;
  for (int batch = 0, fit = 0; batch < kBatches && fit < kCandidates; ++batch) {
    for (auto& level : generator.generate(PieceCount(number), shape)) {
      const auto merit = Merit(level);
      if (!merit || taken.contains(KeyOf(level))) continue;
      ++fit;
      if (merit > bestMerit) {
        bestMerit = merit;
        best = std::move(level);
      }
    }
  }
  return best;
}

// Five or six pieces share one line of the tray, and a large board cannot be cut into so few that are short
// enough to show well there. Such a shape gives its turn to the next.
BlocksLevelData ChooseLevel(int number, int& turn, Taken& taken) {
  for (int tried = 0; tried < kShapeCount; ++tried) {
    if (auto level = BestCut(number, kShapeOrder[turn++ % kShapeCount], taken)) {
      taken.insert(KeyOf(*level));
      return std::move(*level);
    }
  }
  throw std::runtime_error("no shape gives a fit level " + std::to_string(number));
}

}  // namespace

std::vector<BlocksChapterData> MakeChapters() {
  Taken taken;
  int turn = 0;
  std::vector<BlocksChapterData> chapters;
  for (int index = 0; index < levels::kChapterCount; ++index) {
    auto& chapter = chapters.emplace_back(BlocksChapterData{.chapterIndex = index});
    for (int level = 0; level < levels::kLevelsPerChapter; ++level) {
      chapter.levels.push_back(ChooseLevel(index * levels::kLevelsPerChapter + level, turn, taken));
    }
  }
  return chapters;
}

}  // namespace qm::blocks
