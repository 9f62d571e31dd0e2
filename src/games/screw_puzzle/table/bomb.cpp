/*
 * Shows a throbbing bomb and, when triggered, has the table destroy the boards found within the
 * blast radius.
 */
#include "games/screw_puzzle/table/bomb.h"

#include "foundation/animations/to_and_fro.h"
#include "games/screw_puzzle/rules/dimensions.h"
#include "games/screw_puzzle/table/names.h"

namespace qm::ScrewPuzzle {
namespace {

// The picture leaves room round the ball for the fuse.
constexpr float kPictureSize = 3.9f * kBombRadius;
constexpr float kThrobScale = 1.1f;
constexpr float kThrobSeconds = 0.45f;

}  // namespace

Bomb::Bomb(Table& table) : _table(table) {
  auto& picture = Child("Picture", Place::Center({0, 0}, Vec2(kPictureSize))).Add<Image>(art::kBomb);
  ToAndFro(TweenScale(picture, kThrobScale, kThrobSeconds));
}

void Bomb::Trigger() {
  // Read once before the loop, since the board that carries the bomb may be among those destroyed.
  const Vec2 here = WorldPosition();
  for (const Ref<Board>& board : Table::BoardsAt(here, kBlastRadius)) {
    // Reported first, while the board is still in play.
    _table->OnBoardBlasted(*board, here);
    _table->DestroyBoard(*board);
  }
}

}  // namespace qm::ScrewPuzzle
