#pragma once

#include <set>

#include "games/blocks/rules/blocks_piece_data.h"

namespace qm::blocks {

// The board of a level in play: which cells are holes, which are free, and which piece covers the others.
// `corner` is always the board cell under the lower-left corner of a piece's matrix.
class Board {
 public:
  Board() = default;
  explicit Board(const BlocksLevelData& level);

  const Grid& Cells() const { return _cells; }

  // Whether the piece may cover `cell`: it is free, or the piece covers it already.
  bool IsOpenTo(const BlocksPieceData& piece, Cell cell) const;
  bool Fits(const BlocksPieceData& piece, Cell corner) const;
  // The numbers of the other pieces that are in the way.
  std::set<int> PiecesUnder(const BlocksPieceData& piece, Cell corner) const;

  // Moves the piece to `corner`, where it must fit.
  void Place(const BlocksPieceData& piece, Cell corner);
  void Remove(int pieceNumber) { ReplaceAll(_cells, pieceNumber, STATUS_NOT_TAKED); }

  // Any full covering wins, not only the one the level was cut from.
  bool IsCovered() const { return CellsOf(_cells, STATUS_NOT_TAKED).empty(); }

 private:
  Grid _cells;
};

}  // namespace qm::blocks
