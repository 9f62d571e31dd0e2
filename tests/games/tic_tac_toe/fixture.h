/*
 * Drives the tic-tac-toe game from its menus to its end screen for the test files that include it.
 * Open comes first and picks a board; a Start method then leads to the player's first turn, and
 * Play or WinLevel carries the match on. Progress is read and set directly in the saved data.
 */
#pragma once

#include "games/tic_tac_toe/player.h"
#include "shell/popups/campaign_list.h"
#include "support/minigame_test.h"

namespace qm::Noughtix {

class TicTacToeTest : public MinigameTest {
 protected:
  void Open(BasicGameMode board = BasicGameMode::_3x3) {
    OpenGame(SceneGamePlay::TicTacToe);
    // The enum's value is the number of presses to the right, counted from the board shown first.
    for (int i = 0; i < static_cast<int>(board); ++i) app->Tap("Column/Right");
  }

  void StartAgainstTheBot() {
    app->Tap("Modes/Play vs Bot");
    Settle();
    app->Tap("Popup Choose Difficulty/Panel/Play");
    Settle();
    // A failed assertion here leaves just this helper; the calling test runs on.
    ASSERT_TRUE(WaitForTurn(*app));
  }

  void StartCampaignLevel(int level) {
    DataGameSave::data.DataTicTacToeCampaignSave.currentLevel = level;
    app->Tap("Modes/Campaign");
    app->Step(3);
    // The marker sits on the cell of the current level, so the save must be changed before the map
    // opens.
    app->Tap(Driver::Get("Level/Marker").Parent());
    ASSERT_TRUE(WaitForTurn(*app));
  }

  // Opens the map, which must be reachable, and starts a level on it.
  void StartLevelFromMap(int level) {
    app->Tap("Modes/Campaign");
    app->Step(3);
    for (const auto& cell : Stage::FindAll<CampaignRowCellView>()) {
      if (cell->Find("Level/Number")->Get<Text>()->GetText() == std::to_string(level)) {
        app->Tap(cell->Find("Level"));
        ASSERT_TRUE(WaitForTurn(*app));
        return;
      }
    }
    FAIL() << "level " << level << " is not on the map";
  }

  // Dimmed, as a button is that takes no press.
  bool UndoLooksOff() {
    app->Step(2);
    return Driver::Get("Powerups/Undo").GroupAlpha() < 1;
  }

  void Play(std::initializer_list<Spot> spots) {
    // Against the bot its replies fall between these spots; with two players the spots alternate
    // between the sides.
    for (Spot spot : spots) {
      ASSERT_TRUE(WaitForTurn(*app));
      app->Tap(PointOf(spot));
    }
  }

  void AwaitEndScreen() {
    ASSERT_TRUE(app->WaitUntil([this] {
      DismissInterruptions();
      return Shows(ScreenType::TTTWin);
    }));
    app->Wait(0.3f);
  }

  // Plays the campaign level, again if need be, until it is won.
  void WinLevel() {
    for (int attempt = 0; attempt < 40; ++attempt) {
      PlayOut(*app);
      AwaitEndScreen();
      // Returns with the end screen still open, for the caller to leave.
      if (Driver::Has("Column/Win")) return;
      app->Tap("Column/Restart");
      app->Wait(0.3f);
    }
    FAIL() << "the level was never won";
  }

  bool AwaitText(std::string_view text, float seconds = 10) {
    return app->WaitUntil([text] { return Driver::ShowsText(text); }, seconds);
  }

  static int ResultsCounted() { return DataHelper::GetInt(GameConstant::KEY_AD_INTER_TICTACTOE_COUNT, 0); }
  static int& CampaignLevel() { return DataGameSave::data.DataTicTacToeCampaignSave.currentLevel; }
};

}  // namespace qm::Noughtix
