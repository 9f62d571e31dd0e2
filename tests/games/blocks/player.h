#pragma once

#include <stdexcept>

#include "drive/driver.h"
#include "games/blocks/blocks_level_loader.h"

// Plays Blocks with a finger, for the tests and the benchmarks.
namespace qm::blocks {

inline BlocksLevelLoader& Loader() { return *BlocksLevelLoader::Instance(); }
inline BlocksPieceController& Piece(int number) { return *Loader().getPieceController(number); }

// The world point of the middle of the piece's first cell.
inline Vec2 FirstCellOf(const BlocksPieceController& piece) {
  const Cell cell = piece.getPieceData().Cells().front();
  return piece.ToWorld(piece.LocalRect().min +
                       (Vec2(cell.column, cell.row) + 0.5f) * Loader().Area().getOneCellWidth());
}

// Picks the piece up and carries it over `corner`, a little off true as a hand would. Returns where the
// finger is.
inline Vec2 Carry(Driver& driver, const BlocksPieceController& piece, Cell corner, int moves = 1) {
  constexpr Vec2 kSloppiness{20, -25};
  const Vec2 from = FirstCellOf(piece);
  driver.Down(from);
  const Vec2 place =
      Loader().Area().getCellPosition(corner) + Vec2(piece.getPieceWidth() / 2, 0) + kSloppiness;
  const Vec2 to = from + piece.Parent()->ToWorld(place) - piece.WorldPosition();
  if (!Camera::View().Contains(to)) throw std::runtime_error("The finger would have to leave the screen");
  for (int move = 1; move <= moves; ++move) driver.Move(Lerp(from, to, static_cast<float>(move) / moves));
  return to;
}

inline void Drop(Driver& driver, const BlocksPieceController& piece, Cell corner, int moves = 1) {
  driver.Up(Carry(driver, piece, corner, moves));
}

// Drags home every piece that is not, in tray order, but for the last `spare` ones.
inline void Solve(Driver& driver, int spare = 0, int moves = 1) {
  auto pieces = Loader().Pieces();
  pieces.resize(pieces.size() - spare);
  for (const auto& piece : pieces) {
    if (!piece->checkPositionCorrect()) Drop(driver, *piece, piece->getPieceData().Home(), moves);
  }
}

}  // namespace qm::blocks
