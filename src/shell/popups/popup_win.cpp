/*
 * Shows how a level or game ended and, for a reward, pays it. Show takes down the result before it
 * asks for the popup, then Init resets what an earlier showing left and branches by result type.
 * The types without coins bring the buttons in at once. A reward is paid and saved first; then
 * _coinCue starts the coin flight, whose callback updates the coin bar, unlocks Home and Next and
 * brings the buttons in.
 */
#include "shell/popups/popup_win.h"

#include <fmt/format.h>

#include "services/analytics/analytics_manager.h"
#include "services/call_if_set.h"
#include "services/rating/appirater_manager.h"
#include "shell/effects/fx_currency.h"
#include "shell/interstitials.h"
#include "shell/prices.h"
#include "shell/screen/chapter_screen_manager.h"
#include "shell/widgets/second_tap.h"

namespace qm {
namespace {

// Compared with the level after it was raised: 120 still offers Next, 121 does not.
constexpr int kScrewLevelCount = 120;
constexpr int kCoinEvent = 0;
// Just after the opening, whose end would clear the flight's IsAnimating.
constexpr float kCoinEventSeconds = 0.46f;
// Passed to the coin flight whatever the reward is; PayReward does the actual payment.
constexpr double kFlightValue = 10;
constexpr float kButtonsInSeconds = 0.3f;

// Endless play takes its reward from the milestone config, or 0 when there is none.
int RewardOf(SceneGamePlay game) {
  if (game == SceneGamePlay::TicTacToe) return 0;
  if (game != SceneGamePlay::BlockEndless) return GameConstant::COIN_EARN_LEVEL_COMPLETE;
  const auto& milestone = Q4RGameStatics::BlockEndlessMilestonesConfig;
  return milestone ? milestone->reward : 0;
}

// The puzzle has raised it already.
int ScrewLevel() { return DataGameSave::data.DataScrewPuzle.value_or(ScrewPuzzleGameSave{}).currentLevel; }

}  // namespace

void PopupWin::Show(WinType winType, Action onNextLevel, Action onRestart, PopupSize popupSize) {
  const SceneGamePlay game = Scenes::CurrentGameplayScene;
  const auto screen = MinigameScreenManager::Instance();
  const Result result{winType, game, Q4RGameStatics::CurrentChapter, RewardOf(game),
                      screen ? screen->Score() : 0};
  CheckInstance([=](PopupWin& popup) {
    // Taken over even when the repeat below is ignored, so the latest callbacks count.
    popup._onNextLevel = onNextLevel;
    popup._onRestart = onRestart;
    // A level that reports its win again is still one win; only milestones can follow each other like that.
    const bool showingReward = popup.IsOpen() && popup._result.type == WinType::Reward;
    // Leaving before Init keeps PayReward from adding the coins and raising the level a second
    // time.
    if (showingReward && winType == WinType::Reward && game != SceneGamePlay::BlockEndless) return;
    popup._result = result;
    popup.Appear();
    popup.Init(popupSize);
  });
}

void PopupWin::Init(PopupSize popupSize) {
  if (_result.game != SceneGamePlay::TicTacToe) CountResultForInterstitial(_result.game);
  if (popupSize == PopupSize::Small) {
    InitSmallPopup();
  } else {
    InitLongPopup();
  }
  VibrationManager::OnVibrate();

  // A reward that is replaced before its flight must still reach the coin bar.
  if (_coinCue.Running()) RefreshCoinBar();
  // An old cue would start a flight in the new result and bring its buttons in too soon.
  _coinCue.Stop();
  // A tween still running would pull the scale away from 0, and ButtonsReady takes a scale of 1 as
  // finished.
  _btnRoot->StopTweens();
  _btnRoot->SetScale(0);
  _isGiftOpenComplete = false;
  // OnShown can come again when the popup reappears; clearing this here allows one count per
  // result.
  _ratingCounted = false;
  const WinType type = _result.type;
  _rewardRoot->SetActive(type == WinType::Reward);
  _scoreRoot->SetActive(type == WinType::Score);
  _loseRoot->SetActive(type == WinType::Lose);
  _imgMascot->SetActive(type == WinType::WinNone || type == WinType::LoseNone);

  switch (type) {
    case WinType::Reward: return InitReward();
    case WinType::Score: return InitScore();
    case WinType::Lose: return InitLose();
    case WinType::WinNone:
    case WinType::LoseNone: return InitNone();
  }
}

void PopupWin::InitReward() {
  const bool milestone = _result.game == SceneGamePlay::BlockEndless;
  const bool match = _result.game == SceneGamePlay::AirHockey;
  const bool lastLevel = _result.game == SceneGamePlay::ScrewPuzzle && ScrewLevel() > kScrewLevelCount;
  Sounds::PlaySound(Sounds::Sfx_Win);
  SetTitle(milestone ? "Reward" : "Level Clear", theme::kViolet);
  _txtReward->SetText(fmt::format("+{}", _result.reward));
  // A milestone gets only Next, an air hockey match Home and Replay, the last screw level only
  // Home, and the rest Home and Next.
  ChooseButtons(!milestone, match, !match && !lastLevel);
  _confetti->Play();
  PayReward();
  _animationEvent->AddEvent(kCoinEvent, [this] { InitCoin(); });
  _coinCue =
      AfterRealTime(kCoinEventSeconds, [this] { _animationEvent->TriggerEventDictionary(kCoinEvent); });
}

void PopupWin::PayReward() const {
  // Past the coin bar, which catches up when the first coin lands.
  DataGameSave::data.playerInfo.coin += _result.reward;
  // Without a current chapter screen no level is raised here. The save comes last in this method
  // so that it holds both the coins and the level.
  if (const auto screen = ChapterScreenManager::Current())
    ++screen->Puzzle().Save(_result.chapter).currentLevel;
  if (_result.game == SceneGamePlay::ScrewPuzzle) {
    Q4RAnalyticsManager::LogEventWithParameterInt(Q4RAnalyticsManager::PLAY_SCREWPIN_PUZZLE_LEVEL, "Level",
                                                  ScrewLevel());
  }
  DataGameSave::SaveToLocal();
}

void PopupWin::InitCoin() {
  const auto bar = CurrencyManager::Instance();
  // Without a coin bar the coins fly to the maximum corner of the view.
  const Vec2 target = bar ? bar->CoinGo().WorldPosition() : Camera::View().max;
  FxCurrency::Show(CurrencyType::Coin, Vec2(0), kFlightValue, target, Guard([this] {
                     RefreshCoinBar();
                     _isGiftOpenComplete = true;
                     InitButton();
                   }));
}

void PopupWin::InitScore() {
  Sounds::PlaySound(Sounds::Sfx_Win);
  SetTitle("Game Over!", theme::kCoral);
  _txtScore->SetText(std::to_string(_result.score));
  _txtHighScore->SetText(std::to_string(DataGameSave::data.dataBlockEndlessSave.HighestScore));
  ChooseButtons(true, true, false);
  InitButton();
}

void PopupWin::InitLose() {
  Sounds::PlaySound(Sounds::Sfx_Hexa_Try_Again);
  // The run is over at once, and a revive spent on it must not outlast the app.
  if (_result.game == SceneGamePlay::HexaFall) {
    DataGameSave::data.isReviveHexafall = false;
    DataGameSave::data.currentLevelHexaFall = 0;
    DataGameSave::SaveToLocal();
  }
  SetTitle("Game Over!", theme::kCoral);
  _txtDescriptionLose->SetText("Try again?");
  ChooseButtons(true, true, false);
  InitButton();
}

void PopupWin::InitNone() {
  const bool won = _result.type == WinType::WinNone;
  SetTitle(won ? "You Win!" : "You Lose!", won ? theme::kViolet : theme::kCoral);
  _imgMascot->SetPicture(won ? "Art/Result/frog_happy.svg" : "Art/Result/frog_sad.svg");
  if (won) _confetti->Play();
  ChooseButtons(true, _result.game == SceneGamePlay::AirHockey, false);
  InitButton();
}

// Unscaled, so that stopped game time does not hold the buttons back.
void PopupWin::InitButton() { TweenScale(_btnRoot, 1, kButtonsInSeconds).Ease(Ease::OutBack).Unscaled(); }

void PopupWin::OnShown() {
  if (!std::exchange(_ratingCounted, true)) AppiraterManager::Rate();
}

void PopupWin::OnHome() {
  // Leaving waits until the coin callback has run; the other results have no coins to wait for.
  if (_result.type == WinType::Reward && !_isGiftOpenComplete) return;
  SwallowSecondTap();
  Scenes::ChangeScene(SceneName::Home, false);
}

void PopupWin::OnNextLevel() {
  // InitCoin's callback is what sets this flag, and Next is offered for rewards only.
  if (!_isGiftOpenComplete) return;
  Disappear();
  CallIfSet(_onNextLevel);
}

void PopupWin::OnRestartGame() {
  Disappear();
  CallIfSet(_onRestart);
}

}  // namespace qm
