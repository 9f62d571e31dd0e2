/*
 * Checks the rules of Blocks on plain grids, then the generator, the shipped packs and the level
 * manager. A grid lists its rows from the first up, with a piece number, 0 or X in each cell.
 * generatePieceData cuts it into the pieces that the tray, the board and the generator tests work
 * on. The level manager's tests also touch state that outlives a test, the loaded chapters and the
 * working directory, and put it back before they end.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/assets.h"
#include "games/blocks/blocks_level_manager.h"
#include "games/blocks/rules/board.h"
#include "games/blocks/rules/outlines.h"
#include "games/blocks/rules/tray_layout.h"
#include "levels/blocks/blocks_level_generator.h"
#include "levels/blocks/board_shapes.h"
#include "levels/blocks/chapter_plan.h"
#include "levels/common/pack_file.h"
#include "levels/common/symmetry.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "support/temp_folder.h"

namespace qm::blocks {
namespace {

using testing::ElementsAre;
constexpr int X = STATUS_NO_CELL;

std::vector<BlocksPieceData> PiecesOf(Grid grid) {
  return generatePieceData(BlocksLevelData(std::move(grid)));
}

// As many single-cell pieces as asked for.
std::vector<BlocksPieceData> Dots(int count) {
  // One row with the numbers 1 to `count`, each used once, so that every piece is a single cell.
  Grid grid(1);
  for (int number = 1; number <= count; ++number) grid[0].push_back(number);
  return PiecesOf(grid);
}

std::vector<int> Numbers(const std::vector<BlocksPieceData>& pieces) {
  std::vector<int> numbers;
  for (const auto& piece : pieces) numbers.push_back(piece.getPieceIndex());
  return numbers;
}

bool IsConnected(const BlocksPieceData& piece) {
  const std::vector<Cell> cells = piece.Cells();
  // Floods from the first cell over shared sides; cells that touch only at a corner do not
  // connect. A cell leaves `left` when it is first reached, so it is visited once and the loop
  // ends. What remains was out of reach. The piece must have at least one cell.
  std::set<Cell> left(cells.begin() + 1, cells.end());
  for (std::vector open{cells.front()}; !open.empty();) {
    const Cell cell = open.back();
    open.pop_back();
    for (Cell step : {Cell{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
      if (left.erase(cell + step)) open.push_back(cell + step);
    }
  }
  return left.empty();
}

TEST(LevelData, GridIsTheLargestSquareOfTheStoredValues) {
  BlocksLevelData level;
  // Eight values hold a square of side 2 but not of side 3, so the last four are ignored. The
  // setter, in contrast, stores all six values of a 2 by 3 grid.
  level.cellsStatusArray = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(level.getCellsStatus(), (Grid{{1, 2}, {3, 4}}));
  level.setCellsStatus({{1, 2, 3}, {4, 5, 6}});
  EXPECT_THAT(level.cellsStatusArray, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(Pieces, AreTrimmedSortedAndNeedNotTouch) {
  // The 0 belongs to no piece. Piece 1 is cut down to its own rows and columns, which puts its
  // home at {0, 1}. Piece 3 keeps the gap between its two cells as X.
  const auto pieces = PiecesOf({{3, 1, X}, {0, 1, 1}, {3, X, 2}});
  ASSERT_THAT(Numbers(pieces), ElementsAre(1, 2, 3));
  EXPECT_EQ(pieces[0].getCellsStatus(), (Grid{{1, X}, {1, 1}}));
  EXPECT_EQ(pieces[0].Home(), (Cell{0, 1}));
  EXPECT_EQ(pieces[2].getCellsStatus(), (Grid{{3}, {X}, {3}}));
}

TEST(Tray, MixesThePiecesAndSharesItsRoom) {
  // The mix is the same on every call: of five pieces the first and last change places, and of
  // eight the third and sixth do so too.
  EXPECT_THAT(Numbers(randomPieces(Dots(5))), ElementsAre(5, 2, 3, 4, 1));
  EXPECT_THAT(Numbers(randomPieces(Dots(8))), ElementsAre(8, 2, 6, 4, 5, 3, 7, 1));

  const glm::vec2 tray{960, 320};  // Both margins are 20.
  EXPECT_FLOAT_EQ(TrayLayout(tray, Dots(6)).SlotCenter(5).y, 160);
  // Seven pieces need two rows. Four slots share 960 - 3 * 20, which makes each 225 wide, and two
  // rows share 320 - 20, which makes each 150 high. The lower row holds three slots, 715 wide with
  // their margins, and is centred: it starts at 122.5, so slot 4 has its middle at 235. With eight
  // pieces the row is full and starts at 0.
  const TrayLayout seven(tray, Dots(7));
  EXPECT_EQ(seven.SlotSize(), glm::vec2(225, 150));
  EXPECT_EQ(seven.SlotCenter(3), glm::vec2(847.5, 245));
  EXPECT_EQ(seven.SlotCenter(4), glm::vec2(235, 75));
  EXPECT_EQ(TrayLayout(tray, Dots(8)).SlotCenter(4), glm::vec2(112.5, 75));
}

TEST(Outlines, RunCounterClockwiseOuterBorderFirst) {
  // Pieces 1 and 2 form one ring, since the outline does not care about numbers. Its border has 12
  // cell sides, which gives 13 points because the first is repeated at the end.
  const auto outlines = getSelectColliderPos1({{1, 1, 1}, {1, X, 2}, {2, 2, 2}}, 10);
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_EQ(outlines[0].size(), 13u);
  EXPECT_EQ(outlines[0][1], glm::vec2(10, 0));
  EXPECT_EQ(outlines[1], (Outline{{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}}));

  // Two cells that touch at a corner are one figure of eight.
  const auto eight = getSelectColliderPos1({{1, X}, {X, 1}}, 1);
  ASSERT_EQ(eight.size(), 1u);
  EXPECT_EQ(eight[0].size(), 9u);
  EXPECT_TRUE(getSelectColliderPos1({{X, 0}, {0, X}}, 1).empty());
}

TEST(Outlines, CloseRoundEveryShapeAndEachOfItsHoles) {
  constexpr std::array kCells{81, 77, 48, 59, 45, 51, 61, 49, 50, 44, 49};
  constexpr std::array kHoles{0, 0, 1, 0, 0, 2, 4, 2, 1, 1, 2};
  for (int shape = 0; shape < kShapeCount; ++shape) {
    SCOPED_TRACE(shape);
    const auto outlines = getSelectColliderPos1(BoardShape(shape), 1);
    ASSERT_EQ(std::ssize(outlines), 1 + kHoles[shape]);
    float area = 0;
    for (const Outline& outline : outlines) {
      EXPECT_EQ(outline.front(), outline.back());
      // The sum of x times the step in y is the area inside a counter-clockwise loop. Holes run
      // the same way round as the border, so they are subtracted. Cells have side 1, so a ring of
      // 3 by 3 would give 9 - 1 = 8, its number of cells.
      const float sign = &outline == &outlines.front() ? 1 : -1;
      for (size_t i = 1; i < outline.size(); ++i)
        area += sign * outline[i].x * (outline[i].y - outline[i - 1].y);
    }
    EXPECT_EQ(area, kCells[shape]);
  }
}

TEST(Board, TakesAPieceOnFreeCellsAndItsOwn) {
  const BlocksLevelData level({{1, 1, 3}, {2, 2, 3}, {X, 3, 3}});
  const auto pieces = generatePieceData(level);
  Board board(level);
  // In turn: onto the hole, over the right edge, below the first row and above the last.
  for (Cell corner : {Cell{2, 0}, {0, 2}, {-1, 0}, {3, 0}}) EXPECT_FALSE(board.Fits(pieces[0], corner));

  board.Place(pieces[0], {1, 1});
  EXPECT_FALSE(board.Fits(pieces[1], {1, 0}));
  EXPECT_THAT(board.PiecesUnder(pieces[2], pieces[2].Home()), ElementsAre(1));
  // Piece 1 lies on {1, 1} and {1, 2} and moves one cell left, so it needs {1, 1} again. Its own
  // cells count as free, and placing it clears {1, 2} for piece 3.
  ASSERT_TRUE(board.Fits(pieces[0], {1, 0}));
  board.Place(pieces[0], {1, 0});
  board.Place(pieces[2], pieces[2].Home());
  EXPECT_FALSE(board.IsCovered());
  board.Place(pieces[1], {0, 0});  // The twins stand on each other's homes.
  EXPECT_TRUE(board.IsCovered());
}

TEST(Generator, CutsAShapeIntoExactlyTheConnectedPiecesAskedFor) {
  struct Case {
    int asked, shape, pieces, cells;
  };
  // Asking for 1 piece still gives 2, and shape 11 has the 81 cells of shape 0.
  for (const Case& c : {Case{4, 0, 4, 81}, {5, 2, 5, 48}, {1, 11, 2, 81}, {12, 9, 12, 44}}) {
    const auto levels = BlocksLevelGenerator(7).generate(c.asked, c.shape);
    ASSERT_EQ(levels.size(), 50u);
    for (const auto& level : levels) {
      const auto pieces = generatePieceData(level);
      // Dots(n) carries the numbers 1 to n, so this also rules out gaps in the numbering.
      EXPECT_EQ(Numbers(pieces), Numbers(Dots(c.pieces)));
      EXPECT_EQ(std::ssize(PieceCells(level.getCellsStatus())), c.cells);
      EXPECT_TRUE(std::ranges::all_of(pieces, IsConnected));
    }
  }
  // Shape 9 has 44 cells, so 44 pieces would have to be single cells.
  EXPECT_THROW(BlocksLevelGenerator(7).generate(44, 9), std::invalid_argument);
}

TEST(ShippedLevels, RiseFromThreePiecesToTwelveAndNeverRepeat) {
  std::set<std::vector<int>> levelsSeen;
  std::set<Grid> shapesSeen;
  std::vector<size_t> pieceCounts;
  for (int chapter = 0; chapter < 5; ++chapter) {
    const auto& data = BlocksLevelManager::LoadChapterData(chapter);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->levels.size(), 50u);
    for (const auto& level : data->levels) {
      const auto pieces = generatePieceData(level);
      for (const auto& piece : pieces) EXPECT_TRUE(IsConnected(piece) && piece.Cells().size() >= 3);
      EXPECT_GE(TrayLayout(kTraySize, pieces).CellWidth(), 36);
      levelsSeen.insert(levels::RegionGridKey(level.cellsStatusArray, kShapeSide));
      // A new board holds no pieces, so its cells show only the shape of the level.
      shapesSeen.insert(Board(level).Cells());
      pieceCounts.push_back(pieces.size());
    }
  }
  EXPECT_EQ(levelsSeen.size(), 250u);
  EXPECT_EQ(shapesSeen.size(), 11u);
  // The counts run on across the chapters, so no chapter may start with fewer pieces than the one
  // before it ended with.
  EXPECT_TRUE(std::ranges::is_sorted(pieceCounts));
  EXPECT_EQ(pieceCounts.front(), 3u);
  EXPECT_EQ(pieceCounts.back(), 12u);
}

TEST(LevelManager, LogsAFaultyPackAndTakesItForAChapterOfNoLevels) {
  const TempFolder folder;
  levels::WritePack(folder.Path(), "leveldata/blocks_0", "");
  levels::WritePack(folder.Path(), "leveldata/blocks_1", R"({"levels": [{"cellsStatusArray": "x"}]})");
  levels::WriteAsset(folder.Path(), "leveldata/blocks_2.txt", "not a pack");
  // Chapters that an earlier test has loaded must not answer for the ones in this folder.
  PerRun::ResetAll();
  Assets::SetOverrideFolder(folder.Path());
  for (int chapter : {0, 1, 2, 5}) {
    const LogCapture log;
    EXPECT_EQ(BlocksLevelManager::GetLevelCount(chapter), 0);
    EXPECT_FALSE(BlocksLevelManager::getLevel(chapter, 0));
    // Two calls but one error: the failed load is remembered and not tried again.
    EXPECT_EQ(log.Count(LogLevel::Error, BlocksLevelManager::PackName(chapter)), 1);
  }
  EXPECT_TRUE(BlocksLevelManager::getLevel(3, 49));
  EXPECT_FALSE(BlocksLevelManager::getLevel(3, 50) || BlocksLevelManager::getLevel(3, -1));
  PerRun::ResetAll();
}

TEST(LevelManager, KeepsAnAuthorsChapterUnderTheWorkingDirectory) {
  const TempFolder folder;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  EXPECT_FALSE(BlocksLevelManager::LoadChapterDataFromGenerator(3));
  EXPECT_TRUE(BlocksLevelManager::saveChapterDataToGenerator({3, {BlocksLevelData({{1, X}, {2, 2}})}}));
  const auto loaded = BlocksLevelManager::LoadChapterDataFromGenerator(3);
  // The working directory belongs to the whole process. It goes back before value() can throw and
  // before the temporary folder is removed.
  std::filesystem::current_path(before);

  EXPECT_TRUE(exists(folder.Path() / "Blocks/BlocksChapterData_3.json"));
  EXPECT_THAT(loaded.value().levels.at(0).cellsStatusArray, ElementsAre(1, X, 2, 2));
}

}  // namespace
}  // namespace qm::blocks
