#pragma once

#include "services/startup/intro.h"
#include "shell/popups/shell_popup.h"

namespace qm {

enum class WinType { Reward = 0, Score = 1, Lose = 2, WinNone = 3, LoseNone = 4 };
enum class PopupSize { Small = 0, Long = 1 };

// The result of a level or a game. It paces the interstitials, pays the reward, advances a chapter puzzle's
// saved level, and offers home, the next level or a restart.
class PopupWin : public LoadedPopup<PopupWin> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/Win/Popup Win";

  // The reward and the score are those of this moment, however late the view loads.
  static void Show(WinType winType, Action onNextLevel, Action onRestart, PopupSize popupSize);

  PopupWin();

  // Whether its buttons have come in; a reward holds them back until the first coin has arrived.
  bool ButtonsReady() const { return IsOpen() && _btnRoot->Scale().x == 1; }

  void OnHome();
  void OnNextLevel();
  void OnRestartGame();

 protected:
  void OnShown() override;

 private:
  // What the game stood at when it asked for the popup.
  struct Result {
    WinType type = WinType::Reward;
    SceneGamePlay game = SceneGamePlay::TicTacToe;
    int chapter = 0;
    int reward = 0;
    int score = 0;
  };

  void BuildParts();
  void BuildButtons();
  void Init(PopupSize popupSize);
  void InitSmallPopup();
  void InitLongPopup();
  void InitReward();
  void InitScore();
  void InitLose();
  void InitNone();
  void InitButton();
  void InitCoin();
  void PayReward() const;
  void SetTitle(std::string title, Color color);
  void ChooseButtons(bool home, bool restart, bool nextLevel);

  Result _result;
  Action _onNextLevel;
  Action _onRestart;
  bool _isGiftOpenComplete = false;
  bool _ratingCounted = false;
  Task _coinCue;

  Ref<Q4RIntroAnimationEvent> _animationEvent;
  Ref<Object> _rectPanel;
  Ref<Object> _rectTitle;
  Ref<Object> _rewardRoot;
  Ref<Object> _scoreRoot;
  Ref<Object> _loseRoot;
  Ref<Object> _btnRoot;
  Ref<Image> _imgMascot;
  Ref<Text> _txtTitle;
  Ref<Text> _txtReward;
  Ref<Text> _txtScore;
  Ref<Text> _txtHighScore;
  Ref<Text> _txtDescriptionLose;
  Ref<ButtonCustom> _btnHome;
  Ref<ButtonCustom> _btnRestart;
  Ref<ButtonCustom> _btnNextLevel;
  Ref<Particles> _confetti;
};

}  // namespace qm
