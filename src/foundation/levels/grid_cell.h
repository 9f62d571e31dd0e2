#pragma once

#include <compare>

namespace qm {

// A place on a grid of rows and columns, or an offset between two. Each game says where its row 0 is.
struct GridCell {
  int row = 0;
  int column = 0;

  friend GridCell operator+(GridCell a, GridCell b) { return {a.row + b.row, a.column + b.column}; }
  friend auto operator<=>(GridCell, GridCell) = default;
};

}  // namespace qm
