#pragma once

#include "games/screw_puzzle/progress.h"
#include "games/screw_puzzle/rules/level_convert.h"
#include "games/screw_puzzle/touch_manager.h"
#include "levels/screw_puzzle/composer.h"
#include "support/minigame_test.h"

namespace qm::ScrewPuzzle {

using levels::screws::Pace;
using levels::screws::Player;
using levels::screws::ReadSolution;

// The real app, played by taps.
class ScrewTest : public MinigameTest {
 protected:
  // Starts the app with a saved level and some coins, and opens the game from the home screen.
  void Begin(int level, int coins = 0) {
    app.Launch();
    CurrentLevel() = level;
    DataGameSave::data.playerInfo.coin = coins;
    OpenGame(SceneGamePlay::ScrewPuzzle);
  }

  // Until the scene's fade has cleared.
  void WaitForLevel() {
    ASSERT_TRUE(app->WaitUntil([] { return !Stage::Loading() && Game().IsSetUp(); }));
    app->Wait(0.8f);
  }

  static GameplayManager& Game() { return *GameplayManager::Instance; }
  static Slot& SlotAt(int index) { return *Game().Slots().at(index); }
  static Ref<Slot> Picked() { return Stage::FindFirst<TouchManager>()->Picked(); }
  static int Coins() { return DataGameSave::data.playerInfo.coin; }

  void TapSlot(int index) { app->Tap(SlotAt(index)); }
  void MoveNail(int from, int to) {
    TapSlot(from);
    TapSlot(to);
  }

  Player MakePlayer(Pace pace) { return Player::Tapping(*app, Game(), pace); }

  void CloseHint() {
    app->Wait(0.6f);
    app->Tap("Popup Hint/Panel/Close");
    app->Wait(0.6f);
  }
};

}  // namespace qm::ScrewPuzzle
