/*
 * Runs a game on the board. StartGame has the generator build the cells, which come back through
 * OnBoardGridReady and are kept both by row and by column. Two records exist side by side: _grid
 * knows which cells are taken, and each Block knows what it shows, previews included. Fill changes
 * both together, but clearing empties _grid at once and lets the blocks follow in a routine.
 */
#include "games/endless_blocks/game_play.h"

#include <fmt/format.h>

#include "foundation/feedback/sounds.h"
#include "games/endless_blocks/tray/block_shapes_controller.h"
#include "games/endless_blocks/ui/block_endless_ui_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shell/shell.h"

namespace qm::Quarnel {
namespace {

// The cells of either board share this width as cells of kNominalCell and their gaps would.
constexpr float kBoardWidth = 835;
constexpr float kNominalCell = 96;

constexpr float kClearStepSeconds = 0.03f;
constexpr int kRescueLines = 3;
constexpr int kTintSprite = 2;

}  // namespace

Picture BlockPicture(std::string_view tag) { return fmt::format("Art/BlockEndless/block_{}.svg", tag); }

GamePlay::GamePlay(Ref<BoardGenerator> boardGenerator, Ref<BlockShapesController> blockShapeController)
    : _boardGenerator(boardGenerator), _blockShapeController(blockShapeController) {
  for (const std::string& tag : kBlockSpriteTags) _dictSprite[tag] = BlockPicture(tag);
}

void GamePlay::StartGame(int index, const std::optional<ProgressData>& progress) {
  // Works because GenerateBoard fills _allRows within the first call.
  if (!_allRows.empty()) return;  // Both menu buttons were pressed at once.
  if (index == kLargeBoard) Q4RAnalyticsManager::LogEvent(Q4RAnalyticsManager::PLAY_INFINITY_BLOCK_10X10);
  if (index == kSmallBoard) Q4RAnalyticsManager::LogEvent(Q4RAnalyticsManager::PLAY_INFINITY_BLOCK_8X8);
  CurrencyManager::Instance()->CoinRoot().SetActive(true);
  MinigameScreenManager::Instance()->OnRestart(ResetGame);
  Sounds::PlayMusicGameplayBg();
  BlockEndlessUIManager::Instance()->StartGame();

  // Any index other than kLargeBoard gives the small board.
  const auto size = index == kLargeBoard ? BoardSize::BoardSize_10X10 : BoardSize::BoardSize_8X8;
  const auto side = static_cast<float>(size);
  // If the gap were 4, the small board would get 835 / 800 * 96, about 100, and the large one 835
  // / 1000 * 96, about 80. The gap itself is not scaled.
  _blockSize = kBoardWidth / (side * kNominalCell + side * BlockSpace()) * kNominalCell;
  // Saved blocks are back in _grid before the shapes are prepared.
  _boardGenerator->GenerateBoard(progress, _blockSize, size, BlockSpace());
  _blockShapeController->PrepareShapeContainer(progress);
}

BlockShapesController& GamePlay::Tray() const { return *_blockShapeController; }

void GamePlay::ResetGame() {
  // The scene runs on under the fade, where a dead end would use up the next run's revive.
  if (const auto game = Instance()) game->Tray().SetEnabled(false);
  // Static state outlives the scene, so it is reset by hand before the scene is loaded again.
  Q4RGameStatics::IsAnimating = false;
  BoardGenerator::IS_REVIVED = false;
  Scenes::ChangeScene(SceneGamePlay::BlockEndless, true);
}

void GamePlay::OnBoardGridReady(BlockLines rows) {
  _allRows = std::move(rows);
  _grid = Grid(static_cast<int>(_allRows.size()));
  _allColumns.assign(_allRows.size(), {});
  for (const auto& row : _allRows) {
    // The columns refer to the same blocks as the rows. Going through the rows in order keeps each
    // column sorted from the top, so its index is the row.
    for (const auto& block : row) _allColumns[block->ColumnId()].push_back(block);
  }
}

// --- Previews ---

bool GamePlay::LooksFull(const std::vector<Ref<Block>>& line) {
  // Counts previewed cells as filled, unlike _grid, which knows only placed blocks.
  return std::ranges::all_of(line, [](const auto& block) { return block->IsFilled(); });
}

void GamePlay::HighlightRow(int row, const Picture& picture) {
  // A line that is already highlighted keeps its picture until the highlight is stopped, even if
  // another is passed.
  if (!_highlightingRows.insert(row).second) return;
  for (const auto& block : GetEntireRow(row)) block->Highlight(picture);
}

void GamePlay::HighlightColumn(int column, const Picture& picture) {
  if (!_highlightingColumns.insert(column).second) return;
  for (const auto& block : GetEntirColumn(column)) block->Highlight(picture);
}

void GamePlay::HighlightAllRows(const std::vector<int>& rows, const Picture& picture) {
  for (int row : rows) HighlightRow(row, picture);
}

void GamePlay::HighlightAllColmns(const std::vector<int>& columns, const Picture& picture) {
  for (int column : columns) HighlightColumn(column, picture);
}

void GamePlay::StopHighlightingRow(int row) {
  for (const auto& block : GetEntireRow(row)) block->Reset();
  _highlightingRows.erase(row);
}

void GamePlay::StopHighlightingColumn(int column) {
  for (const auto& block : GetEntirColumn(column)) block->Reset();
  _highlightingColumns.erase(column);
}

void GamePlay::StopHighlight(const std::vector<int>& excludingRows,
                             const std::vector<int>& excludingColumns) {
  // Goes through a copy, because stopping a line erases it from the set and would invalidate the
  // iterator.
  for (int row : std::set(_highlightingRows)) {
    if (std::ranges::count(excludingRows, row) == 0) StopHighlightingRow(row);
  }
  for (int column : std::set(_highlightingColumns)) {
    if (std::ranges::count(excludingColumns, column) == 0) StopHighlightingColumn(column);
  }
}

// --- Filling and clearing ---

void GamePlay::Fill(Cell cell, const std::string& spriteTag) {
  // Blocks restored from saved progress come through here too, so picture and grid agree from the
  // start.
  BlockAt(cell).PlaceBlock(spriteTag);
  _grid.Fill(cell);
}

void GamePlay::ClearRows(const std::vector<int>& rowIds) {
  BlockEndlessUIManager::Instance()->AdvanceTutorial();
  for (int row : rowIds) {
    _highlightingRows.erase(row);  // It vanishes in the colour it was previewed in.
    ClearLine(GetEntireRow(row));
  }
}

void GamePlay::ClearColumns(const std::vector<int>& columnIds) {
  if (BlockEndlessUIManager::Instance()->AdvanceTutorial()) _blockShapeController->FocusFill();
  for (int column : columnIds) {
    _highlightingColumns.erase(column);
    ClearLine(GetEntirColumn(column));
  }
}

void GamePlay::ClearLine(const std::vector<Ref<Block>>& line) {
  // The whole line is free for the rules before the first block begins to vanish.
  for (const auto& block : line) _grid.Empty(block->Location());
  StartRoutine(ClearAllBlocks(line));
}

// The line is taken by value: the routine lives on after its caller has returned, and a reference
// might not.
Routine GamePlay::ClearAllBlocks(std::vector<Ref<Block>> line) {
  const int count = static_cast<int>(line.size());
  const int middle = (count + 1) / 2;
  for (int step = 0; step < middle; ++step) {
    // Works outwards from the middle: a line of 8 clears 3 and 4, then 2 and 5, 1 and 6, 0 and 7,
    // the last pair after 0.09 s. With an odd count the right-hand index runs past the end in the
    // last step, hence the test against `count`.
    for (int index : std::array{middle - 1 - step, middle + step}) {
      // A very quick player may have filled the cell again by now.
      if (index < count && _grid.IsFree(line[index]->Location())) line[index]->Clear();
    }
    co_await Seconds(kClearStepSeconds);
  }
}

void GamePlay::ClearBoardLinesForRescue() {
  // The same numbers serve as rows and as columns, so the rescue clears a cross through the
  // middle.
  const std::vector<int> ids = GetMiddleLinesFromGrid(kRescueLines);
  ClearRows(ids);
  ClearColumns(ids);
  // Asked for after both clearings, when _grid already has the freed cells, though the blocks may
  // still be vanishing.
  _blockShapeController->ScheduleDeadEndTest();
}

void GamePlay::PerfromRescueAction(GameOverReason reason) {
  // Any other reason leaves the board untouched.
  if (reason == GameOverReason::GRID_FILLED) ClearBoardLinesForRescue();
}

void GamePlay::Tint(const std::vector<Ref<Block>>& line, bool isShow) {
  const Picture& picture = GetBlockSpriteWithTag(kBlockSpriteTags[kTintSprite]);
  // The picture matters only for showing; HideTint puts the cell's own background back.
  for (const auto& block : line) isShow ? block->ShowTint(picture) : block->HideTint();
}

}  // namespace qm::Quarnel
