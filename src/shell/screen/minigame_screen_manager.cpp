/*
 * Carries what the minigame screens have in common: the menu with its entrance, the switch between
 * menu and play, the hint price, pause and the way home. OnStart leads to InitMenu, which is also
 * the way back to the menu after play and rebuilds the cells each time. A cell's click arrives at
 * the virtual OnPlayGame, where a derived screen starts its game. The hint price is a base cost
 * times Q4RGameStatics::HintCostMultiplier, which InitTopUI resets and paid hints can raise.
 */
#include "shell/screen/minigame_screen_manager.h"

#include "foundation/foundation.h"
#include "platform/text.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shell/popups/popup_minigame_unlock.h"
#include "shell/popups/popup_pause.h"
#include "shell/prices.h"

namespace qm {
namespace {

// The menu's entrance: the back button and the title slide in, then the cells pop up one after the other.
constexpr float kSlideSeconds = 0.5f;
constexpr float kBackFromX = -100;
constexpr float kBackRestX = 91;
constexpr float kTitleFromY = 150;
constexpr float kCellPopSeconds = 0.3f;
// Shorter than the pop itself, so neighbouring cells overlap in their movement.
constexpr float kCellStaggerSeconds = 0.1f;

}  // namespace

// Decides both the base price of a hint and whether the button goes off after one.
bool MinigameScreenManager::GivesSingleHint() {
  return Scenes::CurrentGameplayScene == SceneGamePlay::OneStroke ||
         Scenes::CurrentGameplayScene == SceneGamePlay::Escape;
}

MinigameScreenManager::MinigameScreenManager(const MinigameView& view)
    : _view(view), _cellPool("Chapter", [](Object& root) { root.Add<MenuMinigameCell>(); }) {
  view.btnBack->onClick.Subscribe(*this, &MinigameScreenManager::OnHome);
  view.btnPause->onClick.Subscribe(*this, [this] { OnPause(); });
  view.turnOffUIButton->onClick.Subscribe(*this, &MinigameScreenManager::OnTurnOffUI);
  if (view.restartRoot) {
    view.restartRoot->onClick.Subscribe(*this, [this] {
      // Looked up at the click, so the restart action may be set or replaced after construction.
      if (_onRestart) _onRestart();
    });
  }
  // The load button is used under the same test, so a view with the level field must have both.
  if (view.hackLevelRoot) {
    view.hackLevelRoot->Changed.Subscribe(*this, [this](const std::string&) { OnHackLevelEditEvent(); });
    view.btnLoadHackLevel->onClick.Subscribe(*this, &MinigameScreenManager::OnLoadHackLevel);
  }
}

void MinigameScreenManager::OnStart() {
  FxSceneSwitch::ShowFadeOut();
  _view.iconRemoveAds->SetActive(!Q4RAdManager::IsRemoveAds());
  ShowTestWidgets();
  InitMenu();
}

void MinigameScreenManager::InitMenu() {
  ShowCoinBar(false);
  RefreshCoinBar();
  Q4RGameStatics::IsGameStart = false;
  ShowMenuView();

  // An earlier entrance has left both at rest, so they are put back to the start or the tweens
  // would have no way to go.
  _view.btnBack->SetPosition({kBackFromX, _view.btnBack->Position().y});
  _view.txtTitle->SetPosition({_view.txtTitle->Position().x, kTitleFromY});
  TweenX(_view.btnBack, kBackRestX, kSlideSeconds).Ease(Ease::OutBack);
  TweenY(_view.txtTitle, 0, kSlideSeconds).Ease(Ease::OutBack);
  BuildCells();
}

void MinigameScreenManager::BuildCells() {
  if (!_view.cellContainer) return;
  // Returns the old cells first, or a second visit to the menu would add a new set beside them.
  _cellPool.DespawnAll();
  for (int chapter = 0; chapter < MinigameMenuData::Instance().ChapterCount(); ++chapter) {
    const auto cell = _cellPool.Spawn(_view.cellContainer).Get<MenuMinigameCell>();
    cell->Init(chapter, [this](MenuMinigameCell& clicked) { OnPlayGame(clicked); });
    cell->SetScale(0);
    // The cells wait for the slide: chapter 3 starts at 0.5 + 3 * 0.1 = 0.8 seconds and is full
    // size at 1.1.
    TweenScale(cell, 1, kCellPopSeconds)
        .Delay(kSlideSeconds + static_cast<float>(chapter) * kCellStaggerSeconds);
  }
}

void MinigameScreenManager::ShowView(bool playing) {
  _view.menuRoot->SetActive(!playing);
  // None of these is tested for null, so every view has to supply all four.
  for (const auto& part : {_view.world, _view.gameplayRoot, _view.topBar, _view.bottomBar}) {
    part->SetActive(playing);
  }
}

void MinigameScreenManager::OnPlayGame(MenuMinigameCell& /*cell*/) {
  ShowCoinBar(true);
  Sounds::PlaySound(Sounds::Sfx_Tap);
}

void MinigameScreenManager::InitTopUI(int /*chapter*/) {
  // Has to come before the label below, whose HINT_COST reads the multiplier.
  Q4RGameStatics::HintCostMultiplier = 1;
  ShowCoinBar(true);
  if (!_view.btnHint) return;
  _view.btnHint->SetCanClickUIEffect(true);
  _view.txtHintCount->SetText(PriceLabel(HINT_COST()));
}

void MinigameScreenManager::OnCompleteDifficulty(int chapterUnlock) {
  InitMenu();
  if (chapterUnlock >= MinigameMenuData::Instance().ChapterCount() - 1) return;
  PopupMinigameUnlock::ShowUnlock(
      chapterUnlock, [] { Q4RGameStatics::IsGameStart = false; }, true);
}

int MinigameScreenManager::HINT_COST() const {
  const int base = GivesSingleHint() ? GameConstant::HINT_COST_SPECIAL : GameConstant::HINT_COST;
  return base * Q4RGameStatics::HintCostMultiplier;
}

void MinigameScreenManager::OnHintUse(int amountCoinCost) {
  if (GivesSingleHint()) {
    SpendCoins(amountCoinCost);
    _view.btnHint->SetCanClickUIEffect(false);
  } else {
    // Here hints can be bought again and again, so the button gets a new price instead of going
    // off.
    ChargeAndReprice(amountCoinCost, *_view.btnHint, *_view.txtHintCount);
  }
}

void MinigameScreenManager::ChargeAndReprice(int cost, ButtonCustom& button, Text& label) {
  SpendCoins(cost);
  if (DataGameSave::data.playerInfo.coin <= HINT_COST()) {
    label.SetText(AdsLabel());
    return;
  }
  // Raised before the label is written, so it shows the next price. From a base price the steps
  // are 1, 2 and 4 times; the early return above leaves the price as it is.
  Q4RGameStatics::HintCostMultiplier *= 2;
  label.SetText(CoinLabel(HINT_COST()));
  button.SetCanClickUIEffect(true);
}

void MinigameScreenManager::OnPause() {
  Q4RAnalyticsManager::LogEvent(Q4RAnalyticsManager::CLICK_PAUSE);
  PopupPause::Show(Guard([this] { OnHome(); }), _onRestart);
}

void MinigameScreenManager::OnHome() { Scenes::ChangeScene(SceneName::Home, false); }

void MinigameScreenManager::SetRestartCount(int count) {
  _restartCount = count;
  // A count of 3 shows as "3", and from 0 down the label offers an ad. The count is kept even when
  // the view has no label for it.
  if (_view.txtRestartCount) _view.txtRestartCount->SetText(count > 0 ? std::to_string(count) : AdsLabel());
}

void MinigameScreenManager::OnTurnOffUI() {
  _turnOffUI = !_turnOffUI;
  _view.canvasTop->SetActive(_turnOffUI);
  _view.canvasCurrency->SetActive(_turnOffUI);
}

void MinigameScreenManager::ShowTestWidgets() {
  const bool shown = Q4RSDKSettings::Load().TestTool;
  _view.turnOffUIButton->SetActive(shown);
  if (_view.hackLevelRoot) _view.hackLevelRoot->SetActive(shown);
}

std::optional<int> MinigameScreenManager::TypedLevel() const {
  // The field is not tested for null: the constructor subscribes the handlers that need this only
  // when the field exists.
  return WholeNumber(_view.hackLevelRoot->GetText());
}

}  // namespace qm
