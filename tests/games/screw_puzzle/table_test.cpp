/*
 * Builds tiny screw levels by hand and plays them through taps, with physics running, to pin down
 * the rules for nails, layers, locks, bombs, ad slots and bought help. A test lists boards and
 * slots and passes them to Play, which writes them over the asset of level 10 and opens that
 * level. From then on boards and slots are known by their index in those lists, until a board
 * falls away. The timed waits let boards swing, drop or settle before positions are read.
 */
#include "fixture.h"
#include "games/screw_puzzle/rules/dimensions.h"
#include "levels/screw_puzzle/layout.h"

namespace qm::ScrewPuzzle {
namespace {

using levels::screws::PlacedAt;

// A level bar, four units long.
BoardData Bar(Vec2 middle, int layer = 0) {
  return {PlacedAt(middle), layer, {}, {}, static_cast<int>(BoardType::Bar)};
}
// The second value puts a nail in the slot at the start and the third, used directly in some
// tests, locks it; what is left out counts as false.
SlotData Pin(float x, float y) { return {PlacedAt({x, y}), true}; }
SlotData Free(float x, float y) { return {PlacedAt({x, y})}; }

// Small levels that show one rule each.
class ScrewTable : public ScrewTest {
 protected:
  static constexpr int kLevel = 10;

  // Replaces boards and slots but keeps the rest of the level, so a test that needs a key or an ad
  // must set it before this call. The asset must be overridden before Begin loads it.
  void Play(std::vector<BoardData> boards, std::vector<SlotData> slots) {
    level.board = std::move(boards);
    level.slots = std::move(slots);
    app.OverrideAsset(LevelPath(kLevel), LevelConvert::GetText(level));
    Begin(kLevel);
    WaitForLevel();
  }

  LevelData level;
};

TEST_F(ScrewTable, ANailGoesOnlyWhereNoBoardIsInTheWay) {
  // The bar reaches from x -2 to 2, so it covers slot 2 at its middle, while slot 3 at y 6 is well
  // clear.
  Play({Bar({0, 0})}, {Pin(-1.5f, 0), Pin(1.5f, 0), Free(0, 0), Free(0, 6)});
  TapSlot(3);
  EXPECT_FALSE(Picked());
  TapSlot(0);
  TapSlot(1);
  TapSlot(2);
  EXPECT_EQ(Picked(), Ref<Slot>(SlotAt(1))) << "the pick moves to another nail, and outlasts a covered slot";

  TapSlot(3);
  EXPECT_FALSE(Picked());
  app->Wait(4);
  // With the right nail gone the bar turns about the left one until its middle hangs below x -1.5.
  // That uncovers slot 2 at x 0, which can now take a nail.
  EXPECT_NEAR(Game().Boards()[0]->Position().x, -1.5f, 0.1f) << "it hangs from the other nail";
  MoveNail(3, 2);
  EXPECT_TRUE(SlotAt(2).GetNail());
}

TEST_F(ScrewTable, ANailThroughHolesPinsOneOfTheBoards) {
  Play({Bar({0, 0}, 5), Bar({0, 0}, 2)}, {Pin(-1.5f, 0), Pin(0, 0), Pin(1.5f, 0), Free(0, 6)});
  EXPECT_EQ(SlotAt(1).GetNail()->boards.size(), 2u);
  const Board& board = *Game().Boards()[0];
  // A nail counts as through the hole up to about 0.01 units off its centre.
  EXPECT_TRUE(board.IsNailPushIn(0.009f, 0));
  EXPECT_FALSE(board.IsNailPushIn(0.011f, 0));

  MoveNail(1, 3);
  EXPECT_TRUE(SlotAt(3).GetNail()->boards.empty());
  MoveNail(3, 1);
  EXPECT_THAT(SlotAt(1).GetNail()->boards, testing::ElementsAre(Game().Boards()[1]));

  // The other board is now wedged between that nail and its own two, which can be picked all the same.
  app->Wait(0.5f);
  // Going back to slot 0 shows that the pick can move either way between the two nails.
  for (const int slot : {0, 2, 0}) {
    TapSlot(slot);
    EXPECT_EQ(Picked(), Ref<Slot>(SlotAt(slot)));
  }
}

TEST_F(ScrewTable, LooseBoardsRestOnTheirOwnLayerAndOnNails) {
  // Two tiles drop: one onto a bar of its layer, one past a bar of another and onto two nails.
  BoardData ownLayer = Bar({-2.5f, 0}, 5), otherLayer = Bar({2.5f, 0}, 2);
  const auto tile = [](float x) {
    return BoardData{PlacedAt({x, 3}), 5, {}, {}, static_cast<int>(BoardType::Tile)};
  };
  Play({tile(-2.5f), tile(2.5f), ownLayer, otherLayer},
       {Pin(-2.5f, 3), Pin(2.5f, 3), Free(-1, 6), Free(1, 6), Pin(-4, 0), Pin(-1, 0), Pin(1, 0), Pin(4, 0),
        Pin(1.92f, -3), Pin(3.08f, -3), Free(3, 6)});
  MoveNail(0, 2);
  MoveNail(1, 3);
  app->Wait(5);
  // The first tile stops above its bar at y 0. The second passes its bar and lands on the nails at
  // y -3, which stand 0.58 to either side of its middle at x 2.5.
  EXPECT_NEAR(Game().Boards()[0]->Position().y, 1.25f, 0.05f);
  EXPECT_NEAR(Game().Boards()[1]->Position().y, -2.05f, 0.1f);

  MoveNail(8, 10);
  app->Wait(4);
  EXPECT_EQ(Game().Boards().size(), 3u) << "a board that slept on the nail falls";
}

TEST_F(ScrewTable, ABoardOnTheKeyOpensTheLock) {
  // Pinned at x -1.5 alone, the bar has 3.5 units on its long side and hangs down to y -3.5, so it
  // sweeps over the key at y -2.5.
  level.key = KeyData{PlacedAt({-1.5f, -2.5f}), 0, {}};
  Play({Bar({0, 0})}, {Pin(-1.5f, 0), Pin(1.5f, 0), Free(-1, 6), {PlacedAt({1, 6}), false, true}});
  app.Shot("screws_key");
  MoveNail(1, 3);
  EXPECT_FALSE(SlotAt(3).GetNail());

  // The locked slot refused the nail but left it picked, so one tap on a free slot is enough to
  // move it.
  TapSlot(2);
  ASSERT_TRUE(app->WaitUntil([] { return !Stage::FindByTag("Key"); }));
  app->Wait(0.2f);
  app.Shot("screws_key_flying");
  EXPECT_FALSE(app->Has("Level/Lock"));
  MoveNail(0, 3);
  WaitForResult();
}

TEST_F(ScrewTable, ABombTakesEveryBoardUnderItWhenItsBoardIsStruck) {
  // The crossing bar is turned upright and reaches from y -3.5 to 0.5, so it lies under the bomb
  // at the origin, though on another layer. The striker shares the carrier's layer; held by its
  // left nail alone, it would swing down to y -1.5 and so hits the carrier at y 0.
  BoardData carrier = Bar({0, 0}, 1), striker = Bar({0, 2}, 1), crossing = Bar({0, -1.5f}, 0);
  carrier.bomb = {PlacedAt({0, 0})};
  crossing.rot.z = 90;
  Play({carrier, striker, crossing},
       {Pin(-1.5f, 2), Pin(1.5f, 2), Free(0, 6), Pin(-1.6f, 0), Pin(1.6f, 0), Pin(0, -1.5f), Pin(0, -3)});
  app.Shot("screws_bomb");
  const Ref<Board> survivor = Game().Boards()[1];
  MoveNail(1, 2);
  ASSERT_TRUE(app->WaitUntil([] { return Game().Boards().size() < 3; }));
  app->Wait(0.15f);
  app.Shot("screws_explosion");
  EXPECT_THAT(Game().Boards(), testing::ElementsAre(survivor));
}

TEST_F(ScrewTable, TheAdSlotOpensOnlyAfterAnAd) {
  level.ad = SaveAbleAd{PlacedAt({0, 6})};
  Play({Bar({0, 0})}, {Pin(0, 0), Free(0, 6)});
  MoveNail(0, 1);
  EXPECT_FALSE(SlotAt(1).GetNail());
  CloseAdEarly(*app);
  app->Wait(0.5f);
  EXPECT_TRUE(Stage::FindByTag("Ad"));

  // The nail is still picked after the ad was closed early. This tap asks for the ad again, and
  // the one after it drops the nail into the opened slot, which frees the bar and ends the level.
  TapSlot(1);
  WatchAd();
  app->Wait(0.5f);
  EXPECT_FALSE(Stage::FindByTag("Ad"));
  TapSlot(1);
  WaitForResult();
}

// The last board takes a moment to reach the floor, and the player is free to press things meanwhile.
TEST_F(ScrewTable, AWinThatLandsAsAPopupOpensStillLeadsOn) {
  for (const char* button : {"Top Bar/Pause", "Bottom Bar/Hint"}) {
    SCOPED_TRACE(button);
    Play({Bar({0, 0})}, {Pin(0, 0), Free(0, 6)});
    CurrencyManager::SetCoin(15);
    MoveNail(0, 1);
    // Presses the button when the bar is less than two units above the floor, so that the win
    // arrives while the popup is opening.
    ASSERT_TRUE(app->WaitUntil([] { return Game().Boards()[0]->Position().y < kFloorY + 2; }));
    app->Tap(button);
    app->Wait(3);
    EXPECT_FALSE(app->Has("Popup Hint"));
    TapNext();
    WaitForLevel();
    EXPECT_EQ(View().txtChapter->GetText(), fmt::format("ScrewPin - {}", kLevel + 1));
  }
}

TEST_F(ScrewTable, ThePowerUpSparesALockedNail) {
  Play({Bar({0, 0})}, {{PlacedAt({-1.5f, 0}), true, true}, Pin(1.5f, 0)});
  CurrencyManager::SetCoin(100);
  for (int press = 0; press < 2; ++press) {
    app->Tap(View().btnPowerUpDestroyScrewPin);
    app->Wait(0.5f);
    EXPECT_TRUE(SlotAt(0).GetNail());
    EXPECT_FALSE(SlotAt(1).GetNail());
    // The first press takes 15 of the 100 coins and the free nail. The second finds just the
    // locked nail and costs nothing.
    EXPECT_EQ(Coins(), 85);
  }
}

}  // namespace
}  // namespace qm::ScrewPuzzle
