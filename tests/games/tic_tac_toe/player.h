#pragma once

#include "drive/driver.h"
#include "games/tic_tac_toe/screens/screen_manager.h"
#include "games/tic_tac_toe/screens/tic_tac_toe_screen_manager.h"

// Plays the tic-tac-toe scene by touch, for the tests and the benchmarks.
namespace qm::Noughtix {

inline TTTGameMode& Match() { return TicTacToeScreenManager::Instance()->GetTTTGameMode(); }

inline bool Shows(ScreenType screen) { return ScreenManager::shared->CurrentScreenType == screen; }

inline int MarksOnBoard() { return Match().Board()->PossibleMoves - Match().Board()->AvailableMoves; }

inline Vec2 PointOf(Spot spot) {
  const auto width = static_cast<float>(Match().Board()->BoardWidth());
  const Vec2 fraction = (Vec2(spot.column, spot.row) + 0.5f) / width;
  return Driver::Get("Board Area/Board").WorldRect().At({fraction.x, 1 - fraction.y});
}

inline bool IsDecided() { return Match().Board()->IsGameOver() || Match().Board()->IsBoardFull(); }

// False when the match ends, or is abandoned, first.
inline bool WaitForTurn(Driver& driver) {
  const auto myTurn = [] { return Shows(ScreenType::TTTGame) && Match().CanReceiveInput(); };
  driver.WaitUntil([&] { return myTurn() || !Match().Board() || IsDecided(); }, 20);
  return myTurn();
}

// The move that the AI would make at that level.
inline Spot Think(const AIDifficultySettings& level) {
  const GameBoard& live = *Match().Board();
  const int width = live.BoardWidth();
  const auto copy = std::make_shared<GameBoard>();
  copy->Init(nullptr, {width, live.WinningLength}, false, true);
  const auto giveTurn = [&](bool crosses) {
    if (copy->IsCrossTurn() != crosses) copy->TogglePlayer();
  };
  for (int cell = 0; cell < width * width; ++cell) {
    if (!live.IsTileMarked(cell)) continue;
    giveTurn(live.GetMarkAt(cell / width, cell % width) == Mark::X);
    copy->PlaceMark(cell / width, cell % width);
  }
  giveTurn(live.IsCrossTurn());
  TTTAI ai;
  ai.Init(copy, live.IsCrossTurn(), level);
  ai.Play();
  return copy->LastPlacedMark();
}

// Plays until the match is decided.
inline void PlayOut(Driver& driver, const AIDifficultySettings& level = kHard) {
  while (WaitForTurn(driver)) driver.Tap(PointOf(Think(level)));
}

}  // namespace qm::Noughtix
