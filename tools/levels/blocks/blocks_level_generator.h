#pragma once

#include <vector>

#include "games/blocks/rules/outlines.h"
#include "platform/random.h"

namespace qm::blocks {

// Cuts a board shape at random into connected pieces: again and again the biggest piece keeps a part of its
// cells and gives the rest to a new one. It does not judge what it makes; chapter_plan.h does.
class BlocksLevelGenerator {
 public:
  static constexpr int kRandomShape = -1;

  explicit BlocksLevelGenerator(uint64_t seed) : _random(seed) {}

  // A chapter's worth of levels with `spliteCount` pieces each (two at least). Both forms throw
  // std::invalid_argument when no piece is left that can be split before that count is reached.
  std::vector<BlocksLevelData> generate(int spliteCount, int shapeIndex);
  // One more level like the last ones.
  BlocksLevelData generate();

  // A grid of holes.
  static Grid getInitCells();
  // Closes the gap that a removed piece number leaves.
  static void decreaseOneForCells(Grid& grid, int startIndex);

 private:
  void initCells();
  void splitePiece();
  Cell selectOneCellOnEdge();
  // A random flood of at most `toSelectCount` free cells. Returns how many of them it did not take.
  int selectCell(Cell cell, int toSelectCount, int fillNumber);
  std::vector<Direction> getCanMoveDirection(Cell cell) const;
  void fillCells();
  void mergeCellsIfPiecesExceed(int oriPieceIndex, int newPieceEndIndex);
  std::vector<int> getNearbyNumbers(int pieceIndex) const;
  int getBiggestPieceIndex(int first, int last) const;
  int getPieceCellsCount(int pieceIndex) const;
  int getCanSelectedCellsCount() const { return getPieceCellsCount(STATUS_NOT_TAKED); }
  std::optional<Cell> getOneEmptyCell() const;
  void replaceCellNumber(int oriCellNumber, int newCellsNumber);

  Random _random;
  Grid _cellsStatus;
  int _currentTakedIndex = STATUS_TAKED_START;  // The highest piece number in use.
  int _spliteCount = 4;
  int _oriShap = 0;
};

}  // namespace qm::blocks
