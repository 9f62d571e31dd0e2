/*
 * Checks the rules around a shot: which turn each outcome leads to, where the next cue ball is
 * put, and that restarts, the result popup and the screen layout hold up. The tests lay out a few
 * balls with Arrange, force an outcome with a weak shot or a velocity set by hand, wait until the
 * game awaits a shot or is over, and then compare spares, balls left and positions. Arrange fills
 * the places in child order, so a test can address a ball by its index.
 */
#include "games/pool/fixture.h"
#include "games/pool/ui/result_popup.h"

namespace qm::pool {
namespace {

bool ShowsResult() { return PopupPoolResult::Instance() && PopupPoolResult::Instance()->IsOpen(); }

// Each case is played on the table: a ball before the top right pocket is potted or not, and the cue ball
// rolls into the left side pocket or not.
TEST_F(PoolTest, EveryKindOfShotLeadsToItsTurn) {
  const struct {
    const char* what;
    Shot shot;
    Turn turn;
  } cases[] = {
      // number, potted, fouled, spare balls, balls left
      {"the break may miss", {1, 0, false, 3, 2}, Turn::AimAgain},
      {"but not without a spare ball", {1, 0, false, 0, 2}, Turn::GameOver},
      {"a foul on the break", {1, 0, true, 3, 2}, Turn::Foul},
      {"a pot", {2, 1, false, 3, 2}, Turn::AimAgain},
      {"a pot needs no spare ball", {2, 1, false, 0, 2}, Turn::AimAgain},
      {"a miss", {2, 0, false, 1, 2}, Turn::Miss},
      {"a miss with no spare ball", {2, 0, false, 0, 2}, Turn::GameOver},
      {"a foul", {2, 0, true, 1, 2}, Turn::Foul},
      {"a pot does not excuse a foul", {2, 1, true, 3, 2}, Turn::Foul},
      {"a foul with no spare ball", {2, 1, true, 0, 2}, Turn::GameOver},
      {"the last ball", {2, 1, false, 3, 0}, Turn::GameOver},
      {"the last ball with the cue ball", {2, 1, true, 3, 0}, Turn::GameOver},
  };
  PEGamePlay& game = Game();
  std::optional<Turn> decided;
  game.TurnDecided.Clear();  // No result popup in the way.
  game.TurnDecided.Subscribe([&decided](Turn turn, const Shot&) { decided = turn; });

  for (const auto& [what, shot, turn] : cases) {
    SCOPED_TRACE(what);
    // A case after the break needs a warm-up shot first, and with no spare ball that miss would
    // end the game. So 0 spares becomes 1 here, and the extra one is removed after the warm-up.
    // The count has to be set before Restart for the new game to begin with it.
    game.lives->count = shot.number == 1 ? shot.spareBalls : std::max(shot.spareBalls, 1);
    game.Restart();
    if (shot.number > 1) Play({1, 0}, 0.1f);
    if (game.lives->Count() > shot.spareBalls) game.lives->RemoveAt(0);
    std::vector<Vec2> places{{-3, 9}, {-1, 9}};
    // Keeps as many resting balls as the case wants left: 2 keeps both, 0 none.
    places.resize(shot.ballsLeft);
    // The ball to be potted goes in front, which makes it the first child and so the one that is
    // given a velocity after the shot.
    if (shot.potted > 0) places.insert(places.begin(), {4, 10.25f});
    Arrange({-2, 0}, places);
    const Ref<PEBall> cueBall = game.CurrentBall();

    // From {-2, 0}, left leads into the side pocket for a foul; down to the right leads away from
    // the balls at the top.
    Aim(*app, shot.fouled ? Vec2(-1, 0) : Vec2(1, -1));
    ASSERT_TRUE(Shoot(*app, 0.12f));
    // Driven by hand, so that the pot does not hang on the path of the cue ball.
    if (shot.potted > 0) game.balls->GetInChildren<Body>()->SetVelocity({8, 8});
    Vec2 stoppedAt{0};
    app->WaitUntil([&] {
      // Once the cue ball is gone the Ref is null, and the last place seen is kept.
      if (cueBall) stoppedAt = cueBall->WorldPosition();
      return game.AwaitsShot() || game.IsOver();
    });

    // A foul or a miss uses up a spare, unless the game ends: the last ball potted along with the
    // cue ball leaves all 3 spares.
    const bool costsBall = turn == Turn::Foul || turn == Turn::Miss;
    EXPECT_EQ(decided, turn);
    EXPECT_EQ(game.IsOver(), turn == Turn::GameOver);
    EXPECT_EQ(game.lives->Count(), shot.spareBalls - costsBall);
    EXPECT_EQ(game.balls->count(), shot.ballsLeft);
    if (turn == Turn::GameOver) continue;
    EXPECT_EQ(game.CurrentBall() != cueBall, costsBall);
    // After a foul the next ball starts from the head spot; after a miss the spare takes the place
    // where the old one stopped.
    EXPECT_LT(glm::distance(CueBallPosition(), turn == Turn::Foul ? kHeadSpot : stoppedAt), 0.01f);
    EXPECT_FALSE(game.CurrentBall()->Shape().IsTrigger());
    if (!shot.fouled) {
      // Seen from the ball, -stoppedAt points at the table's middle, and the new aim may differ
      // from that by up to 15 degrees.
      EXPECT_LE(std::abs(DeltaAngle(AimAngle(), AngleOf(-stoppedAt))), 15.01f);
    }
  }
}

TEST_F(PoolTest, ASpareBallIsNotPutOnTopOfAnother) {
  // The object ball lies 0.2 off the head spot, so the spare that follows the foul cannot be put
  // exactly there.
  Arrange({-2, 0}, {kHeadSpot + Vec2(0.2f, 0)});
  Play({-1, 0}, 0.2f);
  const Vec2 other = Game().balls->Positions().front();
  EXPECT_GT(glm::distance(CueBallPosition(), other), 2 * kBallRadius);
  EXPECT_LT(glm::distance(CueBallPosition(), kHeadSpot), 2 * kBallRadius);
}

TEST_F(PoolTest, TwoBallsInOnePocketBothCountAndTheRimRecovers) {
  // The first two balls are sent to the right into the side pocket; the third stays at the top and
  // is the "1 left".
  Arrange({0, -5}, {{3, 0}, {1.5f, 0}, {0, 9}});
  ASSERT_TRUE(Shoot(*app, 0.1f));
  for (const int i : {0, 1}) Game().balls->ChildAt(i).Get<Body>()->SetVelocity({12, 0});
  ASSERT_TRUE(AwaitTurn(*app));
  EXPECT_EQ(Driver::TextOf("Caption"), "2 balls in one shot!");
  EXPECT_EQ(Driver::TextOf("Balls Left/Count"), "1 left");
  // Gives the pocket's line time to return to its normal scale after the second ball.
  app->Wait(1.1f);
  for (const auto& pocket : Stage::FindAll<PEPocket>()) EXPECT_EQ(pocket->line->Scale(), Vec2(1));
}

TEST_F(PoolTest, RestartWorksWhileBallsRollAndWhileASpareComesIn) {
  const auto restartIsClean = [this] {
    // The wait is long enough for anything left from the interrupted turn to do its harm before
    // the state is compared.
    Game().Restart();
    app->Wait(3);
    return Game().AwaitsShot() && Game().balls->count() == kBallCount && CueBallPosition() == kHeadSpot &&
           Game().lives->ChildCount() == Game().lives->count + 1 && Game().rotate->enable;
  };
  ASSERT_TRUE(Shoot(*app, 1));
  app->Wait(0.5f);
  EXPECT_TRUE(restartIsClean());

  Arrange({-2, 0}, {{0, 9}});
  Aim(*app, {-1, 0});
  ASSERT_TRUE(Shoot(*app, 0.2f));
  // Shoot returns while enableBoard() is false, so this ends when it turns true again after the
  // foul, and the restart comes at that moment.
  ASSERT_TRUE(app->WaitUntil([] { return Game().enableBoard(); }));
  EXPECT_TRUE(restartIsClean());
}

TEST_F(PoolTest, APlayerClearsTheTableThenLosesANewGameAndGoesHome) {
  ASSERT_TRUE(PlayGame(*app));
  ASSERT_TRUE(app->WaitUntil(ShowsResult));
  app->Wait(0.8f);
  EXPECT_TRUE(Driver::ShowsText("Table Cleared!"));
  app.Shot("cleared");

  app->Tap("Restart");
  app->Wait(0.8f);
  EXPECT_EQ(Game().balls->count(), kBallCount);
  const int spares = Game().lives->Count();
  while (!Game().IsOver() && !HasFatalFailure()) Play({1, 0}, 0.1f);
  // The break may miss for free, each spare covers one more miss, and the miss without a spare
  // ends the game: 3 spares make 1 + 3 + 1 = 5 shots.
  EXPECT_EQ(Game().ShotCount(), spares + 2);
  Shoot(*app, 1);
  EXPECT_EQ(Game().ShotCount(), spares + 2) << "a shot after the end";
  ASSERT_TRUE(app->WaitUntil(ShowsResult));
  app->Wait(0.8f);
  EXPECT_TRUE(Driver::ShowsText("Game Over!"));
  app.Shot("lost");

  app->Tap("Panel/Home");
  EXPECT_TRUE(app->WaitUntil([] { return Stage::SceneName() == "Home"; }));
}

TEST_F(PoolTest, EveryScreenShapeShowsTheWholeTableAndAWayHome) {
  for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(540, 1260), Vec2i(720, 960)}) {
    // The size has to be set before Launch, which starts the app with it.
    app.options.size = size;
    app.Launch("Pool");
    const auto shot = [&](const char* state) {
      app.Shot(std::to_string(size.x) + "x" + std::to_string(size.y) + state);
    };
    for (const char* part : {"Table/Frame", "Spares", "Power", "Caption"}) {
      const Rect rect = Driver::Get(part).WorldRect();
      // The intersection equals the part itself only if the part lies wholly within the view.
      EXPECT_EQ(rect.Intersection(Camera::View()), rect) << part;
      EXPECT_FALSE(rect.Overlaps(Driver::Get("Top Bar/Button").WorldRect())) << part;
    }
    shot("_start");
    // The finger stays down for the picture; lifting it at the same point then makes the shot.
    const Vec2 finger = Pull(*app, 0.9f);
    shot("_pull");
    app->Up(finger);
    app->Wait(0.9f);
    shot("_break");
    ASSERT_TRUE(AwaitTurn(*app));
    app->Wait(0.4f);
    shot("_rest");
    app->Tap("Top Bar/Button");
    EXPECT_TRUE(app->WaitUntil([] { return Stage::SceneName() == "Home"; }));
  }
}

}  // namespace
}  // namespace qm::pool
