/*
 * Splits a board into numbered pieces, one more in each round, with all rounds working on the
 * shared grid _cellsStatus. A round frees the cells of the biggest piece, lets a random flood give
 * some of them back to it, floods the rest with new numbers and merges those into a single new
 * piece. Between rounds no cell is free and the piece numbers run without a gap from
 * STATUS_TAKED_START to _currentTakedIndex; the search for the biggest piece relies on that.
 */
#include "levels/blocks/blocks_level_generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "levels/blocks/board_shapes.h"
#include "levels/common/chapters.h"

namespace qm::blocks {
namespace {

using enum Direction;

constexpr std::array kNeighbours{DIRECTION_BOTTOM, DIRECTION_TOP, DIRECTION_LEFT, DIRECTION_RIGHT};

// A split piece keeps at least two cells, and between these shares of what it had.
constexpr int kLeastKept = 2;
constexpr float kLeastShare = 0.3f;
constexpr float kGreatestShare = 0.7f;

}  // namespace

// The arguments are kept in members, so that the form without arguments can cut more levels of the
// same kind. With kRandomShape each level draws its own shape.
std::vector<BlocksLevelData> BlocksLevelGenerator::generate(int spliteCount, int shapeIndex) {
  _spliteCount = spliteCount;
  _oriShap = shapeIndex;
  std::vector<BlocksLevelData> chapter(levels::kLevelsPerChapter);
  std::ranges::generate(chapter, [this] { return generate(); });
  return chapter;
}

BlocksLevelData BlocksLevelGenerator::generate() {
  initCells();
  _currentTakedIndex = STATUS_TAKED_START;
  // The body runs before the test, so even a count of one would give two pieces. For three pieces
  // it runs twice.
  do {
    splitePiece();
  } while (_currentTakedIndex < _spliteCount);
  return BlocksLevelData(_cellsStatus);
}

Grid BlocksLevelGenerator::getInitCells() {
  return Grid(kShapeSide, std::vector(kShapeSide, STATUS_NO_CELL));
}

// With a startIndex of 4, piece 4 becomes 3 and 5 becomes 4. Number 3 must already be unused, or
// two pieces would become one.
void BlocksLevelGenerator::decreaseOneForCells(Grid& grid, int startIndex) {
  for (Cell cell : CellsWhere(grid, [&](int status) { return status >= startIndex; }))
    --grid[cell.row][cell.column];
}

void BlocksLevelGenerator::initCells() {
  _cellsStatus = BoardShape(_oriShap == kRandomShape ? _random.Range(0, kShapeCount) : _oriShap);
}

void BlocksLevelGenerator::splitePiece() {
  const int biggest = getBiggestPieceIndex(STATUS_TAKED_START, _currentTakedIndex);
  const int size = getPieceCellsCount(biggest);
  // When the biggest piece is too small to split, all the others are as well.
  if (size <= kLeastKept) {
    throw std::invalid_argument(
        fmt::format("cannot cut {} pieces: after {} no piece is large enough to split", _spliteCount,
                    _currentTakedIndex));
  }
  // The cells must be free before the start is chosen, because both the choice and the flood look
  // only at free cells.
  replaceCellNumber(biggest, STATUS_NOT_TAKED);
  const Cell start = selectOneCellOnEdge();
  // A piece of 20 cells draws its target between 6 and 14. For 5 cells the share rounds down to 1,
  // and kLeastKept raises it to 2. The flood may stop short of the target, so its result is not
  // used.
  const int least = std::max(kLeastKept, static_cast<int>(kLeastShare * size));
  selectCell(start, _random.Range(least, static_cast<int>(kGreatestShare * size)), biggest);

  const int highestBefore = _currentTakedIndex;
  fillCells();
  mergeCellsIfPiecesExceed(highestBefore, _currentTakedIndex);
}

// Drops the cells whose four neighbours are all free, which leaves the rim of the freed piece to
// start from.
Cell BlocksLevelGenerator::selectOneCellOnEdge() {
  std::vector<Cell> cells = CellsOf(_cellsStatus, STATUS_NOT_TAKED);
  std::erase_if(cells, [this](Cell cell) { return getCanMoveDirection(cell).size() == kNeighbours.size(); });
  return _random.Pick(cells);
}

int BlocksLevelGenerator::selectCell(Cell cell, int toSelectCount, int fillNumber) {
  // An earlier branch of the same flood may have filled this cell since its direction was drawn.
  // The budget then goes back untouched.
  if (StatusAt(_cellsStatus, cell) != STATUS_NOT_TAKED) return toSelectCount;
  _cellsStatus[cell.row][cell.column] = fillNumber;
  --toSelectCount;

  std::vector<Direction> open = getCanMoveDirection(cell);
  if (open.empty()) return toSelectCount;
  // Range leaves out its upper end, hence the + 1: with three open directions, one to three are
  // drawn. Erasing each drawn one keeps it from being drawn twice.
  std::vector<Direction> drawn(_random.Range(1, static_cast<int>(open.size()) + 1));
  for (Direction& direction : drawn) {
    direction = _random.Pick(open);
    std::erase(open, direction);
  }
  for (Direction direction : drawn) {
    // The branches share one budget. If 5 cells remain and the first branch takes 3, it returns 2
    // for the next.
    if (toSelectCount > 0) toSelectCount = selectCell(cell + Step(direction), toSelectCount, fillNumber);
  }
  return toSelectCount;
}

std::vector<Direction> BlocksLevelGenerator::getCanMoveDirection(Cell cell) const {
  std::vector<Direction> open;
  for (Direction direction : kNeighbours) {
    if (StatusAt(_cellsStatus, cell + Step(direction)) == STATUS_NOT_TAKED) open.push_back(direction);
  }
  return open;
}

// The budget covers all free cells, so a flood ends for want of drawn directions, not of budget.
// Each takes at least its start cell, so the loop ends.
void BlocksLevelGenerator::fillCells() {
  while (const auto cell = getOneEmptyCell())
    selectCell(*cell, getCanSelectedCellsCount(), ++_currentTakedIndex);
}

// A flood follows only some of the open directions, so one fill can leave several new pieces. The biggest
// stays and the others join a neighbour.
void BlocksLevelGenerator::mergeCellsIfPiecesExceed(int oriPieceIndex, int newPieceEndIndex) {
  const int firstNew = oriPieceIndex + 1;
  if (newPieceEndIndex <= firstNew) return;
  const int kept = getBiggestPieceIndex(firstNew, newPieceEndIndex);
  for (int number = firstNew; number <= newPieceEndIndex; ++number) {
    // Renumbering at once matters: if 5 joins 7, it moves on with 7 when that is merged in turn,
    // and no later piece can join the vanished 5.
    if (number != kept) replaceCellNumber(number, _random.Pick(getNearbyNumbers(number)));
  }
  // If 4 was the highest number and the floods made 5, 6 and 7 with 6 the biggest, 5 and 7 are
  // merged away, and 6 then becomes 5. This must follow the loop, which leaves 5 unused.
  replaceCellNumber(kept, firstNew);
  _currentTakedIndex = firstNew;
}

// Lists each neighbour once, so a long shared border does not make it likelier to be picked.
std::vector<int> BlocksLevelGenerator::getNearbyNumbers(int pieceIndex) const {
  std::vector<int> numbers;
  for (Cell cell : CellsOf(_cellsStatus, pieceIndex)) {
    for (Direction direction : kNeighbours) {
      const int status = StatusAt(_cellsStatus, cell + Step(direction));
      const bool isOtherPiece = status >= STATUS_TAKED_START && status != pieceIndex;
      if (isOtherPiece && std::ranges::count(numbers, status) == 0) numbers.push_back(status);
    }
  }
  return numbers;
}

// The first of equal sizes wins, so a tie goes to the lowest number.
int BlocksLevelGenerator::getBiggestPieceIndex(int first, int last) const {
  std::vector<int> sizes;
  for (int number = first; number <= last; ++number) sizes.push_back(getPieceCellsCount(number));
  return first + static_cast<int>(std::ranges::max_element(sizes) - sizes.begin());
}

int BlocksLevelGenerator::getPieceCellsCount(int pieceIndex) const {
  int count = 0;
  for (const auto& row : _cellsStatus) count += static_cast<int>(std::ranges::count(row, pieceIndex));
  return count;
}

std::optional<Cell> BlocksLevelGenerator::getOneEmptyCell() const {
  const std::vector<Cell> cells = CellsOf(_cellsStatus, STATUS_NOT_TAKED);
  return cells.empty() ? std::nullopt : std::optional(cells.front());
}

void BlocksLevelGenerator::replaceCellNumber(int oriCellNumber, int newCellsNumber) {
  ReplaceAll(_cellsStatus, oriCellNumber, newCellsNumber);
}

}  // namespace qm::blocks
