#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "foundation/data/record.h"
#include "foundation/levels/grid_cell.h"

namespace qm::blocks {

// Cell values as grid[row][column]. Row 0 is the lowest row, column 0 the leftmost.
using Grid = std::vector<std::vector<int>>;

// A place on a grid, or a corner of its lattice.
using Cell = GridCell;

inline constexpr int STATUS_NO_CELL = -1;     // A hole in the board.
inline constexpr int STATUS_NOT_TAKED = 0;    // A free cell.
inline constexpr int STATUS_TAKED_START = 1;  // The lowest piece number.

// The value at `cell`. Everything outside the grid is a hole.
int StatusAt(const Grid& grid, Cell cell);

// The cells whose value passes `test`, row by row from the bottom.
std::vector<Cell> CellsWhere(const Grid& grid, const auto& test) {
  std::vector<Cell> cells;
  for (int row = 0; row < std::ssize(grid); ++row) {
    for (int column = 0; column < std::ssize(grid[row]); ++column) {
      if (test(grid[row][column])) cells.push_back({row, column});
    }
  }
  return cells;
}
std::vector<Cell> CellsOf(const Grid& grid, int value);
std::vector<Cell> PieceCells(const Grid& grid);
void ReplaceAll(Grid& grid, int oldValue, int newValue);

// One level, which is its own solution: the cells of equal number form one piece.
class BlocksLevelData {
 public:
  BlocksLevelData() = default;
  explicit BlocksLevelData(Grid grid) { setCellsStatus(std::move(grid)); }

  // The largest square that the stored values fill. Built on the first call.
  const Grid& getCellsStatus() const;
  void setCellsStatus(Grid grid);

  std::vector<int> cellsStatusArray;  // The stored form: the rows one after another.
  QM_RECORD(cellsStatusArray)

 private:
  mutable std::optional<Grid> _cellsStatus;
};

// One chapter: the content of a pack.
struct BlocksChapterData {
  int chapterIndex = 0;
  std::vector<BlocksLevelData> levels;
  QM_RECORD(chapterIndex, levels)

  int getChapterIndex() const { return chapterIndex; }
  void setChapterIndex(int index) { chapterIndex = index; }
  const std::vector<BlocksLevelData>& getLevels() const { return levels; }
  void setLevels(std::vector<BlocksLevelData> list) { levels = std::move(list); }
};

}  // namespace qm::blocks
