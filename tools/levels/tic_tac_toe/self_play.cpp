/*
 * Pits two players against each other on one board that is set up again for each match. The first
 * player has the crosses throughout, so the board's results can be counted as that player's wins
 * and losses.
 */
#include "levels/tic_tac_toe/self_play.h"

#include "games/tic_tac_toe/rules/ai.h"
#include "games/tic_tac_toe/rules/chance.h"

namespace qm::levels::tic_tac_toe {

using namespace Noughtix;

Tally SelfPlay(GameSettings settings, const Player& first, const Player& second, int matches) {
  // Both generators are reseeded on each call, so earlier calls do not affect the tally.
  GameRandom() = Random(1);
  Extensions::rnd() = Random(2);
  Tally tally;
  const auto board = std::make_shared<GameBoard>();
  board->GameOver = [&](int result) {
    ++(result == kCross ? tally.wins : result == kNought ? tally.losses : tally.draws);
  };
  const auto move = [&] {
    const bool crosses = board->IsCrossTurn();
    const Player& player = crosses ? first : second;
    if (!player) return board->PlayRandomMove(crosses);
    TTTAI ai;
    ai.Init(board, crosses, *player);
    return ai.Play();
  };
  for (int match = 0; match < matches; ++match) {
    board->Init(nullptr, settings, false, match % 2 == 0);
    while (move() == PlayResult::Placed) continue;
  }
  return tally;
}

}  // namespace qm::levels::tic_tac_toe
