#pragma once

#include <span>
#include <vector>

#include "games/endless_blocks/rules/shape.h"

namespace qm::Quarnel {

// The lines that one placement completes, in the order in which its cells reach them.
struct Lines {
  std::vector<int> rows;
  std::vector<int> columns;
  Cell lastCell;  // The cell that reached the last of them.

  int Count() const { return static_cast<int>(rows.size() + columns.size()); }
};

// Which cells of the board hold a block. Every rule is decided here; the cells on screen only follow.
class Grid {
 public:
  explicit Grid(int side = 0) : _side(side), _filled(side * side) {}

  int Side() const { return _side; }
  // False also for a place off the board.
  bool IsFree(Cell cell) const;
  bool AreFree(std::span<const Cell> cells) const;
  // A shape of no cells fits nowhere.
  bool FitsAnywhere(const Shape& shape) const;
  // The lines that would be full with blocks on `cells`.
  Lines LinesCompletedBy(std::span<const Cell> cells) const;

  void Fill(Cell cell) { _filled[Index(cell)] = true; }
  void Empty(Cell cell) { _filled[Index(cell)] = false; }

  // `count` neighbouring line numbers round the middle, nearer the top left where there is a choice.
  std::vector<int> MiddleLines(int count) const;

 private:
  int Index(Cell cell) const { return cell.row * _side + cell.column; }

  int _side;
  std::vector<bool> _filled;
};

}  // namespace qm::Quarnel
