/*
 * Looks up and replaces values in a level's grid, and converts between that grid and the flat
 * stored array, with the grid kept as a cache once it is built.
 */
#include "games/blocks/rules/blocks_level_data.h"

#include <algorithm>
#include <cmath>

namespace qm::blocks {

int StatusAt(const Grid& grid, Cell cell) {
  // The row test must stay ahead of grid[cell.row], which would otherwise be read out of range.
  const bool inside = cell.row >= 0 && cell.row < std::ssize(grid) && cell.column >= 0 &&
                      cell.column < std::ssize(grid[cell.row]);
  return inside ? grid[cell.row][cell.column] : STATUS_NO_CELL;
}

std::vector<Cell> CellsOf(const Grid& grid, int value) {
  return CellsWhere(grid, [value](int status) { return status == value; });
}

std::vector<Cell> PieceCells(const Grid& grid) {
  return CellsWhere(grid, [](int status) { return status >= STATUS_TAKED_START; });
}

void ReplaceAll(Grid& grid, int oldValue, int newValue) {
  for (auto& row : grid) std::ranges::replace(row, oldValue, newValue);
}

const Grid& BlocksLevelData::getCellsStatus() const {
  if (!_cellsStatus) {
    // The root is cut to a whole number: 10 values give side 3, and the tenth is left out.
    const int side = static_cast<int>(std::sqrt(static_cast<float>(cellsStatusArray.size())));
    _cellsStatus.emplace();
    for (int row = 0; row < side; ++row) {
      const auto first = cellsStatusArray.begin() + row * side;
      _cellsStatus->emplace_back(first, first + side);
    }
  }
  return *_cellsStatus;
}

// Updates array and cache together; writing to the array alone does not refresh a grid already
// built.
void BlocksLevelData::setCellsStatus(Grid grid) {
  cellsStatusArray.clear();
  for (const auto& row : grid) cellsStatusArray.insert(cellsStatusArray.end(), row.begin(), row.end());
  _cellsStatus = std::move(grid);
}

}  // namespace qm::blocks
