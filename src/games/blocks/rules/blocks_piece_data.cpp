/*
 * Cuts a level's grid into one tight matrix per piece number and puts the pieces into a fixed
 * mixed order for the tray.
 */
#include "games/blocks/rules/blocks_piece_data.h"

#include <algorithm>
#include <map>

namespace qm::blocks {

std::vector<BlocksPieceData> generatePieceData(const BlocksLevelData& level) {
  const Grid& grid = level.getCellsStatus();
  std::map<int, std::vector<Cell>> cellsByNumber;
  for (Cell cell : PieceCells(grid)) cellsByNumber[StatusAt(grid, cell)].push_back(cell);

  std::vector<BlocksPieceData> pieces;
  for (const auto& [number, cells] : cellsByNumber) {
    const auto [bottom, top] = std::ranges::minmax(cells, {}, &Cell::row);
    const auto [left, right] = std::ranges::minmax(cells, {}, &Cell::column);
    BlocksPieceData& piece = pieces.emplace_back();
    piece.setPieceIndex(number);
    piece.setCorrectRowColumn(bottom.row, left.column);
    piece.setRowCount(top.row - bottom.row + 1);
    piece.setColumnCount(right.column - left.column + 1);

    // Cells (2,3), (3,3) and (3,4) give home (2,3) and a 2x2 matrix in which [0][1] stays
    // STATUS_NO_CELL.
    Grid matrix(piece.getRowCount(), std::vector(piece.getColumnCount(), STATUS_NO_CELL));
    for (Cell cell : cells) matrix[cell.row - bottom.row][cell.column - left.column] = number;
    piece.setCellsStatus(std::move(matrix));
  }
  return pieces;
}

std::vector<BlocksPieceData> randomPieces(std::vector<BlocksPieceData> pieces) {
  // Swaps every second piece of the front half with its mirror image: 1 2 3 4 5 6 becomes 6 2 4 3
  // 5 1.
  for (size_t i = 0; i < pieces.size() / 2; i += 2) std::swap(pieces[i], pieces[pieces.size() - 1 - i]);
  return pieces;
}

}  // namespace qm::blocks
