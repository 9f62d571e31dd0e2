// The online mode. There is no server: searches, rematches and challenges are staged with texts and waits.
#include "games/tic_tac_toe/match/game_mode.h"
#include "games/tic_tac_toe/rules/chance.h"
#include "games/tic_tac_toe/rules/name_generator.h"
#include "shell/shell.h"

namespace qm::Noughtix {
namespace {

constexpr Spread kSearchSeconds{1, 5};
constexpr float kRematchSeconds = 2;
constexpr float kRejectionSeconds = 2;

}  // namespace

// The board is laid out before the search, and `HasConnection` counts on that: without a board it
// ignores a lost connection. `LeaveCampaign` comes first because `SetGameMode` reads the campaign
// mode.
void TTTGameMode::StartOnlineGameAI(bool isRematch, bool isPlayerAcceptRematch, bool isChallenge) {
  LeaveCampaign();
  SetGameMode(GameMode::OnlineAI);
  SetupOnline();
  GetSettings();
  SetupBoard();
  StartRoutine(TryToFindMatchOnline(isRematch, isPlayerAcceptRematch, isChallenge));
}

// `isPlayerAcceptRematch` counts only in a rematch and `isChallenge` only outside one; both merely
// choose the text.
Routine TTTGameMode::TryToFindMatchOnline(bool isRematch, bool isPlayerAcceptRematch, bool isChallenge) {
  _view.SecondPlayerText->SetText("???");
  CheckConnection();
  if (isRematch) {
    ToggleLoading(true, isPlayerAcceptRematch ? "Restart match..." : "Opponent Accepted!");
    co_await Seconds(kRematchSeconds);
  } else {
    ToggleLoading(true, isChallenge ? "Starting match..." : "Looking for match...");
    co_await Seconds(GameRandom().Range(kSearchSeconds.min, kSearchSeconds.max));
  }
  // `OpenScreen` calls `StopTasks`, so nothing from here on may wait.
  OpenScreen();
  SetupOnlineGameAI(isRematch);
}

void TTTGameMode::SetupOnlineGameAI(bool isRematch) {
  AssignSides();
  SetupPlayerNamesAndMarksOnline(isRematch);
  ConnectAI();
  AIMoveFirst();
}

void TTTGameMode::SetupPlayerNamesAndMarksOnline(bool isRematch) {
  SetupPlayerNamesAndMarks();
  // A rematch keeps the saved name, which then replaces the "Bot" that `SetupPlayerNamesAndMarks`
  // wrote.
  if (!isRematch) AIOnlineSaveName = NameGenerator::GetUserName();
  _view.SecondPlayerText->SetPlainText(AIOnlineSaveName);
}

Routine TTTGameMode::RematchDelay(Answer onRematch) {
  ToggleLoading(true, "Waiting for opponent...");
  const bool rejected = GameRandom().Range(1, 100) <= GameConstant::TICTACTOE_RATIO_OPPONENT_ACCEPT_REMATCH;
  co_await Seconds(static_cast<float>(GameRandom().Range(2, 4)));
  if (rejected) {
    ToggleLoading(true, "Opponent Rejected!");
    co_await Seconds(kRejectionSeconds);
    onRematch(false);
    ToggleLoading(false, "");
  } else {
    // The loading screen stays up: the start only changes its text, and `OpenScreen` hides it when
    // the wait is over.
    StartOnlineGameAI(true, false, false);
    onRematch(true);
  }
}

void TTTGameMode::InitChallenge() {
  StopCountDownChallenge();
  IECountDownChallenge = StartRoutine(CountDownChallenge());
}

Routine TTTGameMode::CountDownChallenge() {
  co_await Seconds(static_cast<float>(_countDownMultiplier) *
                   static_cast<float>(GameRemoteConfigValues::tictactoe_challenge_cooldown_show_popup));
  // Accepting would start a match underneath whatever the player is reading, and a finger that is on a
  // button would start one underneath the challenge.
  while (!Q4RPopups::Stacks.empty() || _view.connectionLostScreen->IsShown() || Input::Held()) {
    co_await Seconds(1);
  }
  PopupRematch::ShowChallenge(Guard([this](bool isAccept) { OnPlayChallenge(isAccept); }));
  // The wait doubles with each challenge shown: a cooldown of 60 seconds gives 60, then 120, then
  // 240. The doubling is done in 64 bits and capped at once, so it cannot overflow.
  _countDownMultiplier = std::min<int64_t>(_countDownMultiplier * 2, std::numeric_limits<int>::max());
}

void TTTGameMode::OnPlayChallenge(bool isAccept) {
  isAccept ? StartOnlineGameAI(false, false, true) : InitChallenge();
}

void TTTGameMode::CheckConnection() {
  // One check at a time: a move made while one is running starts no second.
  if (!_connectionCheck.Running()) _connectionCheck = StartRoutine(AwaitConnection());
}

Routine TTTGameMode::AwaitConnection() {
  bool hasConn = false;
  // The answer lands in this routine's own local, which lives on through the wait; without an
  // answer it stays false, as if offline.
  co_await OnlineManager::CheckInternetConnection([&hasConn](bool answer) { hasConn = answer; });
  // The probes run on through a pause, when the notice could not fade in but would cover the pause popup.
  while (_isPause) co_await NextFrame();
  HasConnection(hasConn);
}

void TTTGameMode::HasConnection(bool hasConn) {
  if (hasConn || !_board || _matchEnded) return;
  _view.connectionLostScreen->Show();
  GoBackForce();
}

void TTTGameMode::ToggleLoading(bool toggle, const std::string& text) {
  _inputBlocked = toggle;
  // Drops a wait saved by `GoBack`, so closing the pause popup cannot bring it back over a match
  // that has opened since.
  _interruptedWait.reset();
  // The text stays while the screen fades.
  if (toggle) _view.txtLoading->SetText(text);
  // Only a change shows or hides the screen; a call with true during a wait just swaps the text.
  if (std::exchange(_lookingForMatch, toggle) == toggle) return;
  toggle ? _view.LoadingScreen->Show() : _view.LoadingScreen->Hide();
}

}  // namespace qm::Noughtix
