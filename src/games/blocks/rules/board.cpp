/*
 * Keeps track of which piece covers which board cell. The constructor empties the solved grid but
 * keeps its holes; the checks and Place then work on that one grid.
 */
#include "games/blocks/rules/board.h"

#include <algorithm>

namespace qm::blocks {

Board::Board(const BlocksLevelData& level) : _cells(level.getCellsStatus()) {
  for (Cell cell : PieceCells(_cells)) _cells[cell.row][cell.column] = STATUS_NOT_TAKED;
}

bool Board::IsOpenTo(const BlocksPieceData& piece, Cell cell) const {
  const int status = StatusAt(_cells, cell);
  return status == STATUS_NOT_TAKED || status == piece.getPieceIndex();
}

bool Board::Fits(const BlocksPieceData& piece, Cell corner) const {
  return std::ranges::all_of(piece.Cells(), [&](Cell cell) { return IsOpenTo(piece, corner + cell); });
}

std::set<int> Board::PiecesUnder(const BlocksPieceData& piece, Cell corner) const {
  std::set<int> numbers;
  for (Cell cell : piece.Cells()) {
    const int status = StatusAt(_cells, corner + cell);
    if (status >= STATUS_TAKED_START && status != piece.getPieceIndex()) numbers.insert(status);
  }
  return numbers;
}

void Board::Place(const BlocksPieceData& piece, Cell corner) {
  // Fits lets a piece overlap its own old cells, so these must be freed before the new ones are
  // written, or some would stay taken.
  Remove(piece.getPieceIndex());
  for (Cell cell : piece.Cells()) {
    // A cell outside the grid makes at() throw, but a hole or another piece would simply be
    // overwritten.
    _cells.at(corner.row + cell.row).at(corner.column + cell.column) = piece.getPieceIndex();
  }
}

}  // namespace qm::blocks
