/*
 * Plays the sliding-block scene through the driver: drags and taps go in, and the board, the hint,
 * the coins and the popups are checked. Many tests open a level of their own from a line of text
 * and name blocks by ID, which counts from 1 in the order of that line. A hint is asked for,
 * awaited while the search runs over several frames, then followed move by move to the exit. The
 * coin totals rest on a hint costing 30 and a win paying 5.
 */
#include "foundation/cipher/level_pack.h"
#include "games/escape/level_manager.h"
#include "games/escape/player.h"
#include "platform/log.h"
#include "support/analytics.h"
#include "support/minigame_test.h"

namespace qm::escape {
namespace {

// Its hint takes more than sixty frames to find.
constexpr const char* kLongSearch =
    "6,0|2|0|2,0|0|0|3,0|0|3|2,1|1|2|2,1|1|3|2,0|1|4|2,1|3|0|2,0|3|1|2,0|3|3|2,1|3|5|2,0|4|2|2,1|4|4|2,0|5|0|"
    "3";

class EscapePlay : public MinigameTest {
 protected:
  // Starts a level of the test's own, as the second chapter's first.
  void Open(std::string_view line, int coins = 100) {
    // The first chapter's opening level runs the guide and has no hint button, so the test level
    // goes into the second chapter.
    app.OverrideAsset("leveldata/escape_1.txt", LevelPack::Encode(line));
    OpenGame(SceneGamePlay::Escape);
    CurrencyManager::SetCoin(coins);
    OpenLevel(1, 0);
    app->Wait(0.3f);
  }

  void AwaitHint() {
    ASSERT_TRUE(app->WaitUntil([] { return Driver::Has("tip_block"); }, 5));
  }

  void FollowHintAndLeave() {
    // The marker stands on the cell the block should reach. Once the block is there the hint goes
    // on to the next move, until none is left and both markers are gone.
    while (const auto move = Game().HintedMove()) {
      ASSERT_EQ(Driver::Get("tip_block").WorldPosition(), Game().WorldPositionOf(move->first));
      DragTo(*app, *move);
      ASSERT_TRUE(Game().Level().getBlockById(move->ID)->Equals(*move));
    }
    EXPECT_FALSE(Driver::Has("tip_block") || Driver::Has("tip_arrow"));
    LeaveByTheExit(*app);
    WaitForResult();
  }

  static Cell PlaceOf(int blockId) { return Game().Level().getBlockById(blockId)->first; }
};

TEST_F(EscapePlay, SlowEveryLevelIsWonByDragging) {
  OpenGame(SceneGamePlay::Escape);
  app->SetDrawing(false);
  for (int chapter = 0; chapter < 5; ++chapter) {
    OpenChapter(chapter);
    for (int level = 0; level < 50; ++level) {
      app->Step(3);
      // Guards against a skipped or repeated level: TapNext has to lead to the next one in the
      // pack.
      ASSERT_TRUE(Game().Level().Equals(*UmLevelManager::getLevel(chapter, level)))
          << chapter << " - " << level;
      Solve(*app);
      TapNext();
    }
    app->Tap("Popup Complete Difficulty/Panel/Continue");
    Settle();
    if (chapter >= 3) continue;  // the last chapter opens without a notice
    app->Tap("Popup Locked/Panel/Close");
    Settle();
  }
  EXPECT_THAT(DataGameSave::data.playerInfo.listEscapeChapterAvailable, testing::ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(CurrencyManager::Coin(), 250 * 5);
}

TEST_F(EscapePlay, TheGuideTakesOnlyTheMovesItShows) {
  OpenGame(SceneGamePlay::Escape);
  OpenChapter(0);
  app->Wait(0.5f);
  app.Shot("escape_guide");
  EXPECT_TRUE(Driver::Has("Table/Hand"));
  EXPECT_FALSE(Driver::Has("Bottom Bar/Hint"));

  const Board start = Game().Level();
  const Block shown = *Game().HintedMove();
  // Points from the shown block's place to its goal, so its negative is the wrong way.
  const Cell way = shown.first - PlaceOf(shown.ID);
  for (const Block& block : start.blocks()) {
    // The other blocks in both directions, and the shown one the wrong way.
    DragBlock(*app, block.ID, -way.row, -way.column);
    if (block.ID != shown.ID) DragBlock(*app, block.ID, way.row, way.column);
  }
  EXPECT_TRUE(Game().Level().Equals(start));
  // Scene objects count from 0 where block IDs count from 1. The drawn block must be back in place
  // too, not just the board's.
  EXPECT_EQ(Stage::Find(fmt::format("block{}", shown.ID - 1))->WorldPosition(), Grip(shown.ID));

  while (const auto move = Game().HintedMove()) DragTo(*app, *move);
  app->Wait(0.9f);
  app.Shot("escape_guide_exit");
  EXPECT_NEAR(Driver::Get("Table/Hand").WorldPosition().x, Driver::Get("Hole").WorldPosition().x, 0.01f);
  LeaveByTheExit(*app);
  app->Wait(0.4f);
  app.Shot("escape_leaving");
  WaitForResult();
  app.Shot("escape_won");
  TapNext();
  EXPECT_FALSE(Driver::Has("Table/Hand"));
  EXPECT_TRUE(Driver::Has("Bottom Bar/Hint"));
}

TEST_F(EscapePlay, AFlickGoesFurtherThanAHeldDragAndNeitherPassesABlock) {
  Open("6,0|2|0|2,1|1|5|2,0|0|0|2,1|3|0|2");
  // A quick 1.3 cells is past a fifth of the second cell and rounds up to 2. The same distance
  // held for 0.6 seconds rounds to 1, which brings the block from column 2 back to 1.
  DragBlock(*app, 3, 0, 1.3f);
  EXPECT_EQ(PlaceOf(3), (Cell{0, 2}));

  const Vec2 to = Grip(3) + Across(0, -1.3f);
  app->Down(Grip(3));
  app->Move(to);
  app->Wait(0.6f);
  app->Up(to);
  EXPECT_EQ(PlaceOf(3), (Cell{0, 1}));

  // Block 2 stands in column 5, so the target, two cells long, stops at column 3. With block 3
  // also gone from column 0, block 4 can then rise to the top; the sideways part of its drag has
  // no effect.
  DragBlock(*app, 1, 0, 5);
  EXPECT_EQ(PlaceOf(1), (Cell{2, 3}));
  DragBlock(*app, 4, -9, 2);
  EXPECT_EQ(PlaceOf(4), (Cell{0, 0}));
}

TEST_F(EscapePlay, ASecondFingerCannotPushBlocksIntoEachOther) {
  Open("6,0|2|0|2,1|1|5|2,0|0|0|2,1|3|3|2");
  const Vec2 corner = Game().WorldPositionOf({0, 3});
  app->Down(Grip(3), 0);
  app->Down(Grip(4), 1);
  // Both blocks want cell (0,3), and at the start the way there is free for either. Block 3 gets
  // it, and block 4 has to stay where it was.
  for (int finger : {0, 1}) app->Move(corner, finger);
  for (int finger : {1, 0}) app->Up(corner, finger);
  EXPECT_EQ(Game().Level().toString(), "6,0|2|0|2,1|1|5|2,0|0|3|2,1|3|3|2");
}

TEST_F(EscapePlay, APaidHintLeadsToTheExitPastAWrongMove) {
  Open("6,0|2|0|2,1|0|2|3,0|4|2|2,0|0|4|2");
  TapHint();
  EXPECT_TRUE(Driver::ShowsText("Loading Hint."));
  AwaitHint();
  TapHint();
  // Asking again while the hint is up costs nothing more: 100 - 30 leaves 70.
  EXPECT_EQ(CurrencyManager::Coin(), 70);

  const Block asked = *Game().HintedMove();
  ASSERT_EQ(asked.ID, 3);
  DragBlock(*app, 4, 0, -1);
  EXPECT_EQ(PlaceOf(4), (Cell{0, 4})) << "only the hinted block moves";
  // The hinted block may still go astray. At column 1 it covers column 2 as before, in the way of
  // the tall block, so the hint keeps its goal.
  DragBlock(*app, 3, 0, -1);
  EXPECT_EQ(PlaceOf(3), (Cell{4, 1}));
  EXPECT_TRUE(Game().HintedMove()->Equals(asked));
  FollowHintAndLeave();
  EXPECT_EQ(CurrencyManager::Coin(), 75);
}

TEST_F(EscapePlay, WithoutCoinsAnAdPaysForTheHint) {
  // 29 coins are one short of the price, so the button leads to an ad.
  Open("6,0|2|0|2,1|0|2|3,0|4|2|2", 29);
  AwaitAnalytics(app);
  TapHint();
  app->Wait(0.5f);
  CloseAdEarly(*app);
  app->Wait(0.5f);
  EXPECT_FALSE(Game().HintedMove());

  TapHint();
  WatchAd();
  AwaitHint();
  EXPECT_EQ(CurrencyManager::Coin(), 29);
  EXPECT_FALSE(View().btnHint->CanClickUIEffect()) << "the level's one hint, paid by the ad";
  EXPECT_EQ(QueuedRecords("/ads-log").size(), 1u);
  FollowHintAndLeave();
}

TEST_F(EscapePlay, AnUnsolvableBoardCostsNothing) {
  // The second block lies in the exit row and slides along it, so it can't get out of the target's
  // way.
  Open("6,0|2|0|2,0|2|3|2");
  TapHint();
  EXPECT_TRUE(app->WaitUntil([] { return Driver::ShowsText("Hint unavailable"); }, 2));
  EXPECT_EQ(CurrencyManager::Coin(), 100);
  EXPECT_FALSE(View().btnHint->CanClickUIEffect()) << "it does nothing more in this attempt";
}

TEST_F(EscapePlay, AMoveDuringTheSearchGetsAHintForTheNewBoardAtOnePrice) {
  Open(kLongSearch);
  TapHint();
  // Five frames are well short of what this search needs, so the drag lands while it is running.
  app->Step(5);
  app.Shot("escape_searching");
  DragBlock(*app, 3, 0, 1);
  ASSERT_EQ(PlaceOf(3), (Cell{0, 4}));
  AwaitHint();
  app->Wait(0.3f);
  app.Shot("escape_hint");
  EXPECT_EQ(CurrencyManager::Coin(), 70);
  FollowHintAndLeave();
}

TEST_F(EscapePlay, ARestartCallsTheSearchOffAndOffersTheHintAgain) {
  Open(kLongSearch);
  TapHint();
  Game().OnResetButton();
  app->Wait(3);
  EXPECT_FALSE(Game().HintedMove());
  EXPECT_EQ(CurrencyManager::Coin(), 100);

  TapHint();
  AwaitHint();
  DragTo(*app, *Game().HintedMove());
  RestartFromPause();
  app->Wait(0.3f);
  app.Shot("escape_level");
  EXPECT_EQ(Game().Level().toString(), kLongSearch);
  EXPECT_FALSE(Driver::Has("tip_block"));
  TapHint();
  AwaitHint();
  // A hint was shown before the restart and another after it: 100 - 30 - 30.
  EXPECT_EQ(CurrencyManager::Coin(), 40);
}

TEST_F(EscapePlay, TheBoardAndItsExitFitEveryShapeOfScreen) {
  for (Vec2i size : {Vec2i{540, 1260}, Vec2i{720, 960}}) {
    // The size is changed between runs, so the app is quit first and Open starts it again.
    app.Quit();
    app.options.size = size;
    Open(kLongSearch);
    TapHint();
    AwaitHint();
    app->Wait(0.2f);
    app.Shot(fmt::format("escape_fit_{}x{}", size.x, size.y));
    for (const char* part : {"Table/Board", "Hole/Chevron"}) {
      const Rect rect = Driver::Get(part).WorldRect();
      // An intersection equal to the part itself means that none of it sticks out of the play
      // area.
      EXPECT_EQ(Driver::Get("Play Area").WorldRect().Intersection(rect), rect) << part;
    }
  }
}

TEST_F(EscapePlay, AChapterWithAFaultyPackDoesNotStart) {
  app.OverrideAsset("leveldata/escape_0.txt", LevelPack::Encode("6,0|2|0|2,1|1|1|2"));
  // Capturing starts before the scene opens, so the error is counted whether the pack is read then
  // or on the tap.
  const LogCapture log;
  OpenGame(SceneGamePlay::Escape);
  TapChapter(0);
  app->Wait(1);
  EXPECT_FALSE(Q4RGameStatics::IsGameStart);
  EXPECT_EQ(log.Count(LogLevel::Error, "overlaps"), 1);
}

}  // namespace
}  // namespace qm::escape
