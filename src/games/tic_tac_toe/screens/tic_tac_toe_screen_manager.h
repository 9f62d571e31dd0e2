#pragma once

#include "foundation/core/singleton.h"
#include "games/tic_tac_toe/match/game_mode.h"

namespace qm::Noughtix {

// What the scene lays out around and behind its screens.
struct SceneView {
  Ref<Object> gameplayRoot;
  Ref<VerticalLayout> layoutGroup;
  Ref<Object> currencyRoot;
  Ref<Object> iconRemoveAds;
  std::vector<Ref<Object>> uiGameplayRoot;  // what the developer's button hides
  Ref<JuicyButton> turnOffUIButton;
  Ref<JuicyButton> btnCampaign;
  Ref<Image> Bg;
  Ref<Object> BgBlack;
  Ref<Object> IconTree;
  std::array<Gradient, 2> SpriteBg;  // from top to bottom: for the choice of a match, and for play
};

}  // namespace qm::Noughtix

namespace qm {

// Starts the scene, and works its background and the buttons that lead out of it.
class TicTacToeScreenManager : public Singleton<TicTacToeScreenManager> {
 public:
  TicTacToeScreenManager(Noughtix::SceneView view, Noughtix::TTTGameMode& gameMode)
      : _view(std::move(view)), _tttGameMode(gameMode) {}

  void OnStartGame();
  void OnBackTTTGameSelect();
  void OnEndGame() { _view.currencyRoot->SetActive(true); }
  void OnCampaign() { _tttGameMode->OpenCampaign(); }
  static void OnBackHome();
  static void OnSettings();
  void OnTurnOffUI();
  void CheckRemoveAds();
  void FitResoIpad();

  Noughtix::TTTGameMode& GetTTTGameMode() const { return *_tttGameMode; }

 protected:
  void OnStart() override;

 private:
  void SetBackground(int index);

  Noughtix::SceneView _view;
  Ref<Noughtix::TTTGameMode> _tttGameMode;
  bool _isTurnOffUI = true;
};

}  // namespace qm
