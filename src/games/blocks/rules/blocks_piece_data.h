#pragma once

#include <utility>
#include <vector>

#include "games/blocks/rules/blocks_level_data.h"

namespace qm::blocks {

// One piece of a level: a matrix just large enough for its cells, and the board cell under the matrix's
// lower-left corner when the piece is home.
class BlocksPieceData {
 public:
  // The piece's number where it has a cell, STATUS_NO_CELL elsewhere.
  const Grid& getCellsStatus() const { return _cellsStatus; }
  void setCellsStatus(Grid matrix) { _cellsStatus = std::move(matrix); }
  int getRowCount() const { return _rowCount; }
  void setRowCount(int count) { _rowCount = count; }
  int getColumnCount() const { return _columnCount; }
  void setColumnCount(int count) { _columnCount = count; }
  int getPieceIndex() const { return _pieceIndex; }
  void setPieceIndex(int number) { _pieceIndex = number; }
  int getCorrectRow() const { return _home.row; }
  int getCorrectColumn() const { return _home.column; }
  void setCorrectRowColumn(int row, int column) { _home = {row, column}; }

  Cell Home() const { return _home; }
  // The piece's cells within its matrix, row by row from the bottom.
  std::vector<Cell> Cells() const { return PieceCells(_cellsStatus); }

 private:
  Grid _cellsStatus;
  int _rowCount = 0;
  int _columnCount = 0;
  int _pieceIndex = 0;
  Cell _home;
};

// Cuts a level into its pieces, lowest number first. The cells of one number need not touch.
std::vector<BlocksPieceData> generatePieceData(const BlocksLevelData& level);

// The order of the pieces in the tray: mixed, so that it gives nothing away, yet the same at every start.
std::vector<BlocksPieceData> randomPieces(std::vector<BlocksPieceData> pieces);

}  // namespace qm::blocks
