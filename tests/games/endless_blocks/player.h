#pragma once

#include "drive/driver.h"
#include "games/endless_blocks/game_play.h"
#include "games/endless_blocks/greedy_player.h"
#include "games/endless_blocks/tray/block_shapes_controller.h"

// Plays endless blocks with a finger, for the tests and the benchmarks.
namespace qm::Quarnel {

inline GamePlay& Game() { return *GamePlay::Instance(); }
inline BlockShape& ShapeIn(int slot) { return *Game().Tray().Slots().at(slot)->blockShape; }

inline std::vector<Shape> TrayShapes() {
  return {ShapeIn(0).GetShape(), ShapeIn(1).GetShape(), ShapeIn(2).GetShape()};
}

// The board as the player sees it, in GreedyPlayer's marks.
inline GreedyPlayer::Board ShownBoard() {
  GreedyPlayer::Board board(Game().GetGrid().Side());
  for (int row = 0; row < std::ssize(board); ++row) {
    for (const auto& block : Game().GetEntireRow(row)) board[row] += block->ShowsBlock() ? '#' : '.';
  }
  return board;
}

// A run that has reached that board, with the named shapes in the tray.
inline ProgressData Position(const GreedyPlayer::Board& board, const std::vector<std::string>& shapes) {
  ProgressData progress;
  for (size_t row = 0; row < board.size(); ++row) {
    std::string& text = progress.gridData.emplace_back();
    for (size_t column = 0; column < board.size(); ++column) {
      const std::string& tag = kBlockSpriteTags[(row / 2 * 3 + column / 2) % kBlockSpriteTags.size()];
      text += board[row][column] == '#' ? "false-" + tag + "," : "true-,";
    }
  }
  for (const std::string& name : shapes) progress.currentShapesInfo.push_back({.shapeName = name});
  return progress;
}

// Picks a shape up and carries its box to `topLeft`. Returns where the finger is.
inline Vec2 Carry(Driver& driver, int slot, Cell topLeft) {
  const Shape& shape = ShapeIn(slot).GetShape();
  const Vec2 first = Game().BlockAt(topLeft).WorldPosition();
  const Vec2 last = Game()
                        .BlockAt({topLeft.row + shape.rowSize - 1, topLeft.column + shape.columnSize - 1})
                        .WorldPosition();
  const Vec2 from = ShapeIn(slot).WorldPosition();
  const Vec2 to = (first + last) * 0.5f - Vec2(0, BlockShape::kDragOffset);
  driver.Down(from);
  for (float share : {0.5f, 1.0f}) driver.Move(Lerp(from, to, share));
  return to;
}

// The same, lets go, and waits until the tray has been refilled and judged.
inline void Drop(Driver& driver, int slot, Cell topLeft) {
  driver.Up(Carry(driver, slot, topLeft));
  driver.Wait(0.85f);
}

}  // namespace qm::Quarnel
