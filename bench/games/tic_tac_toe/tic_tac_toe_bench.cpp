/*
 * Measures the computer player's move on random half-full boards, then the start and the frames of
 * a whole match on the 11x11 board.
 */
#include "bench/support/budget.h"
#include "games/tic_tac_toe/player.h"
#include "support/minigame_test.h"

namespace qm::Noughtix {
namespace {

// Plays random moves until no more than half the cells are free, and starts again whenever that
// ends the game. With 121 possible moves it stops at 60 free, as 121 / 2 rounds down.
std::shared_ptr<GameBoard> HalfFullBoard() {
  const auto board = std::make_shared<GameBoard>();
  do {
    board->Init(nullptr, k11x11, false, true);
    while (board->AvailableMoves > board->PossibleMoves / 2 && !board->IsGameOver())
      board->PlayRandomMoveOnInit();
  } while (board->IsGameOver());
  return board;
}

QM_MEASURE(TicTacToeMove) {
  std::vector<double> moves;
  for (int i = 0; i < 600; ++i) {
    const auto board = HalfFullBoard();
    TTTAI ai;
    // Cycles through three difficulties, so 600 boards give each of them 200.
    ai.Init(board, board->IsCrossTurn(), GameModeManager::AISettings(DifficultyLevel{i % 3}));
    moves.push_back(bench::MillisecondsOf([&] { ai.MakeMove(); }));
  }
  // The slowest six or so of the 600 moves lie above this figure.
  bench::Report("Tic-tac-toe: AI move on a half-full 11x11 board, 99th percentile",
                bench::Percentile(moves, 0.99), "ms", 0.2);
}

QM_MEASURE(TicTacToePlay) {
  MinigamePlayer player;
  player.OpenGame(SceneGamePlay::TicTacToe);
  Driver& driver = *player.app;
  Match().SelectBoardType(BasicGameMode::_11x11);
  Match().ChangeDifficulty(static_cast<int>(DifficultyLevel::Hard));
  bench::ReportStarts("Tic-tac-toe: start of an 11x11 match", driver, [&] {
    Match().After(0, [] { Match().StartAIGame(); });
    driver.Wait(0.6f);
  });
  bench::ReportFrames("Tic-tac-toe", driver, [&] {
    PlayOut(driver);
    driver.Wait(1.2f);
  });
}

}  // namespace
}  // namespace qm::Noughtix
