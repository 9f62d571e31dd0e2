/*
 * Starts a match against the AI, a local one or a simulated online one, each time leaving the
 * campaign and setting the board through Prepare before the game mode is told to start.
 */
#include "games/tic_tac_toe/screens/game_select.h"

#include "platform/links.h"
#include "shell/shell.h"

namespace qm::Noughtix {
namespace {

constexpr int kDifficultyLevels = 3;

}  // namespace

TTTGameMode& TicTacToeGameSelect::Prepare(int boardIndex) {
  _gameMode->LeaveCampaign();
  _gameMode->SelectBoardType(BasicGameMode{boardIndex});
  return *_gameMode;
}

void TicTacToeGameSelect::StartAIGame() {
  // Copies the board index as the popup opens, so the match uses that board whatever the carousel
  // shows when a level is picked.
  const auto onPlay = [this, board = _boardSelector->CurrentlySelectedIndex](int level) {
    _gameMode->ChangeDifficulty(level);
    Prepare(board).StartAIGame();
  };
  PopupChooseDifficulty::Show(Guard(onPlay), kDifficultyLevels);
}

void TicTacToeGameSelect::StartLocalGame() {
  Prepare(_boardSelector->CurrentlySelectedIndex).StartLocalGame();
}

void TicTacToeGameSelect::StartOnlineGame() {
  Prepare(_boardSelector->CurrentlySelectedIndex).StartOnlineGameAI(false, false, false);
}

void TicTacToeGameSelect::OpenPrivacyPolicy() { Links::Open(Q4RSDKSettings::Load().PrivacyPolicy); }

}  // namespace qm::Noughtix
