#pragma once

#include "engine/engine.h"
#include "games/screw_puzzle/rules/board_shape.h"

namespace qm::ScrewPuzzle {

// Draws a board from its shape, with real holes, as a slab whose lip and shadow stay underneath however it
// turns. Each layer has a colour and a stamp of its own, which tell the player what will collide.
class BoardView : public Component {
 public:
  // Its shape is its own for good, and where it lies is its object's.
  static constexpr bool kDrawsWatchedState = true;

  BoardView(BoardShape shape, Polygon holes, int layer);

  Color GetColor() const;

 protected:
  void Draw(Painter& painter) override;

 private:
  void MakePicture();

  BoardShape _shape;
  Polygon _holes;
  int _style;
  // Made when it is first drawn.
  Picture _picture;
  Rect _bounds;
};

}  // namespace qm::ScrewPuzzle
