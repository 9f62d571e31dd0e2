// The turns of a match, from the first move to its end.
#include "foundation/foundation.h"
#include "games/tic_tac_toe/match/game_mode.h"
#include "games/tic_tac_toe/match/win_visualizer.h"
#include "games/tic_tac_toe/rules/chance.h"

namespace qm::Noughtix {
namespace {

// Shares of a timed turn at which the bar changes its look.
constexpr float kPlentyOfTime = 0.7f;
constexpr float kSomeTime = 0.4f;

// Gives the index into `sprTimeProgress`. A bound belongs to the band below it: 0.75 gives 0,
// exactly 0.7 gives 1 and exactly 0.4 gives 2.
int UrgencyOf(float shareLeft) {
  if (shareLeft > kPlentyOfTime) return 0;
  return shareLeft > kSomeTime ? 1 : 2;
}

}  // namespace

bool TTTGameMode::CanReceiveInput() const {
  if (!_board || _matchEnded || _inputBlocked || _lookingForMatch) return false;
  // Without an AI both players share the board, so it is open on either's turn; against one, it is
  // closed on the AI's turn and while its move is pending.
  return !_currentAI || (!_aiMove.Running() && IsFirstPlayersTurn());
}

void TTTGameMode::PlayerPlay(int row, int column) {
  if (_matchEnded) return;
  _currentAI ? AIPlayerPlayLoop(row, column) : Player2PlayerPlayLoop(row, column);
}

void TTTGameMode::AIPlayerPlayLoop(int row, int column) {
  AfterPlayersMove(_board->PlayerPlay(row, column, !_isAICross));
}

void TTTGameMode::Player2PlayerPlayLoop(int row, int column) {
  AfterPlayersMove(_board->PlayerPlay(row, column, _board->IsCrossTurn()));
}

// The adviser is a throwaway AI at the hard level with blunders and score differences set to zero.
// It plays the player's mark, or in a match of two the mark to move, and its move ends in
// `AfterPlayersMove` like a touch, so the AI answers it.
void TTTGameMode::Hint() {
  UserAIDifficultySettings flawless;
  flawless.ChangeAllBlunders(0);
  flawless.ChangeAllScoreDiffs(0);
  TTTAI adviser;
  adviser.Init(_board, _currentAI ? !_isAICross : _board->IsCrossTurn(),
               GameModeManager::AISettings(DifficultyLevel::Hard));
  adviser.OverrideUserDiff(flawless);
  AfterPlayersMove(adviser.Play());
}

void TTTGameMode::AfterPlayersMove(PlayResult result) {
  if (result != PlayResult::Placed) return;
  VisualTurn();
  if (_currentAI) PlayAI();
}

void TTTGameMode::AIMoveFirst() {
  // `_firstCrosses` tells which mark opens: with both true the AI has crosses and begins, with
  // only one true it waits for the player.
  if (_isAICross != _firstCrosses) return;
  ScheduleAI(_gameMode == GameMode::OnlineAI ? ModeManager().OnlineFirstWait : ModeManager().AIFirstWait);
}

void TTTGameMode::PlayAI() {
  const bool online = _gameMode == GameMode::OnlineAI;
  if (online) CheckConnection();
  const Spread delay = online ? ModeManager().OnlineDelay : ModeManager().AIDelay;
  ScheduleAI(GameRandom().Range(delay.min, delay.max));
}

void TTTGameMode::ScheduleAI(float delay) {
  // A move already pending keeps its own delay, so the AI never has two under way.
  if (!_aiMove.Running()) _aiMove = StartRoutine(AIPlayAfterDelay(delay));
}

Routine TTTGameMode::AIPlayAfterDelay(float delay) {
  co_await Seconds(delay);
  // Time still runs while the pause popup comes up, and a match must not end behind it.
  while (_isPause) co_await NextFrame();
  // `_currentAI` is read after the waits, so whoever empties or replaces it must stop this routine
  // first.
  if (_currentAI->Play() == PlayResult::Placed) VisualTurn();
}

void TTTGameMode::VisualTurn() {
  const bool first = IsFirstPlayersTurn();
  // Each turn of the player gets a full clock, and the AI's turn runs without one.
  if (_currentAI && _tttCampaignMode == TTTGameplayMode::Time)
    first ? InitTimeMode() : StopCountDownTimeGameplayMode();
  _view.FirstPlayerMark->Get<Animator>()->SetTrigger(first ? "Show" : "Hide");
  _view.SecondPlayerMark->Get<Animator>()->SetTrigger(first ? "Hide" : "Show");
}

void TTTGameMode::GameEnd(int result) {
  if (std::exchange(_matchEnded, true)) return;
  _inputBlocked = true;
  StopCountDownTimeGameplayMode();
  // The last argument is the result as the first player sees it: 1 stays 1 with crosses and
  // becomes -1 with noughts, while 0 stays 0.
  _view.WinVisualizer->ShowWin(result, _board->GetPositionsOfWinningMarks(), _board->LastPlacedMark(),
                               FirstPlayerHasCrosses() ? result : -result);
}

void TTTGameMode::InitTimeMode() {
  StopCountDownTimeGameplayMode();
  IECountDownTTTCampaignMove = StartRoutine(StartTimeGameplayMode());
}

void TTTGameMode::StopCountDownTimeGameplayMode() {
  IECountDownTTTCampaignMove.Stop();
  Image& bar = *_view.imgTimeProgress;
  bar.SetColor(Color::White(0.5f));
  bar.SetPicture(_view.sprTimeProgress[0]);
  bar.fillAmount = 1;
}

Routine TTTGameMode::StartTimeGameplayMode() {
  const auto seconds =
      static_cast<float>(GameRemoteConfigValues::tictactoe_campaign_cooldown_wait_player_think);
  const Ref<Image> bar = _view.imgTimeProgress;
  bar->SetColor(Color::White());
  float left = seconds;
  do {
    co_await NextFrame();
    // `continue` jumps to the loop's condition, where `_isPause` keeps the loop alive, so `left`
    // stands still through a pause.
    if (_isPause) continue;
    left -= Time::Delta();
    bar->fillAmount = left > 0 ? left / seconds : 0;
    bar->SetPicture(_view.sprTimeProgress[UrgencyOf(bar->fillAmount)]);
  } while (left > 0 || _isPause);
  // Must come last: once the move is placed, `VisualTurn` stops the timer, which is this very
  // routine.
  AfterPlayersMove(_board->PlayRandomMove(_board->IsCrossTurn()));
}

}  // namespace qm::Noughtix
