#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "games/escape/rules/board.h"

namespace qm::levels::escape {

using qm::escape::Block;
using qm::escape::Board;

inline constexpr int kSide = 6;

// Every position that sliding can reach from one arrangement on the 6x6 board, each with the fewest moves
// that clear the exit row from it. It shares no code with the hint search, and is a good deal faster.
class PositionGraph {
 public:
  // Nothing when there are more than `limit` positions or none of them has a clear exit row.
  static std::optional<PositionGraph> Explore(const std::vector<Block>& blocks, int limit);

  // The fewest moves from the arrangement that was explored.
  int MovesFromStart() const { return _moves.front(); }

  int MostMoves() const;

  // A position that takes the most moves; of several, one whose target is farthest from the exit.
  std::vector<Block> Hardest() const;

 private:
  using Position = uint64_t;  // four bits a block: how far along its row or column it stands

  explicit PositionGraph(const std::vector<Block>& blocks);
  bool FindPositions(int limit);
  bool CountMoves();
  uint64_t Occupied(Position position) const;

  std::vector<Block> _blocks;
  std::vector<std::array<uint64_t, kSide>> _cells;  // by block and offset: one bit for each cell it covers
  std::vector<Position> _positions;
  std::vector<int> _neighbours;      // of all positions, one after the other
  std::vector<int> _firstNeighbour;  // where each position's share of that list begins
  std::vector<int> _moves;
};

// What no move changes: the lengths of the blocks in every row and column, in their order. Two levels that
// differ in this cannot be positions of each other.
std::string LaneSignature(const std::vector<Block>& blocks);

}  // namespace qm::levels::escape
