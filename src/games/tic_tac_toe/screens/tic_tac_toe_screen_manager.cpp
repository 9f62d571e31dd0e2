/*
 * Starts the Tic-Tac-Toe scene and keeps what surrounds its screens in step with play. OnStart
 * fits the layout, shows the stored coins, hooks up two buttons and sets the menu background;
 * OnStartGame and OnBackTTTGameSelect later swap that background as a match begins or is left. The
 * objects it changes come from the SceneView handed to the constructor.
 */
#include "games/tic_tac_toe/screens/tic_tac_toe_screen_manager.h"

#include "services/ads/ad_manager.h"
#include "shell/shell.h"

namespace qm {
namespace {

constexpr float kTabletScale = 0.9f;
constexpr float kTabletSpacing = 50;

}  // namespace

void TicTacToeScreenManager::OnStart() {
  FxSceneSwitch::ShowFadeOut();
  FitResoIpad();
  CurrencyManager::SetCoin(DataGameSave::data.playerInfo.coin);
  _view.turnOffUIButton->SetActive(Q4RSDKSettings::Load().TestTool);
  _view.turnOffUIButton->AddListener(*this, [this] { OnTurnOffUI(); });
  _view.btnCampaign->AddListener(*this, [this] { OnCampaign(); });
  CheckRemoveAds();
  SetBackground(0);
}

void TicTacToeScreenManager::FitResoIpad() {
  // Other screens keep the scale and spacing the scene was built with.
  if (!FitReso::IsTabletLike()) return;
  _view.gameplayRoot->SetScale(kTabletScale);
  _view.layoutGroup->style.Update([](LayoutStyle& style) { style.spacing = kTabletSpacing; });
}

void TicTacToeScreenManager::CheckRemoveAds() {
  _view.iconRemoveAds->SetActive(!Q4RAdManager::IsRemoveAds());
}

// The index picks one of the two gradients in SpriteBg, so it must be 0 (choice of a match) or 1
// (play). The image takes just the gradient's ends, read at 0 and 1.
void TicTacToeScreenManager::SetBackground(int index) {
  _view.Bg->SetColor(_view.SpriteBg[index](0));
  _view.Bg->bottomColor = _view.SpriteBg[index](1);
}

void TicTacToeScreenManager::OnStartGame() {
  SetBackground(1);
  _view.BgBlack->SetActive(false);
  _view.IconTree->SetActive(false);
}

void TicTacToeScreenManager::OnBackTTTGameSelect() {
  SetBackground(0);
  _view.BgBlack->SetActive(true);
}

void TicTacToeScreenManager::OnBackHome() { Scenes::ChangeScene(SceneName::Home, false); }

void TicTacToeScreenManager::OnSettings() { PopupSettings::Show(); }

void TicTacToeScreenManager::OnTurnOffUI() {
  _isTurnOffUI = !_isTurnOffUI;
  for (const auto& root : _view.uiGameplayRoot) root->SetGroupAlpha(_isTurnOffUI ? 0 : 1);
}

}  // namespace qm
