#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/game_modes.h"
#include "foundation/core/singleton.h"
#include "games/endless_blocks/board/board_generator.h"
#include "games/endless_blocks/rules/grid.h"
#include "games/endless_blocks/rules/tutorial.h"

namespace qm::Quarnel {

class BlockShapesController;

// Runs the board of the endless puzzle. The Grid says what is where; this keeps the cells on screen in step
// with it as blocks are placed, lines are previewed and cleared, and a revive sweeps the middle.
class GamePlay : public Singleton<GamePlay> {
 public:
  // The menu's choices.
  static constexpr int kSmallBoard = 0;
  static constexpr int kLargeBoard = 1;

  static inline Event<GameMode> OnGameStartedEvent;
  static inline Event<> OnShapePlacedEvent;
  static inline Event<GameMode> OnGameOverEvent;
  static inline Event<GameMode, bool> OnGamePausedEvent;

  GamePlay(Ref<BoardGenerator> boardGenerator, Ref<BlockShapesController> blockShapeController);

  // Builds the board and fills the tray, from `progress` when there is one. Once in a scene.
  void StartGame(int index, const std::optional<ProgressData>& progress = {});
  // Loads the scene afresh.
  static void ResetGame();
  void OnBoardGridReady(BlockLines rows);

  const Grid& GetGrid() const { return _grid; }
  const BoardGenerator& Board() const { return *_boardGenerator; }
  BlockShapesController& Tray() const;
  Block& BlockAt(Cell cell) const { return *_allRows.at(cell.row).at(cell.column); }
  const std::vector<Ref<Block>>& GetEntireRow(int row) const { return _allRows.at(row); }
  const std::vector<Ref<Block>>& GetEntirColumn(int column) const { return _allColumns.at(column); }

  // Whether the line looks full, which it also does while a dragged shape would complete it.
  bool IsRowCompleted(int row) const { return LooksFull(GetEntireRow(row)); }
  bool IsColumnCompleted(int column) const { return LooksFull(GetEntirColumn(column)); }
  bool CanHighlightRow(int row) const { return IsRowCompleted(row); }
  bool CanHighlightColumn(int column) const { return IsColumnCompleted(column); }

  void HighlightRow(int row, const Picture& picture);
  void HighlightColumn(int column, const Picture& picture);
  void HighlightAllRows(const std::vector<int>& rows, const Picture& picture);
  void HighlightAllColmns(const std::vector<int>& columns, const Picture& picture);
  void StopHighlightingRow(int row);
  void StopHighlightingColumn(int column);
  void StopHighlight(const std::vector<int>& excludingRows = {},
                     const std::vector<int>& excludingColumns = {});

  void Fill(Cell cell, const std::string& spriteTag);
  // The grid is emptied at once; the cells follow from the middle of each line outwards.
  void ClearRows(const std::vector<int>& rowIds);
  void ClearColumns(const std::vector<int>& columnIds);
  void OnShapePlace() { OnShapePlacedEvent(); }

  std::vector<int> GetMiddleLinesFromGrid(int noOfLines) const { return _grid.MiddleLines(noOfLines); }
  void ClearBoardLinesForRescue();
  void PerfromRescueAction(GameOverReason reason);

  void TutorialRow(bool isShow) { Tint(GetEntireRow(kTutorialLine), isShow); }
  void TutorialCol(bool isShow) { Tint(GetEntirColumn(kTutorialLine), isShow); }

  // Throws std::out_of_range for a tag that is none of kBlockSpriteTags.
  const Picture& GetBlockSpriteWithTag(const std::string& tag) const { return _dictSprite.at(tag); }
  std::vector<BlockShapeInfo> GetStandardBlockShapesInfo() const { return _setting.standardBlockShapesInfo; }
  std::vector<BlockShapeInfo> GetAdvanceBlockShapesInfo() const { return _setting.advancedBlockShapesInfo; }

  bool IsCanRotate() const { return false; }
  bool IsStandardShape() const { return true; }
  bool IsAdvanceShape() const { return false; }
  bool AlwaysKeepFilled() const { return true; }
  float ShapeInactiveSize() const { return 0.5f; }
  Quarnel::BoardSize BoardSize() const { return static_cast<Quarnel::BoardSize>(_grid.Side()); }
  float BlockSpace() const { return 3; }
  float BlockSize() const { return _blockSize; }

 private:
  static bool LooksFull(const std::vector<Ref<Block>>& line);
  void ClearLine(const std::vector<Ref<Block>>& line);
  Routine ClearAllBlocks(std::vector<Ref<Block>> line);
  void Tint(const std::vector<Ref<Block>>& line, bool isShow);

  static inline const PerRun kReset{OnGameStartedEvent, OnShapePlacedEvent, OnGameOverEvent,
                                    OnGamePausedEvent};

  Ref<BoardGenerator> _boardGenerator;
  Ref<BlockShapesController> _blockShapeController;
  GamePlaySettings _setting = GamePlaySettings::Get();
  std::map<std::string, Picture> _dictSprite;
  Grid _grid;
  BlockLines _allRows;
  BlockLines _allColumns;
  std::set<int> _highlightingRows;
  std::set<int> _highlightingColumns;
  float _blockSize = 0;
};

// The picture of the blocks with that tag.
Picture BlockPicture(std::string_view tag);

}  // namespace qm::Quarnel
