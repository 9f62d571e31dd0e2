/*
 * Keeps a position's blocks, grid and search numbers in step: a change to the blocks repaints the
 * grid first, then counts the cells in the target's way and estimates from that grid the work to
 * free them. The estimate is a recursion of its own, which asks what it takes to clear a cell,
 * tries both slides of the block there, and asks the same of the cells those slides need.
 */
#include "games/escape/rules/board.h"

#include <bitset>

namespace qm::escape {

// Guesses the cells that must be slid to free one cell, by pushing whatever is in the way out of the way
// first. It remembers the cells it has asked about, so a ring of blocks that wait for each other ends it.
class Board::Estimate {
 public:
  explicit Estimate(const Board& board) : _board(board) {}

  int toClear(Cell cell) {
    const int index = _board.indexOf(cell);
    // A cell asked about before gives kNoWay, whatever came of it then; this is what bounds the
    // recursion.
    if (_stepCache[index]) return kNoWay;
    _stepCache[index] = true;

    const auto block = _board.getBlockByPosition(cell);
    if (!block) return 0;
    // For the second cell of a block of 3, k is 1: the block must go 2 forward or 2 back to
    // uncover it.
    const int k = (cell - block->first).steps();
    // The two directions share the visited cells, so their order shows in the result.
    const int forward = toSlide(*block, block->axis() * (k + 1));
    const int backward = toSlide(*block, block->axis() * (k - block->length));
    if (forward == kNoWay) return backward;
    return backward == kNoWay ? forward : std::min(forward, backward);
  }

  int toSlide(const Block& block, Cell by) {
    if (!_board.posInBoard(block.first + by) || !_board.posInBoard(block.last() + by)) return kNoWay;
    int sum = 0;
    for (Cell cell : block.allPosition()) {
      const int id = _board.idAt(cell + by);
      if (id == 0 || id == block.ID) continue;
      const int steps = toClear(cell + by);
      // A blocker that cannot be cleared makes the slide dear instead of impossible: the flat 10
      // replaces the sum, and only the edge rules a slide out.
      if (steps == kNoWay) return kTangled;
      sum += steps;
    }
    return sum + by.steps();
  }

 private:
  static constexpr int kTangled = 10;

  const Board& _board;
  std::bitset<kMaxLength * kMaxLength> _stepCache;
};

Board::Board(int length) : _length(length) {
  if (!inRange(length, 0, kMaxLength)) throw LevelError("the board's side is out of range");
  _value.assign(static_cast<size_t>(length) * length, 0);
}

Board Board::build(int length, std::vector<Block> blocks) {
  Board board(length);
  board._blocks = std::move(blocks);
  board.valueBoard();
  return board;
}

void Board::setParent(std::shared_ptr<const Board> parent) {
  _parentCount = parent ? parent->_parentCount + 1 : 0;
  _parent = std::move(parent);
}

void Board::paint(Grid& grid, const Block& block, int id) const {
  for (Cell cell : block.allPosition()) grid[indexOf(cell)] = static_cast<char>(id);
}

const Board::Grid& Board::valueBoard() {
  std::ranges::fill(_value, 0);
  for (const Block& block : _blocks) paint(_value, block, block.ID);
  if (_blocks.empty()) return _value;

  const std::vector<Cell> path = getAllBlockPosOnPath();
  _cost = static_cast<int>(path.size());
  _nextClearStepCount = 0;
  // Each path cell gets a fresh Estimate, so cells visited for one are open again for the next.
  for (Cell cell : path) _nextClearStepCount += getStepCountToMakeCellClear(cell);
  return _value;
}

void Board::move(const Block& block, Cell by) {
  const auto own = std::ranges::find(_blocks, block.ID, &Block::ID);
  if (own != _blocks.end() && own->move(by)) valueBoard();
}

void Board::previewMove(const Block& block, Cell by, Grid& grid) const {
  Block moved = block;
  moved.move(by);
  grid = _value;
  // Erased before it is painted: a block of 2 moved by 1 overlaps its old place, and the other
  // order would wipe the shared cell.
  paint(grid, block, 0);
  paint(grid, moved, block.ID);
}

bool Board::canMove(const Block& block, Cell by) const {
  if (!block.isMoveDirectionValid(by)) return false;
  const MoveRange range = getBlockMoveRange(block);
  // At least one of the two is 0 here, so the sum is the signed distance; 1 free cell before and 2
  // after allow -1 to 2.
  return inRange(by.row + by.column, -range.before, range.after);
}

MoveRange Board::getBlockMoveRange(const Block& block) const {
  MoveRange range;
  while (isFree(block.first - block.axis() * (range.before + 1))) ++range.before;
  while (isFree(block.last() + block.axis() * (range.after + 1))) ++range.after;
  return range;
}

std::vector<Cell> Board::getAllBlockPosOnPath() const {
  std::vector<Cell> path;
  path.reserve(_length);
  for (Cell cell = getTargetRight() + Vector2Imp::Right; cell.column < _length; ++cell.column) {
    if (idAt(cell) != 0) path.push_back(cell);
  }
  return path;
}

std::optional<Block> Board::getBlockByPosition(Cell cell) const {
  // An empty cell's 0 matches no block, as IDs start at 1, and so gives nothing.
  return posInBoard(cell) ? getBlockById(idAt(cell)) : std::nullopt;
}

std::optional<Block> Board::getBlockById(int id) const {
  const auto found = std::ranges::find(_blocks, id, &Block::ID);
  if (found == _blocks.end()) return std::nullopt;
  return *found;
}

int Board::getStepCountToMakeCellClear(Cell cell) const { return Estimate(*this).toClear(cell); }

int Board::getBlockMoveStepCount(const Block& block, Cell by) const {
  return Estimate(*this).toSlide(block, by);
}

int Board::CompareTo(const Board& other) const {
  // Moves made plus the cells still to slide, then blocked cells as the tie-break; the lower pair
  // wins, so 2 + 5 beats 4 + 4.
  const std::pair own{_nextClearStepCount + _parentCount, _cost};
  const std::pair others{other._nextClearStepCount + other._parentCount, other._cost};
  return own < others ? 1 : own > others ? -1 : 0;
}

bool Board::fits(const Block& block) const {
  return std::ranges::all_of(block.allPosition(), [this](Cell cell) { return isFree(cell); });
}

bool Board::addBlock(const Block& block, int index) {
  if (!fits(block)) return false;
  // Inserting at 0 makes the block the new target.
  _blocks.insert(index < 0 || index > std::ssize(_blocks) ? _blocks.end() : _blocks.begin() + index, block);
  valueBoard();
  return true;
}

void Board::removeBlock(const Block& block) {
  const auto found = std::ranges::find_if(_blocks, [&](const Block& own) { return own.Equals(block); });
  if (found != _blocks.end()) _blocks.erase(found);
  valueBoard();
}

}  // namespace qm::escape
