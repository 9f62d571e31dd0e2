#pragma once

#include "foundation/core/game_modes.h"
#include "games/tic_tac_toe/rules/line.h"
#include "games/tic_tac_toe/widgets/juicy_button.h"
#include "games/tic_tac_toe/widgets/scale_connectors.h"
#include "services/startup/intro.h"

namespace qm::Noughtix {

class TTTGameMode;

struct WinLineColors {
  Color EdgeColor;
  Color InnerColor;
};

// Further looks that a win line could be given. The scene has one of each, built in.
struct WinParticleColors {
  Color ParticleColor;
  Color TrailColor;
};
struct WinLineWidths {
  float EdgeWidth = 0;
  float InnerWidth = 0;
};

// What the scene lays out for the end of a match.
struct EndView {
  // On the game screen.
  Ref<ScaleConnectors> WinLine;
  Ref<Object> Board;
  // On the end screen.
  Ref<Object> WinPanel;  // holds the copies of those two
  Ref<Object> imgBorderBoard;
  Ref<Image> imgScreen;
  std::array<Color, 2> sprImgScreen;  // its tint after a win, and otherwise
  Ref<Object> WinHeader;
  Ref<Object> DrawHeader;
  Ref<Object> LoseHeader;
  Ref<Q4RIntroAnimationEvent> animEvent;
  Ref<JuicyButton> HomeButton;
  Ref<JuicyButton> RestartButton;
  Ref<JuicyButton> NextLevelButton;
  Ref<JuicyButton> txtRematch;
};

// The end of a match: draws the line through the winning run, then shows the end screen with a still of the
// board, counts the match for ads and ratings, advances the campaign and deals with rematches.
class TTTWinVisualizer : public Component {
 public:
  explicit TTTWinVisualizer(EndView view);

  void Init(TTTGameMode& gameMode);

  // `result` is the board's verdict and `playerResult` the same from the player's side: 1, 0 or -1.
  void ShowWin(int result, const std::vector<Spot>& marks, Spot lastMark, int playerResult);

  void GoHome();
  void Restart();
  void OnNextLevel();
  // The player asks for a rematch; the opponent's answer; the player's answer to the opponent's invitation.
  void OnOnlineRematch();
  void OnOnlineRematchSuccess(bool isAccept);
  void OnAcceptOnlineRematch(bool isAccept);
  void ShowRateUs();
  // A match pays nothing, and the line alone singles the winning marks out.
  void OnReward() {}
  void HighlightMark(Spot /*pos*/) {}

  static float LineWidth(BasicGameMode mode);

  float LineTime = 0.4f;

 private:
  void ResetHeaders();
  void ShowHeader(int playerResult);
  Routine DrawWinLine(int result, Spot from, Spot to);
  void ShowEndScreen();
  void InitBoard();
  void OfferRematch();
  Routine InviteToRematch();
  void AdvanceCampaign();
  bool Press();
  void HideWin();
  void DestroyOldWin() { _view.WinPanel->DestroyChildren(); }

  EndView _view;
  Ref<TTTGameMode> _gameMode;
  int _lastPlayerResult = 0;
  // A way on has been taken, or the opponent's invitation is on its way.
  bool _isPressButton = false;
  Ref<ScaleConnectors> _lineReplayBoard;
  Task _clearing;
};

}  // namespace qm::Noughtix
