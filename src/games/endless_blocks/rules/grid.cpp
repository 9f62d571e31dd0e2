/*
 * Answers what fits and what a placement completes, from one flat list of flags. The queries rest
 * on IsFree for their bounds check, while Fill and Empty index unchecked.
 */
#include "games/endless_blocks/rules/grid.h"

#include <algorithm>
#include <numeric>

namespace qm::Quarnel {

bool Grid::IsFree(Cell cell) const {
  // The bounds come first because a bad column can give a valid index: with side 8, row 0 column 8
  // would read row 1 column 0.
  return cell.row >= 0 && cell.row < _side && cell.column >= 0 && cell.column < _side &&
         !_filled[Index(cell)];
}

bool Grid::AreFree(std::span<const Cell> cells) const {
  return std::ranges::all_of(cells, [this](Cell cell) { return IsFree(cell); });
}

bool Grid::FitsAnywhere(const Shape& shape) const {
  // AreFree holds for no cells, so an empty shape would otherwise fit.
  if (shape.cells.empty()) return false;
  // The box may hang over the edge where the shape has no cell.
  for (int row = 1 - shape.rowSize; row < _side; ++row) {
    for (int column = 1 - shape.columnSize; column < _side; ++column) {
      if (AreFree(shape.At({row, column}))) return true;
    }
  }
  return false;
}

Lines Grid::LinesCompletedBy(std::span<const Cell> cells) const {
  Grid after = *this;
  for (Cell cell : cells) after.Fill(cell);

  Lines lines;
  for (Cell cell : cells) {
    // Looks along the line through `cell` on which only `varying` changes.
    const auto note = [&](std::vector<int>& found, int id, int Cell::*varying) {
      // A bar lying along a line notes it once.
      if (std::ranges::count(found, id) > 0) return;
      Cell probe = cell;
      for (probe.*varying = 0; probe.*varying < _side; ++(probe.*varying)) {
        if (after.IsFree(probe)) return;
      }
      found.push_back(id);
      lines.lastCell = cell;
    };
    note(lines.rows, cell.row, &Cell::column);
    note(lines.columns, cell.column, &Cell::row);
  }
  return lines;
}

std::vector<int> Grid::MiddleLines(int count) const {
  std::vector<int> ids(count);
  // Side 8 and count 3 start at 2, giving 2, 3, 4.
  std::iota(ids.begin(), ids.end(), (_side - count) / 2);
  return ids;
}

}  // namespace qm::Quarnel
