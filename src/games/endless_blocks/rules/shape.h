#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/levels/grid_cell.h"

namespace qm::Quarnel {

// A place on the board or within a shape. Row 0 is the top row, column 0 the leftmost.
using Cell = GridCell;

// A group of cells in a box of `rowSize` by `columnSize`.
struct Shape {
  int rowSize = 0;
  int columnSize = 0;
  std::vector<Cell> cells;

  // From a drawing such as {"X.", "XX"}, in which X is a cell.
  static Shape Parse(std::span<const std::string> rows);

  // Counter-clockwise. The cells keep their order.
  Shape Turned(int quarterTurns) const;
  // The board cells it covers when its box starts at `topLeft`.
  std::vector<Cell> At(Cell topLeft) const;
};

}  // namespace qm::Quarnel
