/*
 * Plays the screw puzzle through its real screens: the tutorials, the prices and ads of the
 * power-ups, the hint picture, the layout on several screen sizes, and saved, typed or unreadable
 * levels. Begin launches the app with a saved level and coins, WaitForLevel waits until the scene
 * is set up and its fade has cleared, and the tests then tap slots and buttons and compare the
 * labels, nails and coins. Changes to assets and options come before Begin, since that is where
 * the app starts.
 */
#include "fixture.h"
#include "games/screw_puzzle/rules/dimensions.h"
#include "platform/log.h"
#include "shell/shell.h"

namespace qm::ScrewPuzzle {
namespace {

class ScrewScreen : public ScrewTest {
 protected:
  static bool HandIsAt(const SceneItem& target) {
    const auto hand = Stage::FindFirst<HandTutorial>();
    return hand && target.WorldRect().Contains(hand->WorldPosition());
  }

  static void ExpectPrices(const std::string& label) {
    EXPECT_EQ(View().txtHintCount->GetText(), label);
    EXPECT_EQ(View().txtPowerUpDestroyScrewPinPrice->GetText(), label);
  }

  void PressDestroy() {
    app->Tap(View().btnPowerUpDestroyScrewPin);
    app->Wait(0.2f);
  }

  void JumpTo(const std::string& typed) {
    // Empties the field first, or the typed text would be added to what an earlier jump left
    // there.
    View().hackLevelRoot->SetText("");
    app->Tap(View().hackLevelRoot);
    app->Type(typed);
    app->Tap(View().btnLoadHackLevel);
    // A refused jump starts no loading, so this then passes at once but for its fixed wait.
    WaitForLevel();
  }
};

TEST_F(ScrewScreen, TheFirstLevelTeachesTheMove) {
  app.Launch();
  OpenGame(SceneGamePlay::ScrewPuzzle);
  WaitForLevel();
  app.Shot("screws_tutorial_1");
  EXPECT_FALSE(View().btnHint->IsActive() || View().btnPowerUpDestroyScrewPin->IsActive());
  // A tap on the empty slot must not move the lesson on: the hand stays at the nail in slot 0.
  TapSlot(1);
  EXPECT_TRUE(HandIsAt(SlotAt(0)));
  TapSlot(0);
  app->Wait(0.5f);
  app.Shot("screws_tutorial_1_picked");
  EXPECT_TRUE(HandIsAt(SlotAt(1)));
  TapSlot(1);
  EXPECT_FALSE(Stage::FindFirst<HandTutorial>());

  WaitForResult();
  app.Shot("screws_won");
  TapNext();
  // Launches again to show that the won level was saved and not just held in memory.
  app.Launch();
  EXPECT_EQ(CurrentLevel(), 2);
}

TEST_F(ScrewScreen, TheNextTwoTeachThePowerUpsForNothing) {
  Begin(kDestroyTutorial);
  WaitForLevel();
  app.Shot("screws_tutorial_2");
  EXPECT_FALSE(View().btnHint->IsActive());
  EXPECT_EQ(View().txtPowerUpDestroyScrewPinPrice->GetText(), "FREE");
  EXPECT_TRUE(HandIsAt(*View().btnPowerUpDestroyScrewPin));
  TapSlot(1);
  EXPECT_FALSE(Picked()) << "the button comes first";
  PressDestroy();
  app.Shot("screws_shatter");
  EXPECT_FALSE(SlotAt(0).GetNail());
  TapSlot(1);
  EXPECT_TRUE(Picked());

  // The coins would pay for a hint, so the unchanged 100 below shows that the lesson really is
  // free.
  Begin(kHintTutorial, 100);
  WaitForLevel();
  app.Shot("screws_tutorial_3");
  EXPECT_FALSE(View().btnPowerUpDestroyScrewPin->IsActive());
  EXPECT_EQ(View().txtHintCount->GetText(), "FREE");
  app->Tap(View().btnHint);
  app->Wait(0.6f);
  EXPECT_TRUE(app->Has("Popup Hint"));
  EXPECT_EQ(Coins(), 100);
  TapSlot(0);
  EXPECT_FALSE(Picked()) << "the popup is in the way";
}

// The lesson takes a nail away, whatever the stored solution had in mind for it.
TEST_F(ScrewScreen, NoMoveLosesTheLevelThatTeachesDestroying) {
  constexpr int kGames = 20, kMaxMoves = 100;
  Begin(kDestroyTutorial);
  app->SetDrawing(false);
  Random random(1);
  for (int game = 0; game < kGames; ++game) {
    WaitForLevel();
    PressDestroy();
    // The pace alternates, so random play is tried with the boards given little and much time to
    // move between taps.
    Player player = MakePlayer(game % 2 == 0 ? Pace::Quick() : Pace::Slow());
    player.PlayAtRandom(random, kMaxMoves);
    ASSERT_TRUE(player.HasWon()) << "game " << game;
    WaitForResult();
    // The win has moved the saved level on; setting it back makes TapNext open the same lesson
    // again.
    CurrentLevel() = kDestroyTutorial;
    TapNext();
  }
}

TEST_F(ScrewScreen, TheWallAndTheControlsKeepApartOnEveryScreen) {
  app.PatchAsset("Q4RSDK/Q4RSDKSettings.json", {{"TestTool", true}});
  for (const Vec2i size : {Vec2i(540, 960), {540, 1200}, {540, 1260}, {720, 960}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    app.options.size = size;
    Begin(115, 100);
    WaitForLevel();
    app.Shot(fmt::format("screws_{}x{}", size.x, size.y));
    const Rect wall = Rect::Around({0, 0}, kWallSize), area = View().playArea->WorldRect();
    // With both opposite corners inside, the whole wall lies inside the area.
    EXPECT_TRUE(area.Contains(wall.min) && area.Contains(wall.max));
    for (const char* other : {"Bottom Bar/Retry", "Top Bar/Pause", "Level Field"}) {
      EXPECT_FALSE(View().turnOffUIButton->WorldRect().Overlaps(app->Get(other).WorldRect())) << other;
    }
  }
}

TEST_F(ScrewScreen, ThePowerUpsShareARisingPrice) {
  // 70 coins pay for 15 and then 30, leaving 55 and then 25; that no longer buys the next use, so
  // the labels change to the ad.
  Begin(40, 70);
  WaitForLevel();
  const size_t nails = Game().Nails().size();
  ExpectPrices(CoinLabel(15));
  PressDestroy();
  EXPECT_EQ(Coins(), 55);
  ExpectPrices(CoinLabel(30));
  app->Tap(View().btnHint);
  CloseHint();
  EXPECT_EQ(Coins(), 25);
  ExpectPrices(AdsLabel());
  app.Shot("screws_ad_prices");

  PressDestroy();
  CloseAdEarly(*app);
  // Still only the nail that was paid for with coins: an ad closed early earns nothing.
  EXPECT_EQ(Game().Nails().size(), nails - 1);
  PressDestroy();
  WatchAd();
  EXPECT_EQ(Game().Nails().size(), nails - 2);
  app->Tap(View().btnHint);
  // The hint must wait for the ad to be watched and not open along with it.
  EXPECT_FALSE(app->Has("Popup Hint"));
  WatchAd();
  EXPECT_TRUE(app->Has("Popup Hint"));
  CloseHint();
  EXPECT_EQ(Coins(), 25);

  app->Tap("Retry");
  WaitForLevel();
  EXPECT_EQ(Game().Nails().size(), nails);
  // A retry brings back the nails and the first price, which the remaining 25 coins can pay again.
  ExpectPrices(CoinLabel(15));
}

TEST_F(ScrewScreen, TheHintPictureNumbersTheFirstMovesOfTheStart) {
  // Just enough coins for one hint at the first price, so 0 must be left.
  Begin(kLevelCount, 15);
  WaitForLevel();
  // Takes the nail of the first hint away from its slot, which tells a picture of the start from
  // one of the present state.
  MakePlayer(Pace::Quick()).Make(ReadSolution(kLevelCount).front());
  app->Tap(View().btnHint);
  app->Wait(0.6f);
  app.Shot("screws_hint");
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(app->Has("Level/Hint")) << "markers never show in play";

  // A marker's white rim lies where the nail stood, also for the one that has moved since.
  const Bitmap picture = app->Get("Popup Hint/Panel/Picture").Get<Image>()->GetPicture().Rasterize();
  for (const HintData& hint : Game().data.hints) {
    for (const float side : {-0.46f, 0.46f}) {
      // Turns a place on the wall into a pixel: dividing by the wall's size gives -0.5 to 0.5, y
      // is flipped because picture rows run downwards, and adding 0.5 gives 0 to 1. The wall's
      // centre thus falls on the middle of the picture.
      const Vec2 at = ((hint.pos.Flat() + Vec2(side, 0)) / kWallSize * Vec2(1, -1) + 0.5f) *
                      Vec2(picture.width, picture.height);
      const Color rim = picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
      EXPECT_GT(std::min({rim.r, rim.g, rim.b}), 0.9f) << hint.hintId;
    }
  }
}

TEST_F(ScrewScreen, DestroyingCopesWithThePickedNailAndWithOneThatHasGone) {
  // The 15 coins pay for the first use, so the second has to go through an ad.
  Begin(40, 15);
  WaitForLevel();
  TapSlot(0);
  PressDestroy();
  EXPECT_FALSE(Picked());

  PressDestroy();
  // The next nail in line disappears while the ad is up. The reward must then take the one in slot
  // 2 and leave slot 3 alone.
  SlotAt(1).GetNail()->DestroyNail();
  WatchAd();
  EXPECT_FALSE(SlotAt(2).GetNail());
  EXPECT_TRUE(SlotAt(3).GetNail());
}

TEST_F(ScrewScreen, ASavedLevelOutOfRangePlaysTheNearest) {
  // Numbers below 1 play level 1, and 121 plays 120.
  for (const auto& [saved, played] : {std::pair(-4, 1), {0, 1}, {121, 120}}) {
    Begin(saved);
    WaitForLevel();
    EXPECT_EQ(CurrentLevel(), played);
    EXPECT_EQ(View().txtChapter->GetText(), fmt::format("ScrewPin - {}", played));
  }
}

TEST_F(ScrewScreen, TheLevelJumpTakesOnlyRealLevels) {
  app.PatchAsset("Q4RSDK/Q4RSDKSettings.json", {{"TestTool", true}});
  Begin(7);
  WaitForLevel();
  for (const char* typed : {"0", "121", "-3", ""}) {
    // Turns null if the scene is loaded anew, so it shows that a refused number left the running
    // level in place.
    const Ref<GameplayManager> before = Game();
    JumpTo(typed);
    EXPECT_TRUE(before) << typed;
    EXPECT_EQ(CurrentLevel(), 7) << typed;
  }
  JumpTo("120");
  EXPECT_EQ(View().txtChapter->GetText(), "ScrewPin - 120");
}

TEST_F(ScrewScreen, ALevelThatCannotBeReadLeadsHome) {
  // In turn: no text at all, broken JSON, an unknown board, a board without a scale, and a bomb
  // whose x of 1e300 lies beyond the range of a float.
  for (const char* text :
       {"", "board:board_L~~{oops", R"(board:board_Q~~{"scale":{"x":1,"y":1}})", "board:board_L~~{}",
        R"(board:board_L~~{"scale":{"x":1,"y":1},"bomb":{"pos":{"x":1e300},"scale":{"x":1,"y":1}}})"}) {
    SCOPED_TRACE(text);
    app.OverrideAsset(LevelPath(9), text);
    // Has to exist before Begin, which is when the level is read and the error is logged.
    const LogCapture log;
    Begin(9, 20);
    // WaitForLevel would not do here, as it waits for a level that is set up.
    app->Wait(0.3f);
    app.Shot("screws_error");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ScrewPuzzleData/data_9.txt"));
    EXPECT_TRUE(app->ShowsText("This level could not be loaded."));
    app->Tap("Level Error/Home");
    EXPECT_TRUE(app->WaitUntil([] { return Stage::SceneName() == "Home"; }));
    // The failed level neither moves the player on nor costs coins.
    EXPECT_EQ(CurrentLevel(), 9);
    EXPECT_EQ(Coins(), 20);
  }
  EXPECT_THROW(ReadLevel(kLevelCount + 1), LevelError);
}

}  // namespace
}  // namespace qm::ScrewPuzzle
