/*
 * Plays the falling-ball game through the driver and checks the tower, the stars, the popups and
 * what is saved. A test loads a seeded tower, waits for play to open, wakes the ball with a tap
 * and then removes pieces, through a simulated player or directly. The ball either comes to the
 * floor and wins the level, or falls off and loses, where a revive may be offered. Some tests quit
 * and reopen the app to see which state outlasts it.
 */
#include "fixture.h"
#include "support/stored_save.h"

namespace qm::hexa_fall {
namespace {

using testing::ElementsAre;

class HexaFallPlay : public HexaFallTest {
 protected:
  static std::vector<Ref<HexanPiece>> WholePieces() {
    auto pieces = Stage::FindAll<HexanPiece>();
    // Broken pieces stay in the scene for a while, so a plain count would be too high.
    std::erase_if(pieces, [](const auto& piece) { return piece->IsBroken(); });
    return pieces;
  }

  static std::vector<float> MarkerHeights() {
    std::vector<float> heights;
    for (const auto& child : Driver::Get("World").Children()) {
      if (child->Name() == "Star Marker") heights.push_back(child->Position().y);
    }
    return heights;
  }

  static int StarsShown() {
    return static_cast<int>(std::ranges::count_if(Driver::Get("Progress").Children(), [](const auto& child) {
      // A lit star counts once it has grown to full size.
      return child->Find("Lit") && child->Find("Lit")->Scale().x >= 1;
    }));
  }

  // Takes the right side of the tower away from under the ball.
  void TipBallOff() {
    AwaitPlay(*app);
    // Picks the spot to tap: the nearest row below the ball first, and in it the outer columns
    // before the one just right of the ball or the middle. Finding no piece gives no spot.
    const auto undermine = []() -> std::optional<Vec2> {
      const Vec2 ball = Ball().WorldPosition();
      for (const float depth : {1.5f, 2.5f, 3.5f, 4.5f}) {
        for (const float x : {2.5f, 1.5f, std::max(ball.x, 0.0f) + 0.4f}) {
          for (const auto& hit : Physics::OverlapPoint({x, ball.y - depth})) {
            if (hit->Get<HexanPiece>() && !hit->IsTrigger()) return Vec2(x, ball.y - depth);
          }
        }
      }
      return std::nullopt;
    };
    // The callers need a lost level, so a win here fails the test.
    ASSERT_FALSE(PlayTower(*app, {undermine}));
    Settle();
  }
};

TEST_F(HexaFallPlay, TapsCountOnceTheCameraHasArrivedAndTheFirstWakesTheBall) {
  LoadTower(1);
  const size_t pieces = WholePieces().size();
  app->Wait(1.5f);
  app->Tap({0.5f, 0.5f});
  // The tap during the camera's ride was dropped: a counted one would have made the body dynamic.
  EXPECT_EQ(Ball().Type(), BodyType::Kinematic);
  AwaitPlay(*app);
  EXPECT_NEAR(Camera::Position().y, Ball().WorldPosition().y, 0.001f);
  EXPECT_TRUE(app->ShowsText("HexaFall"));
  EXPECT_TRUE(app->ShowsText("LEVEL 1"));

  // Neither the pause button nor the popup's buttons reach the tower behind them, even when tapped twice.
  PauseGame();
  const Vec2 resume = Driver::Get("Popup Pause/Panel/Resume").WorldPosition();
  app->Tap(resume);
  app->Wait(0.2f);
  app->Tap(resume);
  Settle();
  EXPECT_EQ(Ball().Type(), BodyType::Kinematic);

  // No piece stands at this spot, so the tap wakes the ball and breaks nothing.
  app->Tap({4, 7});
  EXPECT_EQ(Ball().Type(), BodyType::Dynamic);
  EXPECT_EQ(WholePieces().size(), pieces);

  // Pressing breaks nothing. The release and the tap after it hit the same spot and together still
  // cost one piece, not two.
  app->Down({0.5f, 0.5f});
  EXPECT_EQ(WholePieces().size(), pieces);
  app->Up({0.5f, 0.5f});
  app->Tap({0.5f, 0.5f});
  EXPECT_EQ(WholePieces().size(), pieces - 1);
  app->Wait(1.1f);
  // FindAll includes broken pieces, so this shows that the piece has left the scene altogether.
  EXPECT_EQ(Stage::FindAll<HexanPiece>().size(), pieces - 1);
}

TEST_F(HexaFallPlay, APieceThatDropsIntoABrokenOnesPlaceCanBeTappedAtOnce) {
  LoadTower(1);
  AwaitPlay(*app);
  for (const float x : {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}) app->Tap({x, 0.5f});
  const size_t pieces = WholePieces().size();
  app->Wait(0.7f);
  const auto lowest =
      std::ranges::min(WholePieces(), {}, [](const auto& p) { return p->CellCenters()[0].y; });
  // Makes sure the case is really met: a broken piece still lies where the whole one has dropped,
  // and the tap has to reach the whole one.
  ASSERT_GT(Physics::OverlapPoint(lowest->CellCenters()[0]).size(), 1);
  app->Tap(lowest->CellCenters()[0]);
  EXPECT_EQ(WholePieces().size(), pieces - 1);
}

TEST_F(HexaFallPlay, ATowerLeftAloneStandsStill) {
  for (int seed = 0; seed < 22; ++seed) {
    // Levels 1 to 10 come up once, and level 11 twelve times, with seeds 10 to 21.
    LoadTower(std::min(seed + 1, 11), seed);
    app->SetDrawing(false);
    std::vector<std::pair<Ref<Body>, Vec2>> built;
    // Positions are noted before play opens, so any settling of the tower counts as movement too.
    for (const auto& body : Stage::FindAll<Body>()) built.emplace_back(body, body->WorldPosition());
    AwaitPlay(*app);
    app->Tap(Ball().WorldPosition() + Vec2(3, 1));
    app->Wait(5);
    for (const auto& [body, position] : built) {
      ASSERT_TRUE(body->IsSleeping()) << seed;
      ASSERT_LT(glm::distance(body->WorldPosition(), position), 0.06f) << seed;
    }
    EXPECT_EQ(Game().StarsLit(), 0);
  }
}

TEST_F(HexaFallPlay, StarsLightOnTheWayDownAndTheFloorWinsTheLevel) {
  LoadTower(1);
  EXPECT_THAT(MarkerHeights(), ElementsAre(4.5f, 3, 1.5f));
  const int coins = CurrencyManager::Coin();
  float lowest = Ball().WorldPosition().y;
  app->FrameTimed.Subscribe(Game(), [&](double) {
    if (!Game().IsPlaying()) return;
    lowest = std::min(lowest, Ball().WorldPosition().y);
    // A star is due one unit above its marker. The lowest point so far decides, so a bounce back
    // up takes none away: at 3.9 two are due and one marker is left.
    const int due = (lowest < 5.5f) + (lowest < 4) + (lowest < 2.5f);
    ASSERT_EQ(StarsShown(), due);
    ASSERT_EQ(MarkerHeights().size(), 3 - due);
  });
  ASSERT_TRUE(PlayTower(*app, CarefulPlayer()));
  EXPECT_EQ(StarsShown(), 3);
  EXPECT_GT(Game().FxWin->Count(), 0);
  EXPECT_EQ(Camera::Position(), Vec2(0, 4));

  TapNext();
  EXPECT_EQ(CurrencyManager::Coin(), coins + 5);
  EXPECT_TRUE(app->ShowsText("LEVEL 2"));
  EXPECT_EQ(Driver::Get("World/Start").Position(), Vec2(0, 8));
  EXPECT_EQ(StarsShown(), 0);
}

TEST_F(HexaFallPlay, AWinIsKeptWhenThePlayerGoesHomeEvenIfItCameBehindThePausePopup) {
  LoadTower(2);
  AwaitPlay(*app);
  app->Tap({4, 10});
  for (const auto& piece : WholePieces()) piece->Destroy();
  ASSERT_TRUE(app->WaitUntil([] { return Game().FxWin->Count() > 0; }));
  app->Wait(0.8f);
  // The win effect has started, but the result is not awaited yet, so the pause gets in between.
  app->Tap("Top Bar/Pause");
  WaitForResult();
  // The saved level counts from 0, so 2 stands for level 3. It has to be stored before the player
  // taps home.
  EXPECT_EQ(StoredSave().currentLevelHexaFall, 2);
  TapHome();
  // The pause must not carry over once the scene is left.
  EXPECT_EQ(Time::Scale(), 1);
  OpenGame(SceneGamePlay::HexaFall);
  EXPECT_TRUE(app->ShowsText("LEVEL 3"));
}

TEST_F(HexaFallPlay, AnAdRevivesOnceARunAndTheSecondLossReturnsToLevelOne) {
  LoadTower(4);
  TipBallOff();
  app->Tap("Popup Revive/Panel/Revive");
  WatchAd();
  Settle();
  EXPECT_TRUE(app->ShowsText("LEVEL 4"));
  ASSERT_TRUE(PlayTower(*app, CarefulPlayer()));
  TapNext();

  // The spent revive outlasts a won level and the app itself.
  app.Quit();
  OpenGame(SceneGamePlay::HexaFall);
  EXPECT_TRUE(app->ShowsText("LEVEL 5"));
  TipBallOff();
  // The run's one revive went on level 4, so a loss on level 5 ends it without an offer.
  EXPECT_FALSE(app->Has("Popup Revive/Panel"));
  EXPECT_TRUE(app->ShowsText("Game Over!"));
  TapReplay();
  EXPECT_TRUE(app->ShowsText("LEVEL 1"));
  EXPECT_FALSE(DataGameSave::data.isReviveHexafall);
}

// A kill leaves the save file as it is, and the game over must be in it: else the next start would be the
// lost level, with its revive spent.
TEST_F(HexaFallPlay, AGameOverOutlivesAKillRightAfterIt) {
  namespace fs = std::filesystem;
  LoadTower(4);
  TipBallOff();
  app->Tap("Popup Revive/Panel/Revive");
  WatchAd();
  Settle();
  TipBallOff();
  ASSERT_TRUE(app->ShowsText("Game Over!"));

  const TempFolder killed;
  // The copy is taken while the app still runs, because quitting could write the save. Putting it
  // back afterwards gives the next start what a kill would have left.
  fs::copy(app.options.dataFolder, killed.Path(), fs::copy_options::recursive);
  app.Quit();
  fs::remove_all(app.options.dataFolder);
  fs::copy(killed.Path(), app.options.dataFolder, fs::copy_options::recursive);
  OpenGame(SceneGamePlay::HexaFall);
  EXPECT_TRUE(app->ShowsText("LEVEL 1"));
  EXPECT_FALSE(DataGameSave::data.isReviveHexafall);
}

TEST_F(HexaFallPlay, AReviveOfferLeftToRunOutEndsTheRun) {
  LoadTower(4);
  TipBallOff();
  // The offer is still open, so there is no result yet, and nothing below accepts it.
  EXPECT_FALSE(ShowsResult());
  TapReplay();
  EXPECT_TRUE(app->ShowsText("LEVEL 1"));
}

TEST_F(HexaFallPlay, ABallThatLeavesTheFloorWithinASecondHasLost) {
  LoadTower(1);
  AwaitPlay(*app);
  app->Tap({4, 7});
  for (const auto& piece : WholePieces()) piece->Destroy();
  ASSERT_TRUE(app->WaitUntil([] { return Game().FxWin->Count() > 0; }));
  // The win effect has played, but the level can still be lost. This throws the ball sideways off
  // the floor before the win is final.
  Ball().SetVelocity({30, 3});
  app->Wait(2);
  EXPECT_TRUE(app->Has("Popup Revive/Panel"));
  EXPECT_FALSE(ShowsResult());
}

TEST_F(HexaFallPlay, LevelsPastTheTableKeepItsLastHeightAndRestartGoesBackToTheFirst) {
  for (const int level : {11, 12, 500}) {
    LoadTower(level);
    EXPECT_TRUE(app->ShowsText("LEVEL " + std::to_string(level)));
    EXPECT_EQ(Driver::Get("World/Start").Position(), Vec2(0, 26));
  }
  AwaitPlay(*app);
  // The restart comes from level 500 and still begins a new run, not the same tower.
  RestartFromPause();
  EXPECT_TRUE(app->ShowsText("LEVEL 1"));
}

TEST_F(HexaFallPlay, AFallIsTheSameAtAnyDisplayRateAndTheCameraFollowsItSmoothly) {
  std::vector<Vec2> ends;
  for (const int rate : {60, 30, 144}) {
    LoadTower(3);
    AwaitPlay(*app);
    app->Tap({4, 12});
    app->Wait(3);
    // Clearing the pieces above 5 gives the ball a long free fall.
    for (const auto& piece : WholePieces()) {
      if (piece->Position().y > 5) piece->Destroy();
    }
    float lastDrop = 0;
    // Five seconds at whatever rate: 300 frames at 60, 150 at 30 and 720 at 144.
    for (int frame = 0; frame < 5 * rate; ++frame) {
      const float before = Camera::Position().y;
      app->Step(1, 1.0f / static_cast<float>(rate));
      const float drop = before - Camera::Position().y;
      // In free fall no frame covers less than the one before.
      if (frame < rate / 2) {
        // A stuttering camera would show a smaller drop after a larger one; the tolerance takes up
        // rounding.
        ASSERT_GE(drop, lastDrop - 1e-4f) << rate;
      }
      lastDrop = drop;
    }
    ends.push_back(Ball().WorldPosition());
    EXPECT_LT(ends.back().y, 8);
    // The run at 60 is the reference. LoadTower falls back on the same seed for all three, so the
    // towers match and a different end can come from the frame rate.
    EXPECT_LT(glm::distance(ends.back(), ends.front()), 0.02f) << rate;
  }
}

}  // namespace
}  // namespace qm::hexa_fall
