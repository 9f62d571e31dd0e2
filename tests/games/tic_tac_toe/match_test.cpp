/*
 * Plays whole matches through the interface and checks the outcome on the board, on the end screen
 * and in the save. The first group covers bot and two-player matches, hints, undo, restarts and
 * seeded runs; the second covers the campaign's levels, timer and progress. Many checks compare
 * the number of marks before and after an action, since the bot may open and so the count at the
 * player's first turn is not fixed. WaitForTurn marks the points at which the bot's reply is
 * complete and the count can be trusted.
 */
#include <set>

#include "games/tic_tac_toe/fixture.h"
#include "games/tic_tac_toe/widgets/scale_connectors.h"
#include "support/stored_save.h"

namespace qm::Noughtix {
namespace {

using TicTacToeMatch = TicTacToeTest;

TEST_F(TicTacToeMatch, AgainstTheBotOnTheChosenBoard) {
  Open(BasicGameMode::_9x9);
  app->Wait(0.6f);
  app.Shot("ttt_select_9x9");
  StartAgainstTheBot();
  EXPECT_EQ(Match().Board()->BoardWidth(), 9);
  EXPECT_EQ(Match().ModeManager().CurrentAIDifficultyLevel, DifficultyLevel::Easy);

  // The mark is previewed under the finger, and played where it lifts. The bot's turn takes no touch.
  const int before = MarksOnBoard();
  app->Down(PointOf({0, 0}));
  app->Move(PointOf({8, 1}));
  EXPECT_TRUE(Driver::Get("Tile/Preview").WorldRect().Contains(PointOf({8, 1})));
  app->Up(PointOf({8, 1}));
  app->Tap(PointOf({0, 0}));
  EXPECT_TRUE(Match().Board()->IsTileMarked(8, 1));
  // One more mark means that the drag played where it ended, and that the tap on the first cell,
  // made during the bot's turn, was dropped.
  EXPECT_EQ(MarksOnBoard(), before + 1);
  EXPECT_FALSE(Driver::Has("Tile/Preview"));

  PlayOut(*app);
  app->Wait(0.45f);
  app.Shot("ttt_line");
  AwaitEndScreen();
  app.Shot("ttt_end_9x9");
  EXPECT_TRUE(Driver::Has("Column/Win"));
  // A win against the bot outside the campaign leaves the campaign level as it was.
  EXPECT_EQ(CampaignLevel(), 1);
  app->Tap("Column/Home");
  app->Step(2);
  EXPECT_EQ(Stage::SceneName(), "Home");
}

TEST_F(TicTacToeMatch, TwoPlayersEachWinAndThenDraw) {
  Open();
  app.Shot("ttt_select");
  app->Tap("Modes/2 Players");
  Play({{0, 1}, {1, 0}, {0, 2}, {1, 1}});
  app->Wait(0.3f);
  app.Shot("ttt_local");
  Play({{0, 0}});
  const auto line = Stage::Find("Board Area/Win Line")->Get<ScaleConnectors>();
  // Spots count rows from the top, while the line's y counts from the bottom: the row of spots {0,
  // 0} to {0, 2} lies at y 2. The last mark was {0, 0}, so the line ends at x 0.
  EXPECT_EQ(line->StartPos, Vec2i(2, 2));
  EXPECT_EQ(line->EndPos, Vec2i(0, 2)) << "the line grows towards the last move";
  // The match is already decided, so the pause button must not open its popup over the coming end
  // screen.
  app->Tap("Top Bar/Button");
  AwaitEndScreen();
  EXPECT_FALSE(Driver::Has("Popup Pause"));
  EXPECT_TRUE(Driver::ShowsText("You Win!") && Driver::Has("Win Panel/Win Line"));

  app->Tap("Column/Restart");
  app->Wait(0.3f);
  // The opener's marks make no line, and the other side fills the middle row with its third.
  Play({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 2}, {1, 2}});
  AwaitEndScreen();
  app.Shot("ttt_local_end");
  EXPECT_TRUE(Driver::ShowsText("Friend Wins!") && !Driver::Has("Column/Win"));

  // The last move is a drag, which ends with two events.
  app->Tap("Column/Restart");
  app->Wait(0.3f);
  // These eight marks leave {2, 2} empty with no line made, and filling it makes none either. The
  // drag starts on a taken cell and ends on that last one.
  Play({{0, 0}, {1, 1}, {0, 1}, {0, 2}, {2, 0}, {1, 0}, {1, 2}, {2, 1}});
  app->Drag(PointOf({0, 0}), PointOf({2, 2}));
  AwaitEndScreen();
  app.Shot("ttt_draw");
  EXPECT_TRUE(Driver::Has("Column/Draw") && Driver::Has("Win Panel/Final Board"));
  EXPECT_FALSE(Driver::Has("Win Panel/Win Line"));
  // Three matches give three results, so the two events that end the drag did not count the draw
  // twice.
  EXPECT_EQ(ResultsCounted(), 3);
}

TEST_F(TicTacToeMatch, ASecondFingerDoesNotPlayTheOtherSidesMove) {
  Open();
  app->Tap("Modes/2 Players");
  ASSERT_TRUE(WaitForTurn(*app));
  for (int finger : {0, 1}) app->Down(PointOf({0, finger}), finger);
  for (int finger : {0, 1}) app->Up(PointOf({0, finger}), finger);
  // Both fingers touch free cells, but the turn passes to the other side after one mark, and the
  // second finger must not play that turn.
  EXPECT_EQ(MarksOnBoard(), 1);
}

TEST_F(TicTacToeMatch, AMatchFinishedByAHintOrByTheTimerEndsOnce) {
  Open();
  // The stock is large enough that no hint in this test has to be paid for with an ad.
  DataGameSave::data.itemMiniGameSave.hintTicTacToe = 1000;
  StartCampaignLevel(4);
  ASSERT_EQ(Match().CurrentTTTCampaignMode(), TTTGameplayMode::Time);
  app->SetDrawing(false);
  int matches = 0;
  // The last cell is filled by a hint in the first round and by the running-out turn timer in the
  // second. Each round repeats matches until one ends in the wanted draw.
  for (bool byHint : {true, false}) {
    // It takes a draw in which the player has the last move.
    for (bool shown = false; !shown;) {
      ASSERT_LT(++matches, 200);
      bool hadLastMove = false;
      // WaitForTurn fails once no further turn comes, which ends the match's loop.
      while (WaitForTurn(*app)) {
        // Eight marks on the nine cells mean that the player is about to make the last move.
        hadLastMove = MarksOnBoard() == 8;
        if (!hadLastMove) {
          app->Tap(PointOf(
              Think({.WinAttackBlunder = 95, .DangerAttackBlunder = 95, .ExpansionAttackBlunder = 95})));
        } else if (byHint) {
          app->Step();
          app->Tap("Powerups/Hint");
        } else {
          // The player does nothing here; the timer has to play the last cell.
          ASSERT_TRUE(app->WaitUntil(IsDecided));
        }
      }
      // A draw fills the board without a line, and IsGameOver stays false for it, so this picks
      // out draws from wins made with the last move.
      shown = hadLastMove && !Match().Board()->IsGameOver();
      AwaitEndScreen();
      // The long wait after a draw gives a second ending time to show up; it would push the count
      // of results past the count of matches.
      app->Wait(shown ? 7 : 0);
      ASSERT_EQ(ResultsCounted(), matches);
      Match().IsCampaign = false;
      // A win has moved the campaign on, so the level is put back before the next match starts.
      if (Driver::Has("Column/Next")) CampaignLevel() = 4;
      app->Tap(Driver::Has("Column/Next") ? "Column/Next" : "Column/Restart");
      app->Wait(0.3f);
    }
  }
}

TEST_F(TicTacToeMatch, ARestartDropsTheBotsPendingMove) {
  Open(BasicGameMode::_6x6);
  StartAgainstTheBot();
  for (int restart = 0; restart < 4; ++restart) {
    const int before = MarksOnBoard();
    // The player's mark hands the turn to the bot, and the pause that follows at once catches the
    // bot before it has moved.
    Play({Think(kHard)});
    app->Tap("Top Bar/Button");
    Settle();
    app->Wait(2);
    // Two seconds of pause pass with the player's mark as the one addition, so the bot's move is
    // still pending when the restart is pressed.
    EXPECT_EQ(MarksOnBoard(), before + 1);
    app->Tap("Popup Pause/Panel/Restart");
    Settle();
    const bool botOpens = !Match().CanReceiveInput();
    app->Wait(3);
    // On the new board a bot that opens accounts for one mark and a player who opens for none. A
    // move left over from the old match would show up as one too many.
    EXPECT_EQ(MarksOnBoard(), botOpens ? 1 : 0);
  }
}

TEST_F(TicTacToeMatch, UndoAndHintCostACountAndThenAnAd) {
  Open(BasicGameMode::_11x11);
  ItemGameSave& stock = DataGameSave::data.itemMiniGameSave;
  stock = {.hintTicTacToe = 1, .undoTicTacToe = 1};
  StartAgainstTheBot();
  app->Tap("Powerups/Undo");
  EXPECT_EQ(stock.undoTicTacToe, 1) << "there is nothing to take back yet";

  // Opposite corners of the large board make no line, so the match is still open for the powerups.
  Play({{0, 0}, {10, 10}});
  // Gives the change in marks over a full round, from one turn of the player to the next. A hint
  // therefore adds 2, its own mark and the bot's reply, and an undo takes the same pair away.
  const auto marksAfter = [this](const char* powerup, bool byAd) {
    WaitForTurn(*app);
    const int before = MarksOnBoard();
    app->Wait(0.3f);
    app->Tap(powerup);
    if (byAd) WatchAd();
    WaitForTurn(*app);
    return MarksOnBoard() - before;
  };
  EXPECT_EQ(marksAfter("Powerups/Hint", false), 2);
  app.Shot("ttt_11x11");
  EXPECT_EQ(marksAfter("Powerups/Undo", false), -2);
  // With the stock used up, the button offers a refill in place of the count.
  EXPECT_TRUE(Driver::Has("Undo/Refill") && !Driver::Has("Undo/Count"));
  EXPECT_EQ(marksAfter("Powerups/Undo", true), -2);
  EXPECT_EQ(marksAfter("Powerups/Hint", true), 2);
  // The uses paid for with an ad leave the stock at 0; they neither add to it nor take it below.
  EXPECT_EQ(stock.hintTicTacToe, 0);
  EXPECT_EQ(stock.undoTicTacToe, 0);
}

TEST_F(TicTacToeMatch, UndoTakesBackOnlyMovesThatWerePlayedAndLooksOffUntilThereIsOne) {
  Open();
  int& stock = DataGameSave::data.itemMiniGameSave.undoTicTacToe;
  stock = 10;
  app->Tap("Modes/2 Players");
  ASSERT_TRUE(WaitForTurn(*app));
  // Either sign may open, so the opening side is remembered instead of assumed.
  const bool firstCrosses = Match().Board()->IsCrossTurn();
  EXPECT_TRUE(UndoLooksOff());

  // The side to move has nothing of its own to take back after the opening move.
  Play({{0, 0}});
  EXPECT_TRUE(UndoLooksOff());
  app->Tap("Powerups/Undo");
  EXPECT_EQ(MarksOnBoard(), 1);

  Play({{1, 1}});
  EXPECT_FALSE(UndoLooksOff());
  app->Tap("Powerups/Undo");
  // The opener is to move again, and undo takes back its last mark together with the reply, which
  // empties the board.
  EXPECT_EQ(MarksOnBoard(), 0);
  EXPECT_EQ(Match().Board()->IsCrossTurn(), firstCrosses) << "the side that opened opens again";
  EXPECT_TRUE(UndoLooksOff());
  // One of the two presses took nothing back and was free, so 10 falls by one.
  EXPECT_EQ(stock, 9);
}

// Two seeds give two matches, one seed gives one, and the app's own stream runs on untouched.
TEST_F(TicTacToeMatch, TheSeedOfTheRunDecidesTheMatchAndTheAppsGeneratorIsLeftAlone) {
  const auto match = [this](uint64_t seed) {
    // Each run starts as a new player's first.
    app.Quit();
    std::filesystem::remove_all(app.options.dataFolder);
    app.options.seed = seed;
    app.Launch();
    // A copy taken before the match, which stays where it is while the shared generator is drawn
    // from.
    Random untouched = Random::Shared();
    Open(BasicGameMode::_11x11);
    StartAgainstTheBot();
    for (int move = 0; move < 4; ++move) Play({Think(kHard)});
    WaitForTurn(*app);
    std::vector<Mark> marks;
    for (int cell = 0; cell < 121; ++cell) marks.push_back(Match().Board()->GetMarkAt(cell / 11, cell % 11));

    // Whatever else draws from the app's generator meanwhile only moves it on.
    const uint64_t next = Random::Shared().Next();
    bool found = false;
    for (int draw = 0; draw < 100'000 && !found; ++draw) found = untouched.Next() == next;
    EXPECT_TRUE(found) << "the app's generator was reseeded";
    return marks;
  };
  const auto first = match(1);
  // The same seed has to give the same 121 cells twice, including which side opened; the other two
  // seeds must differ from it.
  EXPECT_EQ(match(1), first);
  EXPECT_NE(match(2), first);
  EXPECT_NE(match(3), first);
}

using TicTacToeCampaign = TicTacToeTest;

TEST_F(TicTacToeCampaign, UsesEveryBoardAndVariantAndGetsHarder) {
  app.Launch();
  const auto& levels = ConfigManager::GetTicTacToeCampaignConfigs();
  ASSERT_EQ(levels.size(), 60u);
  // Neighbouring levels may share a difficulty; it must not fall from one to the next.
  EXPECT_TRUE(std::ranges::is_sorted(levels, {}, &TicTacToeCampaignConfig::difficulty));
  std::set<std::pair<BasicGameMode, TTTGameplayMode>> kinds;
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(levels[i].level, i + 1);
    // The label has to agree with the board type, as in "9x9" for a width of 9.
    EXPECT_EQ(levels[i].board,
              fmt::format("{0}x{0}", GameModeManager::Settings(levels[i].boardType).BoardWidth));
    kinds.emplace(levels[i].boardType, levels[i].campaignMode);
  }
  // The set drops repeats, so this counts the different pairs of board and variant over the 60
  // levels.
  EXPECT_EQ(kinds.size(), 12u);
}

TEST_F(TicTacToeCampaign, ATimedTurnIsPlayedAtRandomAndAPauseDoesNotShortenIt) {
  Open();
  StartCampaignLevel(9);
  const int before = MarksOnBoard();
  app->Wait(2);
  app.Shot("ttt_timed");
  app->Tap("Top Bar/Button");
  app->Wait(20);
  app->Tap("Popup Pause/Panel/Resume");
  Settle();
  // The 2 seconds before the pause and these 2.4 make 4.4 of the turn, besides the settling, and
  // no mark has come. Another 0.7 reaches 5.1 and the turn is played. If the 20 paused seconds
  // counted, the mark would already be there.
  app->Wait(2.4f);
  EXPECT_EQ(MarksOnBoard(), before);
  app->Wait(0.7f);
  EXPECT_GT(MarksOnBoard(), before);
  WaitForTurn(*app);
  // The timer's move for the player and the bot's answer.
  EXPECT_EQ(MarksOnBoard(), before + 2);
}

TEST_F(TicTacToeCampaign, AScatteredStartIsWonAndLeadsToTheNextLevel) {
  Open();
  StartCampaignLevel(6);
  // Four marks are scattered at the start, and a bot that opens adds a fifth.
  EXPECT_THAT(MarksOnBoard(), testing::AnyOf(4, 5)) << "the bot may have opened";
  EXPECT_FALSE(Driver::Has("Gameplay/Timer"));
  WinLevel();
  app.Shot("ttt_next");
  EXPECT_EQ(CampaignLevel(), 7);
  EXPECT_EQ(StoredSave().DataTicTacToeCampaignSave.currentLevel, 7);
  app->Tap("Column/Next");
  EXPECT_TRUE(AwaitText("Level 7"));
  EXPECT_EQ(Match().Board()->BoardWidth(), 3);
}

TEST_F(TicTacToeCampaign, UndoLeavesTheScatteredOpeningAlone) {
  Open();
  int& stock = DataGameSave::data.itemMiniGameSave.undoTicTacToe;
  stock = 10;
  StartCampaignLevel(6);
  const int opening = MarksOnBoard();
  const int width = Match().Board()->BoardWidth();
  // Finds the first marked cell by an index that runs row by row; on a board three wide, index 5
  // is row 1, column 2. The search relies on the opening having left at least one mark.
  int marked = 0;
  while (!Match().Board()->IsTileMarked(marked)) ++marked;

  // A tap on a marked cell plays nothing.
  app->Tap(PointOf({marked / width, marked % width}));
  EXPECT_TRUE(UndoLooksOff());
  for (int press = 0; press < 2; ++press) app->Tap("Powerups/Undo");
  EXPECT_EQ(MarksOnBoard(), opening);

  Play({Think(kHard)});
  ASSERT_TRUE(WaitForTurn(*app));
  EXPECT_EQ(MarksOnBoard(), opening + 2);
  // The first press takes back the player's mark and the bot's reply. The second meets the
  // scattered opening, which is nobody's move, and changes nothing.
  for (int press = 0; press < 2; ++press) app->Tap("Powerups/Undo");
  EXPECT_EQ(MarksOnBoard(), opening);
  EXPECT_TRUE(UndoLooksOff());
  // Of the four presses in this test, one took marks back, and that one was paid for.
  EXPECT_EQ(stock, 9);
}

// A level played again is only played again; the campaign goes on from the level reached.
TEST_F(TicTacToeCampaign, WinningAnEarlierLevelAgainLeavesTheCampaignWhereItWas) {
  Open();
  // The second pair is a finished campaign: 61 is one past the last level, and level 60 is played
  // again.
  for (const auto& [reached, played] : {std::pair{6, 1}, std::pair{61, 60}}) {
    CampaignLevel() = reached;
    StartLevelFromMap(played);
    EXPECT_TRUE(Driver::ShowsText(fmt::format("Level {}", played)));
    WinLevel();
    EXPECT_EQ(CampaignLevel(), reached);
    EXPECT_EQ(Driver::Has("Column/Next"), reached <= 60) << "past the last level there is none";
    if (reached > 60) continue;
    // Next leads to the level reached, so after winning level 1 again the game goes to level 6,
    // not 2.
    app->Tap("Column/Next");
    EXPECT_TRUE(AwaitText(fmt::format("Level {}", reached)));
    app->Tap("Top Bar/Button");
    Settle();
    app->Tap("Popup Pause/Panel/Home");
    Settle();
    Open();
  }
}

TEST_F(TicTacToeCampaign, ALossLeavesTheLevelToBePlayedAgain) {
  Open();
  StartCampaignLevel(55);
  // The test needs a lost match, so PlayOut gets seven values of 95 in place of its default play.
  PlayOut(*app, {95, 95, 95, 95, 95, 95, 95});
  AwaitEndScreen();
  app.Shot("ttt_lose");
  EXPECT_TRUE(Driver::Has("Column/Lose") && Driver::Has("Column/Restart") && !Driver::Has("Column/Next"));
  EXPECT_EQ(CampaignLevel(), 55);
}

TEST_F(TicTacToeCampaign, EveryLevelIsWonAndTheLastCanBePlayedAgain) {
  Open();
  app->SetDrawing(false);
  StartCampaignLevel(1);
  for (int level = 1; level <= 60; ++level) {
    ASSERT_EQ(CampaignLevel(), level);
    // Without this wrapper, a level that is never won would end WinLevel alone and the loop would
    // run on.
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    ASSERT_EQ(Driver::Has("Column/Next"), level < 60);
    // Level 60 has no next one, so its restart must bring up level 60 again although the saved
    // level has passed it.
    app->Tap(level < 60 ? "Column/Next" : "Column/Restart");
    app->Wait(0.3f);
  }
  EXPECT_TRUE(WaitForTurn(*app));
  EXPECT_TRUE(Driver::ShowsText("Level 60"));

  // The map still opens for a player who is past its end.
  WinLevel();
  app->Tap("Column/Home");
  Open();
  app->Tap("Modes/Campaign");
  EXPECT_TRUE(AwaitText("60/60"));
}

}  // namespace
}  // namespace qm::Noughtix
