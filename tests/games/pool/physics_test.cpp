/*
 * Checks the pool physics on many tables: that the ghost ball agrees with the real first contact,
 * that full-power shots keep the balls on the table and end in time, and that cushion rolls,
 * breaks and different frame rates give the expected results. Tables come from a seeded generator
 * or a restart; a shot is then started by the slider helpers or by CueForce directly, and the app
 * is stepped until the turn ends or a contact is noted. Refs turn null once their ball is gone,
 * and the loops depend on that to pass over potted balls.
 */
#include "games/pool/fixture.h"

namespace qm::pool {
namespace {

// Notes what its ball meets first, and where the ball's centre is at that moment.
class FirstContact : public Component, public ContactHandler {
 public:
  void OnCollisionEnter(const Contact& contact) override {
    // Later contacts must not overwrite the first, which is the one the ghost predicts.
    if (other) return;
    other = contact.other;
    // The contact point lies on the ball's rim, so one radius along the normal leads back to its
    // centre.
    center = contact.point + contact.normal * kBallRadius;
  }

  std::optional<Ref<Collider>> other;
  Vec2 center{0};
};

// Random places on the bed, no two touching.
std::vector<Vec2> Scatter(Random& random, int count) {
  std::vector<Vec2> places;
  while (std::ssize(places) < count) {
    places.push_back(FreeSpotNear(kBed.Grown(-0.6f).At({random.Value(), random.Value()}), places));
  }
  return places;
}

class PoolPhysicsTest : public PoolTest {
 protected:
  void NewRandomTable() {
    Game().Restart();
    // One place more than there are object balls; the last one is taken off for the cue ball.
    std::vector<Vec2> places = Scatter(random, kBallCount + 1);
    const Vec2 cueBall = places.back();
    places.pop_back();
    Arrange(cueBall, places);
    app->Step(3);
  }

  // The base SetUp has to come first, since Game() needs the launched scene.
  void SetUp() override {
    PoolTest::SetUp();
    app->SetDrawing(false);
    Game().TurnDecided.Clear();  // No result popup in the way.
  }

  // The fixed seed gives the same tables on every run, so a failing index can be reproduced.
  Random random{7};
};

TEST_F(PoolPhysicsTest, TheGhostLiesWhereTheCueBallFirstTouches) {
  int checked = 0;
  float worst = 0;
  for (int i = 0; i < 150; ++i) {
    NewRandomTable();
    const Vec2 direction = DirectionOf(random.Range(0.0f, 360.0f));
    Aim(*app, direction);
    const Vec2 ghost = Driver::Get("Ghost").WorldPosition();
    Vec2 unused;
    const auto hit = Game().rotate->predictionLine->PrecictionCast(Game().rotate->Rotation(), unused);
    ASSERT_TRUE(hit) << "the aim always meets something";
    // A pocket is no contact, and the thinnest graze is within the solver's slack.
    if (hit->collider->IsTrigger() || glm::dot(hit->normal, -direction) < 0.2f) continue;

    const Ref<FirstContact> contact = Game().CurrentBall()->Add<FirstContact>();
    ASSERT_TRUE(Shoot(*app, random.Range(0.35f, 1.0f)));
    // Ends on a first contact or when the ball, and its component with it, is gone; without the
    // second case a potted ball would run into the timeout.
    ASSERT_TRUE(app->WaitUntil([&] { return !contact || contact->other; })) << i;
    if (!contact) continue;  // Off a jaw and into the pocket within one step.
    EXPECT_EQ(*contact->other, hit->collider) << i;
    worst = std::max(worst, glm::distance(contact->center, ghost));
    ++checked;
  }
  // Skipped rounds measure nothing, so at least 121 of the 150 must get here for the worst
  // distance to mean something.
  EXPECT_GT(checked, 120);
  EXPECT_LT(worst, 0.1f);
  RecordProperty("worst", std::to_string(worst));
}

TEST_F(PoolPhysicsTest, AtFullPowerNoBallLeavesTheTableAndAllRestWithinTenSeconds) {
  PEGamePlay& game = Game();
  const auto pockets = Pockets();
  // A ball is taken a step or two after it reaches a pocket's hole.
  const auto isInPlay = [&pockets](const Ref<PEBall>& ball) {
    const Vec2 at = ball->WorldPosition();
    return ball->Shape().IsTrigger() || kBed.Grown(-kBallRadius + 0.05f).Contains(at) ||
           std::ranges::any_of(
               pockets, [at](const PocketPlan& pocket) { return glm::distance(at, pocket.center) < 2.3f; });
  };
  double longest = 0;
  // The remainder of i by 4 picks the table: 0 is a break, 1 a table with a single object ball, 2
  // and 3 a full random table.
  for (int i = 0; i < 120; ++i) {
    Vec2 target = kFootSpot;
    if (i % 4 == 0) {
      game.Restart();
    } else {
      NewRandomTable();
      // Mostly at the pockets' jaws, where a ball would get out if anywhere.
      target =
          random.Pick(pockets).center + DirectionOf(random.Range(0.0f, 360.0f)) * random.Range(0.0f, 2.0f);
      if (i % 4 == 1) Arrange(CueBallPosition(), {game.balls->Positions().front()});
    }
    Aim(*app, target - CueBallPosition());
    ASSERT_TRUE(Shoot(*app, 1));
    const double start = Time::Now();
    const auto balls = Stage::FindAll<PEBall>();
    // Moves one fixed step at a time, so that a ball cannot leave the table and come back between
    // two checks.
    while (!game.enableBoard() && !game.IsOver()) {
      app->Step(1, Time::kFixedDelta);
      for (const auto& ball : balls) ASSERT_TRUE(!ball || isInPlay(ball)) << i;
      ASSERT_LT(Time::Now() - start, 10) << i;
    }
    longest = std::max(longest, Time::Now() - start);
  }
  RecordProperty("longest", std::to_string(longest));
}

TEST_F(PoolPhysicsTest, ABallRollsAlongACushionPastTheSidePocketIntoTheCorner) {
  for (const float speed : {20.0f, 75.0f}) {
    Game().Restart();
    // The cue ball starts 0.03 off the right cushion, and the one object ball lies in the middle,
    // out of its way.
    Arrange({kBed.max.x - kBallRadius - 0.03f, -6}, {{0, 0}});
    // Stays -1 if no pocket takes the ball, which then fails the check below.
    int pocketIndex = -1;
    for (const auto& pocket : Stage::FindAll<PEPocket>()) {
      pocket->pottedBall.Subscribe(*Game().CurrentBall(),
                                   [&](PEPocket& sender, PEBall&) { pocketIndex = sender.index; });
    }
    Game().CueForce(speed);
    ASSERT_TRUE(AwaitTurn(*app));
    EXPECT_EQ(pocketIndex, 1) << speed;
  }
}

TEST_F(PoolPhysicsTest, TheBreakScattersTheRack) {
  for (int i = 0; i < 10; ++i) {
    Game().Restart();
    const Vec2 middle = Driver::Get("Ball 8").WorldPosition();
    Play({0, 1}, 1);
    const auto inRack = [middle](Vec2 ball) { return glm::distance(ball, middle) < 2.5f; };
    EXPECT_LE(std::ranges::count_if(Game().balls->Positions(), inRack), 6) << i;
  }
}

TEST_F(PoolPhysicsTest, TheBreakIsTheSameAtAnyFrameRate) {
  std::vector<std::vector<Vec2>> results;
  for (const float rate : {30.0f, 60.0f, 144.0f}) {
    // A fresh launch gives each rate the same starting table.
    app.Launch("Pool");
    Game().CueForce(75);
    while (!Game().enableBoard()) app->Step(1, 1 / rate);
    results.push_back(Game().balls->Positions());
  }
  // Compared exactly, without a tolerance: frames of 1/30 and 1/144 of a second have to lead to
  // the same positions bit for bit.
  EXPECT_EQ(results[0], results[1]);
  EXPECT_EQ(results[0], results[2]);
}

}  // namespace
}  // namespace qm::pool
