/*
 * Plays endless blocks in the running app by dragging shapes with a finger, and checks the shown
 * board, score, coins, popups and save. Many tests resume a position made by hand, so that a drop
 * or two leads to the case in question. Waits matter: Drop leaves time for the tray to be refilled
 * and judged, while a bare Carry and release lets a test act before that. The last test plays
 * whole runs against the board and score that GreedyPlayer keeps.
 */
#include "games/endless_blocks/player.h"
#include "games/endless_blocks/ui/block_endless_ui_manager.h"
#include "games/endless_blocks/ui/effects.h"
#include "shell/shell.h"
#include "support/analytics.h"
#include "support/minigame_test.h"
#include "support/stored_save.h"

namespace qm::Quarnel {
namespace {

using Board = GreedyPlayer::Board;

const Board kEmpty(8, "........");

// The single cell at row 6, column 1 completes that row and that column.
const Board kCross{".#......", ".#......", ".#......", ".#......",
                   ".#......", ".#......", "#.######", ".#......"};

// No room for a big square, unless a revive sweeps it.
const Board kChequered{"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                       "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"};

class EndlessPlay : public MinigameTest {
 protected:
  void OpenMenu() {
    app.Launch();
    // A save reset to its defaults opens the tutorial, so this flag is what brings up the menu
    // with its two boards instead.
    Save().IsTutorial = true;
    OpenGame(SceneGamePlay::BlockEndless);
  }

  void Resume(const Board& board, const std::vector<std::string>& shapes) {
    OpenMenu();
    AwaitAnalytics(app);
    Game().StartGame(GamePlay::kSmallBoard, Position(board, shapes));
    app->Wait(1);
  }

  // Names `shape` "Big" and makes it the only one in the pool.
  void DealOnly(const std::vector<std::string>& shape) {
    const auto info = [](const std::string& name, const std::vector<std::string>& rows, int weight) {
      return nlohmann::ordered_json{{"blockShape", {{"name", name}, {"rows", rows}}},
                                    {"blockSpriteTag", "sky"},
                                    {"spawnProbability", weight}};
    };
    std::vector shapes(7, info("Dot", {"X"}, 0));
    shapes.push_back(info("Big", shape, 1));
    app.PatchAsset("Setting/BlockEndlessSettings.json", {{"standardBlockShapesInfo", shapes}});
  }

  // Leaves the player on the chequered board with nothing but `shape` in the tray.
  void RunIntoDeadEnd(const std::vector<std::string>& shape) {
    DealOnly(shape);
    Resume(kChequered, {"Dot", "Dot", "Big"});
    // In quick succession, so that each placement asks for a test of the tray.
    app->Up(Carry(*app, 0, {0, 1}));
    // The second Dot is still in slot 1, because the tray hasn't closed up yet. A wait between the
    // two drops would bring Big here, and from row 7 its box would reach below the board.
    app->Up(Carry(*app, 1, {7, 0}));
    app->Wait(1.5f);
  }

  static BlockEndlessUIManager& Ui() { return *BlockEndlessUIManager::Instance(); }
  static BlockEndlessDataGameSave& Save() { return DataGameSave::data.dataBlockEndlessSave; }
  static bool ReviveOffered() { return PopupRevive::Instance() && PopupRevive::Instance()->IsOpen(); }
  static bool GameIsOver() { return Driver::ShowsText("Game Over!"); }

  void Revive() {
    app->Tap("Revive");
    WatchAd();
    app->Wait(1.5f);
  }
};

TEST_F(EndlessPlay, TutorialTeachesAColumnThenARowAlsoAcrossARestart) {
  for (bool restart : {false, true}) {
    app.Launch();
    Save() = {};
    OpenGame(SceneGamePlay::BlockEndless);
    app->Wait(1.5f);
    app.Shot("endless_tutorial_column");
    Drop(*app, 0, {0, 2});
    EXPECT_EQ(ShownBoard(), kEmpty);
    // Slot 0 each time, since the tray closes up after a drop. The shapes fill column 3 from top
    // to bottom, which is one line and 20 points.
    for (int row : {0, 4, 7}) Drop(*app, 0, {row, 3});
    EXPECT_EQ(Ui().TotalScore(), 20);
    if (restart) RestartFromPause();
    app->Wait(1.5f);
    app.Shot("endless_tutorial_row");

    // The single cell first, where it leaves no room for both bars.
    Drop(*app, 2, {2, 1});
    EXPECT_EQ(ShownBoard(), kEmpty);
    Drop(*app, 2, {3, 1});
    Drop(*app, 0, {3, 3});
    for (int column : {0, 2, 7}) Drop(*app, 2, {3, column});
    EXPECT_EQ(ShownBoard(), kEmpty);
    EXPECT_FALSE(Driver::Has("Tutorial Banner") || Driver::Has("Hand"));
    Drop(*app, 0, {0, 0});
    EXPECT_NE(ShownBoard(), kEmpty);

    app.Launch();
    OpenGame(SceneGamePlay::BlockEndless);
    EXPECT_TRUE(Driver::ShowsText("VODODODI VOROD"));
  }
}

TEST_F(EndlessPlay, ARowAndAColumnAtOnceArePreviewedAndScoreEighty) {
  Resume(kCross, {"Dot", "Corner", "Dot"});
  // The finger is still down after this, so the lines found complete are those of the preview.
  // Once released, the Dot clears row 6 and column 1, and two lines score 2 * 40 = 80, with one
  // effect for each line.
  const Vec2 finger = Carry(*app, 0, {6, 1});
  EXPECT_TRUE(Game().IsRowCompleted(6) && Game().IsColumnCompleted(1));
  app.Shot("endless_preview");
  app->Up(finger);
  app->Wait(0.12f);
  app.Shot("endless_clearing");
  EXPECT_EQ(Stage::FindAll<FxHandler>().size(), 2u);
  app->Wait(1);
  EXPECT_EQ(ShownBoard(), kEmpty);
  EXPECT_TRUE(Driver::ShowsText("Score: 80") && Driver::ShowsText("Best score : 80"));
  EXPECT_EQ(ShapeIn(0).Name(), "Corner");
  EXPECT_EQ(Ui().ComboCount(), 1);
  Drop(*app, 0, {0, 0});
  EXPECT_EQ(Ui().ComboCount(), 0);
}

TEST_F(EndlessPlay, ARefusedOrCancelledDropLeavesNoTrace) {
  Resume(kCross, {"Bar 2", "Dot", "Dot"});
  // Effects are looked for at once, before they could end. The wait then gives the shape time to
  // go back to its slot, where it rests at local position 0 and half size.
  const auto expectNoTrace = [&] {
    EXPECT_FALSE(Stage::FindFirst<FxHandler>());
    app->Wait(0.3f);
    EXPECT_EQ(ShownBoard(), kCross);
    for (int slot : {0, 1})
      EXPECT_TRUE(ShapeIn(slot).Position() == Vec2(0) && ShapeIn(slot).Scale().x == 0.5f);
  };
  app->Up(Carry(*app, 0, {6, 1}));  // Its first cell would complete two lines; its second is on a block.
  expectNoTrace();
  app->Tap(ShapeIn(1));
  expectNoTrace();
  Carry(*app, 1, {6, 1});
  app->Focus(false);
  app->Focus(true);
  expectNoTrace();
}

TEST_F(EndlessPlay, AShapeCarriedAcrossTheGapsAlwaysHasAPlace) {
  Resume(kEmpty, {"Square 3", "Dot", "Dot"});
  const Vec2 cell = Game().BlockAt({2, 2}).WorldPosition();
  const Vec2 diagonal = Game().BlockAt({3, 3}).WorldPosition() - cell;
  // The point halfway along the diagonal must lie in the gap between cells, or the test would
  // prove nothing. The sweep below comes in from 1.5 diagonals and ends at this half, and the
  // preview, which ShownBoard counts as blocks, must show at each step.
  ASSERT_FALSE(BlockShape::GetHittingBlock(cell + diagonal / 2.0f));

  const Vec2 finger = Carry(*app, 0, {2, 2});
  for (int step = 100; step >= 0; --step) {
    const Vec2 point = finger + diagonal * (0.5f + step / 100.0f);
    app->Move(point);
    ASSERT_NE(ShownBoard(), kEmpty) << step;
    const Vec2 wanted = point + Vec2(0, BlockShape::kDragOffset);
    ASSERT_LT(glm::distance(Driver::ToPixel(ShapeIn(0).WorldPosition()), Driver::ToPixel(wanted)), 1.5f);
  }
  app->Up(finger + diagonal / 2.0f);
  EXPECT_EQ(Game().Tray().GetTotalShapesPlaced(), 1);
}

TEST_F(EndlessPlay, PassingTwoMilestonesPaysTheFirstOnceAndTheLastEndsTheRewards) {
  app.OverrideAsset(
      "Config/block_endless_milestones.json",
      R"([{"score": 30, "reward": 7}, {"score": 60, "reward": 50}, {"score": 100, "reward": 11}])");
  Board board = kCross;
  board[0] = board[2] = board[4] = ".#######";
  Resume(board, {"Dot", "Dot", "Dot"});
  const auto bar = Stage::FindFirst<Slider>();
  // Row 6 and column 1 go at once for 80 points, past both 30 and 60. The reward is the 7 of the
  // first; the 50 of the second is never paid.
  Drop(*app, 0, {6, 1});
  WaitForResult();
  app.Shot("endless_milestone");
  TapNext();
  EXPECT_EQ(CurrencyManager::Coin(), 7);
  EXPECT_NEAR(bar->Normalized(), 0.135f, 1e-4f);

  // The second comes while the bar is still moving for the first.
  Ui().IncreaseScore(1, {});
  app->Wait(0.2f);
  Ui().IncreaseScore(1, {});
  TapNext();
  // The last milestone has been reached, so these lines add no coins: the sum stays 7 + 11 = 18
  // and the bar stays full.
  Ui().IncreaseScore(3, {});
  app->Wait(3);
  EXPECT_EQ(CurrencyManager::Coin(), 7 + 11);
  EXPECT_EQ(bar->Normalized(), 1);
}

TEST_F(EndlessPlay, AnAdRevivesByClearingTheMiddle) {
  RunIntoDeadEnd({"XXX", "XXX", "XXX"});
  ASSERT_TRUE(ReviveOffered());
  EXPECT_FALSE(GameIsOver());
  app.Shot("endless_revive");
  Revive();
  EXPECT_EQ(QueuedRecords("/ads-log").at(0).at("AdWhere"), "reward_revive_infinity_block");
  // Rows and columns 2 to 4 are swept, while the rest of the chequers stay, along with the Dots at
  // (0, 1) and (7, 0). The swept rows give the 3x3 shape its room.
  EXPECT_EQ(ShownBoard(), (Board{"##....#.", ".#...#.#", "........", "........", "........", ".#...#.#",
                                 "#.....#.", "##...#.#"}));
  app->Wait(7);
  EXPECT_FALSE(GameIsOver() || ReviveOffered());
  Drop(*app, 0, {2, 2});
  EXPECT_EQ(ShownBoard()[3], "..###...");

  // That was this run's only revive; going home gives the next run its own.
  EXPECT_TRUE(BoardGenerator::IS_REVIVED);
  HomeFromPause();
  EXPECT_FALSE(BoardGenerator::IS_REVIVED);
}

TEST_F(EndlessPlay, AReviveThatFreesNoRoomEndsTheRun) {
  // The braces give five rows of XXXXX: 5 doesn't convert to a string, so the constructor with a
  // count is taken. A 5x5 box reaches at least two rows and two columns beyond the three swept
  // ones, into the chequers, so it can't fit.
  RunIntoDeadEnd({5, "XXXXX"});
  Revive();
  EXPECT_TRUE(app->WaitUntil(GameIsOver));
}

TEST_F(EndlessPlay, ADeclinedReviveEndsTheRunAndTheNextHasItsOwn) {
  RunIntoDeadEnd({"XX", "XX"});
  app->Tap("Close");
  app->Wait(1);
  app.Shot("endless_grey");
  app->Down(ShapeIn(0).WorldPosition());
  EXPECT_FALSE(ShapeIn(0).IsHeld());
  app->Up({0, 0});
  EXPECT_TRUE(app->WaitUntil(GameIsOver));
  EXPECT_FALSE(BoardGenerator::IS_REVIVED);
  TapReplay();
  EXPECT_TRUE(app->WaitUntil([] { return Driver::Has("Play 8x8"); }));
}

TEST_F(EndlessPlay, TheGameOverOfTheKeyboardShortcutReplaysLikeAnyOther) {
  Resume(kCross, {"Dot", "Dot", "Dot"});
  app->Key("L");
  EXPECT_TRUE(app->WaitUntil(GameIsOver));
  WaitForResult();
  app.Shot("endless_shortcut_game_over");
  TapReplay();
  EXPECT_TRUE(app->WaitUntil([] { return Driver::Has("Play 8x8"); }));
}

TEST_F(EndlessPlay, ARestartJustBeforeADeadEndLeavesTheNextRunItsRevive) {
  DealOnly({"XX", "XX"});
  Resume(kChequered, {"Dot", "Big", "Big"});
  // There is no wait after the release, so the restart comes before the tray is judged. That
  // judgement mustn't mark the new run as revived.
  app->Up(Carry(*app, 0, {0, 1}));
  RestartFromPause();
  ASSERT_TRUE(app->WaitUntil([] { return Driver::Has("Play 8x8"); }));
  EXPECT_FALSE(BoardGenerator::IS_REVIVED);
}

TEST_F(EndlessPlay, AMilestoneReachedAtADeadEndIsPaidBeforeTheReviveIsOffered) {
  app.OverrideAsset("Config/block_endless_milestones.json", R"([{"score": 20, "reward": 7}])");
  DealOnly({"XX", "XX"});
  Board board = kChequered;
  // A Dot at (0, 1) fills this row for 20 points, exactly the milestone. The emptied row above the
  // chequered row 1 still has no room for a 2x2. The eight seconds then show that the revive waits
  // until the reward is taken.
  board[0] = "#.######";
  Resume(board, {"Dot", "Big", "Big"});
  Drop(*app, 0, {0, 1});
  app->Wait(8);
  EXPECT_FALSE(ReviveOffered() || GameIsOver());
  TapNext();
  EXPECT_TRUE(app->WaitUntil(ReviveOffered, 2));
  EXPECT_EQ(CurrencyManager::Coin(), 7);
}

TEST_F(EndlessPlay, EverythingLiesOnScreensOfEveryShape) {
  for (Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}, Vec2i{540, 1260}, Vec2i{720, 960}}) {
    app.Quit();
    app.options.size = size;
    const auto check = [&](const char* state, std::initializer_list<const char*> paths) {
      app->Wait(1.2f);
      app.Shot(fmt::format("endless_fit_{}x{}_{}", size.x, size.y, state));
      for (const char* path : paths) {
        const Rect rect = Driver::Get(path).WorldRect();
        EXPECT_TRUE(Camera::View().Contains(rect.min) && Camera::View().Contains(rect.max)) << path;
      }
    };
    OpenMenu();
    check("menu", {"Play 8x8", "Play 10x10"});
    app->Tap("Play 10x10");
    Ui().UpdateScore(280);
    check("play", {"Score Panel", "Board Frame", "Tray Frame"});
  }
}

TEST_F(EndlessPlay, GreedyRunsMatchAnIndependentBoardAndKeepTheBestScore) {
  int best = 0;
  for (int run = 0; run < 6; ++run) {
    const int side = run % 2 == 0 ? 8 : 10;
    app.options.seed = run;
    OpenMenu();
    EXPECT_EQ(Save().HighestScore, best);
    app->SetDrawing(false);
    app->Wait(1);
    app->Tap(fmt::format("Play {0}x{0}", side));
    app->Wait(1);

    GreedyPlayer player(side);
    for (bool revived : {false, true}) {
      while (const auto move = player.Choose(TrayShapes())) {
        // The model moves first, while the shape can still be read from its slot; after Drop the
        // slot may hold another.
        player.Play(ShapeIn(move->slot).GetShape(), move->topLeft);
        // If this score changes with the drop, a milestone was reached, and its popup must be
        // closed before play goes on.
        const int milestone = Q4RGameStatics::BlockEndlessMilestonesConfig->score;
        Drop(*app, move->slot, move->topLeft);
        if (Q4RGameStatics::BlockEndlessMilestonesConfig->score != milestone) {
          TapNext();
        }
        ASSERT_EQ(ShownBoard(), player.board);
        ASSERT_EQ(Ui().TotalScore(), player.score);
      }
      if (revived) break;
      app->Wait(1);
      ASSERT_TRUE(ReviveOffered());
      Revive();
      for (int line = side / 2 - 2; line <= side / 2; ++line) player.EmptyRow(line), player.EmptyColumn(line);
      ASSERT_EQ(ShownBoard(), player.board);
    }
    ASSERT_TRUE(app->WaitUntil(GameIsOver));
    best = std::max(best, player.score);
    EXPECT_EQ(StoredSave().dataBlockEndlessSave.HighestScore, best);
  }
  app.Launch();
  EXPECT_EQ(Save().HighestScore, best);
}

}  // namespace
}  // namespace qm::Quarnel
