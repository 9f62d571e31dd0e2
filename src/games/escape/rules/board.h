#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/escape/rules/block.h"

namespace qm::escape {

// A level line that does not describe a board. The text says what is wrong with it.
class LevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How many free cells lie on either side of a block along its axis.
struct MoveRange {
  int before = 0;
  int after = 0;

  bool operator==(const MoveRange&) const = default;
};

// One position of the puzzle: the blocks, the grid they cover, and the two numbers that steer the hint
// search. The first block is the target, which leaves by the right end of its row. A board is a small value;
// blocks are named by their ID, so a block taken from one copy of a board serves for every other.
class Board {
 public:
  // One byte a cell, row by row: the ID of the block that covers it, or 0.
  using Grid = std::string;

  static constexpr int kMaxLength = 15;  // keeps every ID within a byte

  explicit Board(int length = 0);

  // The blocks must lie on the board.
  static Board build(int length, std::vector<Block> blocks);

  // The level line: the side, then "o|row|column|cells" for each block, with commas between; o is 0 for a
  // horizontal block. Throws LevelError for any other text, and for blocks that overlap or leave the board.
  static Board fromString(std::string_view text);
  std::string toString() const;

  int length() const { return _length; }
  const std::vector<Block>& blocks() const { return _blocks; }
  const Block& target() const { return _blocks.front(); }
  const Grid& value() const { return _value; }

  // The occupied cells between the target and the exit.
  int cost() const { return _cost; }
  // An estimate of the cells that must be slid to free them.
  int nextClearStepCount() const { return _nextClearStepCount; }
  bool isGoal() const { return _cost == 0; }

  // The board that a search made this one from, by one move.
  const std::shared_ptr<const Board>& parent() const { return _parent; }
  void setParent(std::shared_ptr<const Board> parent);
  int getParentCount() const { return _parentCount; }

  Board clone() const { return *this; }

  // Works the grid, the cost and the estimate out from the blocks.
  const Grid& valueBoard();

  // Slides this board's block of that ID. The way must be free.
  void move(const Block& block, Cell by);
  bool canMove(const Block& block, Cell by) const;
  MoveRange getBlockMoveRange(const Block& block) const;

  // The grid as `move` would leave it, written into `grid` to spare the search a board it may not want.
  void previewMove(const Block& block, Cell by, Grid& grid) const;

  bool posInBoard(Cell cell) const {
    return inRange(cell.row, 0, _length - 1) && inRange(cell.column, 0, _length - 1);
  }
  Cell getTargetRight() const { return target().last(); }
  std::vector<Cell> getAllBlockPosOnPath() const;
  int getCurrentCost() const { return static_cast<int>(getAllBlockPosOnPath().size()); }
  std::optional<Block> getBlockByPosition(Cell cell) const;
  std::optional<Block> getBlockById(int id) const;

  // The estimate for freeing one cell, and for one slide of a block; kNoWay where the board's edge forbids
  // it.
  static constexpr int kNoWay = -1;
  int getStepCountToMakeCellClear(Cell cell) const;
  int getBlockMoveStepCount(const Block& block, Cell by) const;

  // Positive when the search should try this board before the other.
  int CompareTo(const Board& other) const;

  // Boards are equal when their grids are.
  bool Equals(const Board& other) const { return _value == other._value; }
  size_t GetHashCode() const { return std::hash<Grid>{}(_value); }

  // For authoring. A negative index appends; false when the block does not fit.
  bool addBlock(const Block& block, int index = -1);
  void removeBlock(const Block& block);
  // Appends the level line to the file.
  void save(const std::filesystem::path& file = "Assets/Resources/umlevel.txt") const;

  static bool inRange(int a, int start, int end) { return start <= a && a <= end; }

 private:
  class Estimate;

  int indexOf(Cell cell) const { return cell.row * _length + cell.column; }
  int idAt(Cell cell) const { return static_cast<unsigned char>(_value[indexOf(cell)]); }
  bool isFree(Cell cell) const { return posInBoard(cell) && idAt(cell) == 0; }
  bool fits(const Block& block) const;
  void paint(Grid& grid, const Block& block, int id) const;

  int _length;
  std::vector<Block> _blocks;
  Grid _value;
  int _cost = 0;
  int _nextClearStepCount = 0;
  std::shared_ptr<const Board> _parent;
  int _parentCount = 0;
};

// The board of a line that can be played: one with a target that lies along its row. Throws LevelError.
Board ReadLevel(std::string_view line);

}  // namespace qm::escape
