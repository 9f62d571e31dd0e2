/*
 * Searches for a way to the goal by always expanding the greatest open board. The constructor
 * queues the start, advance takes boards off the queue, and possibleMoves and move queue their
 * unseen neighbours. Each child holds its parent, which lets path walk back from the goal.
 */
#include "games/escape/rules/solver.h"

namespace qm::escape {

UmSolver::UmSolver(const Board& start) {
  using namespace Vector2Imp;
  // Single steps come before longer slides. A board of length 6 gets 4 single steps and 4 * 4
  // slides of 2 to 5 cells, 20 in all.
  _directions = {Right, Left, Up, Down};
  for (Cell unit : {Right, Left, Up, Down}) {
    for (int cells = 2; cells < start.length(); ++cells) _directions.push_back(unit * cells);
  }
  auto first = std::make_shared<Board>(start);
  first->setParent(nullptr);
  addtoQueue(std::move(first));
}

std::vector<Board> UmSolver::sovle() {
  while (!advance()) continue;
  return path();
}

bool UmSolver::advance() {
  while (!_goal && !_queue.Empty()) {
    ++_count;
    // Copied before Pop, because Top returns a reference into the heap.
    const SharedBoard board = _queue.Top().board;
    _queue.Pop();
    if (board->isGoal()) {
      _goal = board;
    } else {
      possibleMoves(board);
      if (_count % kExpansionsPerSlice == 0) return false;
    }
  }
  return true;
}

void UmSolver::possibleMoves(const SharedBoard& board) {
  for (const Block& block : board->blocks()) {
    // One look along the axis answers `canMove` for all the directions.
    const auto [before, after] = board->getBlockMoveRange(block);
    if (before + after == 0) continue;
    for (Cell by : _directions) {
      // One of row and column is 0, so their sum is the signed distance: Left * 3 gives -3, held
      // against -before.
      if (block.isMoveDirectionValid(by) && Board::inRange(by.row + by.column, -before, after)) {
        move(board, block, by);
      }
    }
  }
}

void UmSolver::move(const SharedBoard& parent, const Block& block, Cell by) {
  // The shared trial grid is looked up first, which saves copying a board for a position already
  // queued.
  parent->previewMove(block, by, _trial);
  if (!_explored.insert(_trial).second) return;
  auto child = std::make_shared<Board>(*parent);
  child->move(block, by);
  child->setParent(parent);
  addtoQueue(std::move(child));
}

std::vector<Board> UmSolver::path() const {
  std::vector<Board> boards;
  for (SharedBoard board = _goal; board; board = board->parent()) boards.push_back(*board);
  std::ranges::reverse(boards);
  return boards;
}

Block MovedBlock(const Board& before, const Board& after) {
  const auto [from, to] = std::ranges::mismatch(before.blocks(), after.blocks(), &Block::Equals);
  return to == after.blocks().end() ? Block() : *to;
}

}  // namespace qm::escape
