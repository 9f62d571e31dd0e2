#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "games/escape/rules/board.h"
#include "games/escape/rules/priority_queue.h"

namespace qm::escape {

// One best-first search for moves that clear the exit row. It works in slices, so that the game can spread
// it over frames. The way it finds need not be the shortest, but it is always the same for a given board:
// the order of the moves it tries and the heap's handling of ties are what players see as the hint.
class UmSolver {
 public:
  static constexpr int kExpansionsPerSlice = 100;

  explicit UmSolver(const Board& start);

  // Runs the whole search at once and returns its path.
  std::vector<Board> sovle();

  // Expands one slice of boards. True when the search is over.
  bool advance();

  // Once the search is over: the boards from the start to the goal, or none when no goal can be reached.
  std::vector<Board> path() const;

  int expansions() const { return _count; }

 private:
  using SharedBoard = std::shared_ptr<const Board>;

  struct OpenBoard {
    int CompareTo(const OpenBoard& other) const { return board->CompareTo(*other.board); }
    SharedBoard board;
  };

  void possibleMoves(const SharedBoard& board);
  void move(const SharedBoard& parent, const Block& block, Cell by);
  void addtoQueue(SharedBoard board) { _queue.Push({std::move(board)}); }

  PriorityQueue<OpenBoard> _queue;
  std::unordered_set<Board::Grid> _explored;  // every board queued so far, but not the start
  std::vector<Cell> _directions;
  Board::Grid _trial;
  SharedBoard _goal;
  int _count = 0;
};

// The block that one step of a path moves, where it stands after that step.
Block MovedBlock(const Board& before, const Board& after);

}  // namespace qm::escape
