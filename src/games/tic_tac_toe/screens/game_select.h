#pragma once

#include "games/tic_tac_toe/match/game_mode.h"
#include "games/tic_tac_toe/widgets/scroll_rect_gravity.h"

namespace qm::Noughtix {

// The choice of a match: each button starts one on the board that the carousel shows.
class TicTacToeGameSelect : public Component {
 public:
  TicTacToeGameSelect(TTTGameMode& gameMode, ScrollRectGravity& boardSelector)
      : _gameMode(gameMode), _boardSelector(boardSelector) {}

  void StartAIGame();
  void StartLocalGame();
  void StartOnlineGame();
  static void OpenPrivacyPolicy();
  // Nothing to undo on this screen; it is the scene that takes the player home.
  void Back() {}

 private:
  TTTGameMode& Prepare(int boardIndex);

  Ref<TTTGameMode> _gameMode;
  Ref<ScrollRectGravity> _boardSelector;
};

}  // namespace qm::Noughtix
