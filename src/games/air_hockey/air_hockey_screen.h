#pragma once

#include "games/air_hockey/rules/table_layout.h"
#include "shell/screen/minigame_screen_manager.h"

namespace qm {

// The shell's screen for air hockey, which has no chapters to list.
class AirHockeyScreenManager : public MinigameScreenManager {
 public:
  using MinigameScreenManager::MinigameScreenManager;

  void InitMenu() override {}
};

// The scoreboard in the top bar: each side's goals, and who the opponent is.
class AirHockeyUIManager : public Singleton<AirHockeyUIManager> {
 public:
  AirHockeyUIManager();

  // 0:0, against the opponent that the GameManager has chosen.
  void ShowMatchStart();
  void ShowScore(AirHockey::PlayerInfo player, int score);

  Ref<Text> txtPlayer1Score;
  Ref<Text> txtPlayer2Score;

 private:
  Ref<Image> _opponentIcon;
  Ref<Image> _mascot;
};

}  // namespace qm
