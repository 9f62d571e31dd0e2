#pragma once

#include "foundation/core/singleton.h"
#include "games/tic_tac_toe/match/game_mode.h"
#include "games/tic_tac_toe/widgets/scroll_rect_gravity.h"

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

// Starts the scene, and works its background and the buttons that lead out of it.
class TicTacToeScreenManager : public Singleton<TicTacToeScreenManager> {
 public:
  TicTacToeScreenManager(SceneView view, TTTGameMode& gameMode)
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

  TTTGameMode& GetTTTGameMode() const { return *_tttGameMode; }

 protected:
  void OnStart() override;

 private:
  void SetBackground(int index);

  SceneView _view;
  Ref<TTTGameMode> _tttGameMode;
  bool _isTurnOffUI = true;
};

// The choice of a match: each button starts one on the board that the carousel shows.
class TicTacToeGameSelect : public Component {
 public:
  TicTacToeGameSelect(TTTGameMode& gameMode, ScrollRectGravity& boardSelector)
      : _gameMode(gameMode), _boardSelector(boardSelector) {}

  void StartAIGame();
  void StartLocalGame();
  void StartOnlineGame();
  static void OpenPrivacyPolicy();

 private:
  TTTGameMode& Prepare(int boardIndex);

  Ref<TTTGameMode> _gameMode;
  Ref<ScrollRectGravity> _boardSelector;
};

}  // namespace qm::Noughtix
