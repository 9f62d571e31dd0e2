/*
 * Explores a sliding-block board completely and measures each position's distance from a clear
 * exit row. A position packs the offsets of all blocks into one integer, and masks by block and
 * offset turn it back into occupied cells. The order of steps matters: the constructor packs the
 * start, FindPositions numbers the positions and lists their neighbours, and CountMoves sweeps
 * over those lists. MostMoves and Hardest only read what these leave behind.
 */
#include "levels/escape/position_graph.h"

#include <fmt/format.h>

#include <bit>

namespace qm::levels::escape {
namespace {

// Four bits hold any offset on a side of six, and a 64-bit position has room for 16 blocks.
constexpr int kBits = 4;
constexpr int kUnreached = -1;

int OffsetOf(const Block& block) { return block.isHorizontal() ? block.first.column : block.first.row; }
int OffsetIn(uint64_t position, int block) { return static_cast<int>(position >> (block * kBits) & 0xf); }

Block PlacedAt(Block block, int offset) {
  block.move(block.axis() * (offset - OffsetOf(block)));
  return block;
}

uint64_t Bit(qm::escape::Cell cell) { return uint64_t{1} << (cell.row * kSide + cell.column); }

}  // namespace

PositionGraph::PositionGraph(const std::vector<Block>& blocks) : _blocks(blocks), _cells(blocks.size()) {
  Position start = 0;
  for (int i = 0; i < std::ssize(blocks); ++i) {
    start |= static_cast<Position>(OffsetOf(blocks[i])) << (i * kBits);
    // A block of length 2 gets masks for offsets 0 to 4; the entry for offset 5 stays zero and is
    // not looked up.
    for (int offset = 0; offset + blocks[i].length <= kSide; ++offset) {
      for (auto cell : PlacedAt(blocks[i], offset).allPosition()) _cells[i][offset] |= Bit(cell);
    }
  }
  _positions.push_back(start);
}

std::optional<PositionGraph> PositionGraph::Explore(const std::vector<Block>& blocks, int limit) {
  PositionGraph graph(blocks);
  if (!graph.FindPositions(limit) || !graph.CountMoves()) return std::nullopt;
  return graph;
}

uint64_t PositionGraph::Occupied(Position position) const {
  uint64_t cells = 0;
  for (int i = 0; i < std::ssize(_blocks); ++i) cells |= _cells[i][OffsetIn(position, i)];
  return cells;
}

bool PositionGraph::FindPositions(int limit) {
  // An open-addressed table of indices into `_positions`; the search spends most of its time here.
  std::vector<int> table(std::bit_ceil(static_cast<size_t>(limit) * 2 + 256), kUnreached);
  const auto indexOf = [&](Position position) {
    // The product's top 24 bits pick the slot, and the mask below wraps it to the table's
    // power-of-two size. Probing ends only at a match or a free slot, so the table must never fill
    // up.
    size_t slot = position * 0x9e3779b97f4a7c15 >> 40;
    for (;; ++slot) {
      int& index = table[slot & (table.size() - 1)];
      if (index == kUnreached) {
        index = static_cast<int>(_positions.size());
        _positions.push_back(position);
      }
      if (_positions[index] == position) return index;
    }
  };
  const Position start = _positions.front();
  // The start is taken out and put back through the table, so that it keeps index 0, which
  // MovesFromStart relies on, and is recognised when a move leads back to it.
  _positions.clear();
  indexOf(start);

  for (int current = 0; current < std::ssize(_positions); ++current) {
    // The limit is tested once per expanded position, so the moves of one position can overshoot
    // it; the 256 extra in the table size leaves room for them.
    if (std::ssize(_positions) > limit) return false;
    _firstNeighbour.push_back(static_cast<int>(_neighbours.size()));
    const Position position = _positions[current];
    const uint64_t occupied = Occupied(position);
    for (int i = 0; i < std::ssize(_blocks); ++i) {
      const int from = OffsetIn(position, i);
      const uint64_t others = occupied & ~_cells[i][from];
      for (int step : {1, -1}) {
        for (int to = from + step; to >= 0 && to + _blocks[i].length <= kSide; to += step) {
          // Blocks cannot jump, so the first obstacle ends this direction. Each offset reached
          // before it is a neighbour of its own: a slide of any length is one move.
          if (_cells[i][to] & others) break;
          // Flips just this block's four bits: from 2 to 5, the mask is 2 ^ 5 = 7, and 2 ^ 7 = 5.
          _neighbours.push_back(indexOf(position ^ static_cast<Position>(from ^ to) << (i * kBits)));
        }
      }
    }
  }
  // A closing entry, so that the last position's share has an end as well.
  _firstNeighbour.push_back(static_cast<int>(_neighbours.size()));
  return true;
}

// Every move can be taken back, so one sweep outwards from all the solved positions measures the rest.
bool PositionGraph::CountMoves() {
  const Block& target = _blocks.front();
  _moves.assign(_positions.size(), kUnreached);
  std::vector<int> queue;
  for (int i = 0; i < std::ssize(_positions); ++i) {
    // The difference of two powers of two sets every bit between them. A target of length 2 at
    // offset 1 in row 2 gives 2^18 - 2^15, bits 15 to 17, which are columns 3 to 5 of that row.
    const uint64_t path =
        Bit({target.first.row, kSide}) - Bit({target.first.row, OffsetIn(_positions[i], 0) + target.length});
    if (Occupied(_positions[i]) & path) continue;
    _moves[i] = 0;
    queue.push_back(i);
  }
  for (size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next];
    for (int k = _firstNeighbour[from]; k < _firstNeighbour[from + 1]; ++k) {
      if (_moves[_neighbours[k]] != kUnreached) continue;
      _moves[_neighbours[k]] = _moves[from] + 1;
      queue.push_back(_neighbours[k]);
    }
  }
  return !queue.empty();
}

int PositionGraph::MostMoves() const { return std::ranges::max(_moves); }

std::vector<Block> PositionGraph::Hardest() const {
  const int best =
      std::ranges::max(std::views::iota(0, static_cast<int>(_positions.size())), {},
                       [this](int i) { return std::pair(_moves[i], -OffsetIn(_positions[i], 0)); });
  std::vector<Block> blocks = _blocks;
  for (int i = 0; i < std::ssize(blocks); ++i) blocks[i] = PlacedAt(blocks[i], OffsetIn(_positions[best], i));
  return blocks;
}

std::string LaneSignature(const std::vector<Block>& blocks) {
  std::vector<std::tuple<bool, int, int, int>> lanes;
  for (const Block& block : blocks) {
    const int lane = block.isHorizontal() ? block.first.row : block.first.column;
    lanes.emplace_back(block.isHorizontal(), lane, OffsetOf(block), block.length);
  }
  std::ranges::sort(lanes);
  std::string signature;
  for (auto [horizontal, lane, offset, length] : lanes) {
    // The offset served only to sort blocks within a lane and is left out, as moves change it. A
    // horizontal block of length 3 in row 2 adds "r23".
    signature += fmt::format("{}{}{}", horizontal ? 'r' : 'c', lane, length);
  }
  return signature;
}

}  // namespace qm::levels::escape
