/*
 * Runs the end of a match from the verdict to the way out. ShowWin sets the header and then either
 * starts the routine that draws the line or, for a draw, goes straight to ShowEndScreen, where the
 * routine also ends. ShowEndScreen fills the win panel with copies of the board and line and
 * decides which buttons to offer. The ways out share _isPressButton, and HideWin clears the copies
 * after a delay, which a new end screen cancels. Init has to come before ShowWin, because the
 * header and the line both read the game mode.
 */
#include "games/tic_tac_toe/match/win_visualizer.h"

#include "games/tic_tac_toe/match/game_mode.h"
#include "games/tic_tac_toe/online/account_hooks.h"
#include "games/tic_tac_toe/rules/chance.h"
#include "games/tic_tac_toe/screens/screen_manager.h"
#include "services/rating/appirater_manager.h"
#include "services/rating/rating_views.h"
#include "shell/interstitials.h"
#include "shell/shell.h"

namespace qm::Noughtix {
namespace {

constexpr float kLineRim = 4;
constexpr float kAdmireSeconds = 1;
constexpr float kDrawCopySeconds = 0.5f;  // lets the last mark finish popping in
constexpr float kClearSeconds = 0.75f;
constexpr float kInvitationSeconds = 2;
constexpr int kRewardEvent = 1;

// For a win of noughts, and of crosses. Neither is the colour of the marks that it runs over.
constexpr WinLineColors kLineColors[] = {{theme::kLime, Color::Rgb(0xb4ee96)},
                                         {theme::kAmber, Color::Rgb(0xffd985)}};

// The campaign level that the player has reached, while there is one.
std::optional<TicTacToeCampaignConfig> ReachedLevel() {
  const auto& levels = ConfigManager::GetTicTacToeCampaignConfigs();
  // The saved level counts from 1 and the list from 0. With ten levels, a saved 11 gives index 10,
  // which is past the end, so a finished campaign yields no level.
  const int index = DataGameSave::data.DataTicTacToeCampaignSave.currentLevel - 1;
  if (index < 0 || index >= std::ssize(levels)) return std::nullopt;
  return levels[index];
}

}  // namespace

TTTWinVisualizer::TTTWinVisualizer(EndView view) : _view(std::move(view)) {
  _view.HomeButton->AddListener(*this, [this] { GoHome(); });
  _view.RestartButton->AddListener(*this, [this] { Restart(); });
  _view.NextLevelButton->AddListener(*this, [this] { OnNextLevel(); });
  _view.txtRematch->AddListener(*this, [this] { OnOnlineRematch(); });
  _view.WinLine->SetActive(false);
}

void TTTWinVisualizer::Init(TTTGameMode& gameMode) {
  _gameMode = gameMode;
  _view.animEvent->AddEvent(kRewardEvent, Guard([this] { OnReward(); }));
}

float TTTWinVisualizer::LineWidth(BasicGameMode mode) {
  switch (mode) {
    case BasicGameMode::_6x6: return 26;
    case BasicGameMode::_9x9: return 20;
    case BasicGameMode::_11x11: return 18;
    default: return 34;
  }
}

void TTTWinVisualizer::ShowWin(int result, const std::vector<Spot>& marks, Spot lastMark, int playerResult) {
  // Each match starts with its press unspent; OfferRematch may set the flag again before this end
  // screen is used.
  _isPressButton = false;
  _lastPlayerResult = playerResult;
  ShowHeader(playerResult);
  // A draw shares the second tint with a loss, and below it plays no sound.
  _view.imgScreen->SetColor(_view.sprImgScreen[playerResult > 0 ? 0 : 1]);
  if (playerResult != 0) Sounds::PlaySound(playerResult > 0 ? Sounds::Sfx_Win : Sounds::Sfx_Lose);
  // This has to return before the marks are read: a draw has no winning run, and front() on an
  // empty vector is undefined.
  if (result == kNobody) return ShowEndScreen();

  // The line grows towards the move that made it.
  const bool backwards = marks.front() == lastMark;
  // When the last mark lies inside the run, neither end matches it and the line keeps the order in
  // which the run was found.
  StartRoutine(DrawWinLine(result, backwards ? marks.back() : marks.front(),
                           backwards ? marks.front() : marks.back()));
}

void TTTWinVisualizer::ResetHeaders() {
  for (const auto& header : {_view.WinHeader, _view.DrawHeader, _view.LoseHeader}) header->SetActive(false);
}

void TTTWinVisualizer::ShowHeader(int playerResult) {
  ResetHeaders();
  if (playerResult >= 0) return (playerResult > 0 ? _view.WinHeader : _view.DrawHeader)->SetActive(true);
  _view.LoseHeader->SetActive(true);
  // With two at the screen, one of those who read it has won.
  const bool local = _gameMode->CurrentGameMode() == GameMode::Human;
  // Text and picture are set for both cases every time, since the same header serves local and
  // other matches and would otherwise keep what the last one showed.
  _view.LoseHeader->GetInChildren<Text>()->SetText(local ? std::string(TTTGameMode::PlayerTerm) + " Wins!"
                                                         : "You Lose!");
  _view.LoseHeader->Find("Picture")->Get<Image>()->SetPicture(local ? "Art/Result/frog_happy.svg"
                                                                    : "Art/Result/frog_sad.svg");
}

Routine TTTWinVisualizer::DrawWinLine(int result, Spot from, Spot to) {
  const Ref<ScaleConnectors> line = _view.WinLine;
  const int width = _gameMode->Board()->BoardWidth();
  // The line counts its second coordinate against the board's rows: on a board 3 wide, row 0
  // becomes 2 and row 2 becomes 0.
  line->StartPos = {from.column, width - 1 - from.row};
  line->EndPos = {to.column, width - 1 - to.row};
  line->BoardSize = width;
  // The comparison serves as the index: false picks entry 0 for noughts, true entry 1 for crosses.
  line->EdgeLineColor = kLineColors[result == kCross].EdgeColor;
  line->InnerLineColor = kLineColors[result == kCross].InnerColor;
  line->CurrentLineWidth = LineWidth(_gameMode->ModeManager().CurrentGameMode);
  line->EdgeLineWidth = line->CurrentLineWidth - 2 * kLineRim;
  const auto grow = [line](float size) {
    line->CurrentSize = size;
    line->UpdateSizeNow();
  };
  // Shrunk before it is switched on, or the line would appear for a moment at the full size left
  // by the previous match.
  grow(0);
  line->SetActive(true);
  VibrationManager::OnVibrate();
  for (const auto& effect : line->GetAllInChildren<Particles>()) effect->Play();

  co_await TweenValue(0, 1, LineTime, grow).Ease(Ease::Linear);
  co_await Seconds(kAdmireSeconds);
  ShowEndScreen();
}

void TTTWinVisualizer::ShowEndScreen() {
  // A clearing still pending from the previous end screen would delete the copies made below, so
  // it is stopped and its work done at once.
  _clearing.Stop();
  DestroyOldWin();
  if (_view.WinLine->Particles) _view.WinLine->Particles->SetActive(false);
  if (_lastPlayerResult == 0) {
    After(kDrawCopySeconds, [this] { InitBoard(); });
  } else {
    InitBoard();
    _lineReplayBoard = _view.WinLine->Copy(_view.WinPanel).Get<ScaleConnectors>();
    _lineReplayBoard->SetPosition({0, 0});
    // The copy stays at zero scale until the callback given to SelectScreen restores it. That
    // callback tests the reference because a draw makes no line copy.
    _lineReplayBoard->SetScale(0);
  }

  CountResultForInterstitial(SceneGamePlay::TicTacToe);
  ScreenManager::shared->SelectScreen(ScreenType::TTTWin, Guard([this] {
                                        if (_lineReplayBoard) _lineReplayBoard->SetScale(1);
                                      }));
  if (!DataHelper::GetBool("IsRated", false)) AppiraterManager::Rate();
  OfferRematch();
  AdvanceCampaign();
}

// The copy has the board's pictures and layout, but not its touch surface.
void TTTWinVisualizer::InitBoard() {
  Object& copy = _view.Board->Copy(_view.WinPanel);
  copy.SetName("Final Board");
  copy.SetPosition({0, 0});
  _view.imgBorderBoard->SetSize(copy.Size() + TTTGrid::kFrameMargin);
}

void TTTWinVisualizer::OfferRematch() {
  const bool online = _gameMode->CurrentGameMode() == GameMode::OnlineAI;
  // A roll above the ratio brings an invitation, so a higher ratio means fewer of them. Outside
  // online matches the && skips the roll, and nothing is drawn from the game's generator.
  const bool invites =
      online && GameRandom().Range(1, 100) > GameConstant::TICTACTOE_RATIO_OPPONENT_WANT_REMATCH;
  _view.txtRematch->SetActive(online && !invites);
  if (!invites) return;
  // Holds back the other buttons until the invitation is answered; declining it releases them in
  // OnAcceptOnlineRematch.
  _isPressButton = true;
  StartRoutine(InviteToRematch());
}

Routine TTTWinVisualizer::InviteToRematch() {
  co_await Seconds(kInvitationSeconds);
  // Accepting would start a match underneath the rating prompt.
  while (Stage::FindFirst<RatingPanel>()) co_await Seconds(1);
  PopupRematch::ShowInviteRematch(Guard([this](bool isAccept) { OnAcceptOnlineRematch(isAccept); }));
}

// Only a win of the level that the player has reached moves the campaign on, so a level played again skips
// none, and the last one leaves it just past its end.
void TTTWinVisualizer::AdvanceCampaign() {
  const bool won = _gameMode->IsCampaign && _lastPlayerResult > 0;
  // A reference into the save data, so the increment below changes the saved level itself.
  int& reached = DataGameSave::data.DataTicTacToeCampaignSave.currentLevel;
  if (won && _gameMode->CampaignLevel() == reached) {
    ++reached;
    DataGameSave::SaveToLocal();
  }
  // Next goes on to the level reached. With the campaign finished there is none, and playing again is the
  // way on.
  const bool hasNext = won && ReachedLevel();
  // ReachedLevel is asked after the increment, so it sees the level just unlocked. Winning level 3
  // again with level 5 reached also shows Next, which then leads to 5.
  _view.NextLevelButton->SetActive(hasNext);
  _view.RestartButton->SetActive(!hasNext);
}

// The end screen takes one press.
bool TTTWinVisualizer::Press() {
  // The exchange sets the flag and returns its old value, so the first press passes and later ones
  // are refused.
  if (std::exchange(_isPressButton, true)) return false;
  _gameMode->BlockInput(true);
  HideWin();
  return true;
}

void TTTWinVisualizer::GoHome() {
  if (Press()) Scenes::ChangeScene(SceneName::Home, false);
}

void TTTWinVisualizer::Restart() {
  if (Press()) _gameMode->RestartGame();
}

void TTTWinVisualizer::OnNextLevel() {
  const auto level = ReachedLevel();
  // The level is tested first, so that a missing one does not use up the press.
  if (level && Press()) _gameMode->StartCampaign(*level);
}

void TTTWinVisualizer::HideWin() {
  _view.WinLine->SetActive(false);
  // The line goes at once but the copies stay a little longer. The task is kept so that
  // ShowEndScreen can stop it.
  _clearing = After(kClearSeconds, [this] { DestroyOldWin(); });
}

void TTTWinVisualizer::OnOnlineRematch() {
  // Asking only reads the flag, so the other buttons still work while the answer is awaited. A
  // refusal leaves the end screen up without the rematch button.
  if (_isPressButton) return;
  _view.txtRematch->SetActive(false);
  _gameMode->OnlineRematch(Guard([this](bool isAccept) { OnOnlineRematchSuccess(isAccept); }));
}

void TTTWinVisualizer::OnOnlineRematchSuccess(bool isAccept) {
  if (isAccept) HideWin();
}

void TTTWinVisualizer::OnAcceptOnlineRematch(bool isAccept) {
  _isPressButton = isAccept;
  if (!isAccept) return;
  HideWin();
  _gameMode->OnAcceptOnlineRematch();
}

// ReviewLoop finishes as soon as it starts, so this shows nothing.
void TTTWinVisualizer::ShowRateUs() { StartRoutine(PlayReviewManager::ReviewLoop()); }

}  // namespace qm::Noughtix
