/*
 * Turns drawings into lists of cells and moves those lists about, by quarter turns or onto the
 * board, without changing the source shape.
 */
#include "games/endless_blocks/rules/shape.h"

#include <algorithm>

namespace qm::Quarnel {

Shape Shape::Parse(std::span<const std::string> rows) {
  Shape shape{.rowSize = static_cast<int>(rows.size())};
  for (int row = 0; row < shape.rowSize; ++row) {
    const int width = static_cast<int>(rows[row].size());
    shape.columnSize = std::max(shape.columnSize, width);
    for (int column = 0; column < width; ++column) {
      if (rows[row][column] == 'X') shape.cells.push_back({row, column});
    }
  }
  return shape;
}

Shape Shape::Turned(int quarterTurns) const {
  Shape turned = *this;
  for (int turn = 0; turn < quarterTurns; ++turn) {
    // In a box three wide, cell (0, 2) goes to (0, 0) and (0, 0) to (2, 0). The sizes are swapped
    // only after all cells have used the old width.
    for (Cell& cell : turned.cells) cell = {turned.columnSize - 1 - cell.column, cell.row};
    std::swap(turned.rowSize, turned.columnSize);
  }
  return turned;
}

std::vector<Cell> Shape::At(Cell topLeft) const {
  std::vector<Cell> covered;
  for (Cell cell : cells) covered.push_back({topLeft.row + cell.row, topLeft.column + cell.column});
  return covered;
}

}  // namespace qm::Quarnel
