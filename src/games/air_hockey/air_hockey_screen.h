#pragma once

#include "games/air_hockey/rules/table_layout.h"
#include "games/air_hockey/view/nameplate.h"
#include "shell/screen/minigame_screen_manager.h"

namespace qm {

// The shell's screen for air hockey, which has no chapters to list.
class AirHockeyScreenManager : public MinigameScreenManager {
 public:
  using MinigameScreenManager::MinigameScreenManager;

  void InitMenu() override {}
};

// The scoreboard in the top bar: each side's goals, and who the opponent is. On a tall screen it also keeps a
// nameplate at each end of the table.
class AirHockeyUIManager : public Singleton<AirHockeyUIManager> {
 public:
  AirHockeyUIManager();

  // Puts the nameplates into `table` beyond the ends of its `frame`. Returns what they and the frame cover.
  Rect AddNameplates(Object& table, const Rect& frame);
  // 0:0, against the opponent that the GameManager has chosen.
  void ShowMatchStart();
  void ShowScore(AirHockey::PlayerInfo player, int score);

  Ref<Text> txtPlayer1Score;
  Ref<Text> txtPlayer2Score;

 private:
  void IntroducePlayers();

  Ref<Image> _opponentIcon;
  Ref<Image> _mascot;
  // Both empty unless the screen is tall.
  Ref<AirHockey::Nameplate> _lowerPlate;
  Ref<AirHockey::Nameplate> _upperPlate;
};

}  // namespace qm
