#pragma once

#include <ranges>

#include "games/escape/rules/cell.h"

namespace qm::escape {

enum class Orientation { Vertical = 0, Horizontal = 1 };

// A straight run of cells that slides along its own axis.
struct Block {
  Block() = default;
  Block(Orientation lie, Cell firstCell, int cells, int id)
      : orientation(lie), first(firstCell), length(std::max(cells, 1)), ID(id) {}

  bool isHorizontal() const { return orientation == Orientation::Horizontal; }

  // One step from a cell of the block to its next.
  Cell axis() const { return isHorizontal() ? Vector2Imp::Right : Vector2Imp::Down; }
  Cell last() const { return first + axis() * (length - 1); }

  // The block's cells, from the top or the left.
  auto allPosition() const {
    return std::views::iota(0, length) |
           std::views::transform([from = first, step = axis()](int k) { return from + step * k; });
  }

  bool isMoveDirectionValid(Cell by) const { return (isHorizontal() ? by.row : by.column) == 0; }

  // Refuses a move across the axis; knows nothing of the board's edges or of other blocks.
  bool move(Cell by) {
    if (!isMoveDirectionValid(by)) return false;
    first = first + by;
    return true;
  }

  Block clone() const { return *this; }

  // The same block in the same place.
  bool Equals(const Block& other) const { return ID == other.ID && first == other.first; }

  Orientation orientation = Orientation::Vertical;
  Cell first;
  int length = 0;
  int ID = 0;  // 1 for a level's first block; 0 marks an empty cell of the grid
};

}  // namespace qm::escape
