/*
 * Runs small physics scenes for a set time and compares where bodies end up with positions worked
 * out from their shapes. The fixture opens an empty scene, and Ball drops a circle of radius 0.25
 * into it, which most expected numbers build on. Contacts are read from the journal of a Probe.
 * The splitting of outlines into convex pieces is tested apart from this, with no app at all.
 */
#include "engine/physics/convex_pieces.h"
#include "probe.h"
#include "support/app_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Four wide and three high, with a floor and walls one thick, listed counter-clockwise. The hollow
// runs from x -1 to 1 and is open above y 1.
const std::vector<Vec2> kCup{{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}};

class PhysicsTest : public testing::Test {
 protected:
  PhysicsTest() {
    app.Open([] {});
  }

  static Body& Ball(Vec2 position, const BodySettings& settings = {}) {
    Object& ball = Stage::Root("Ball", Place::Center(position));
    ball.Add<CircleCollider>(0.25f);
    return ball.Add<Body>(settings);
  }

  Journal journal;
  TestApp app;
};

TEST(ConvexPiecesTest, CoverTheOutlineWithSmallConvexPieces) {
  std::vector<Vec2> star;
  std::vector<Vec2> disc;
  for (int i = 0; i < 30; ++i) {
    // The star runs round the opposite way to the disc and has a notch at every second point. The
    // disc is convex already but has 30 corners, so only the limit of 8 splits it.
    star.push_back(DirectionOf(-12.0f * i) * (i % 2 ? 1.0f : 3.0f));
    disc.push_back(DirectionOf(12.0f * i));
  }
  const std::vector<Vec2> stairs{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1},
                                 {2, 2}, {1, 2}, {1, 3}, {0, 3}, {0, 3}};
  for (const auto& outline : {kCup, star, disc, stairs}) {
    float area = 0;
    for (const auto& piece : ConvexPieces(outline, 8)) {
      const size_t n = piece.size();
      EXPECT_LE(n, 8u);
      // Every three neighbouring corners must turn left, which rules out a dent, a reversed piece
      // and three corners in a line. The straight runs and the doubled last point of the stairs
      // would otherwise leave such corners behind.
      for (size_t i = 0; i < n; ++i)
        EXPECT_GT(Cross(piece[(i + 1) % n] - piece[i], piece[(i + 2) % n] - piece[i]), 0);
      area += SignedArea(piece);
    }
    EXPECT_NEAR(area, std::abs(SignedArea(outline)), 1e-3f);
  }
}

TEST_F(PhysicsTest, ABallSleepsInAScaledCupAndWakesWhenTheCupMoves) {
  Object& cup = Stage::Root("Cup");
  cup.Add<PolygonCollider>(kCup);
  cup.SetScale({1, 2});
  Body& ball = Ball({0, 8});
  ball.Add<Probe>(journal);
  Stage::Root("Gate", Place::Center({0, 5})).Add<PolygonCollider>(kCup).SetTrigger().SetScale(0.2f);
  app->Wait(3);
  // The scale lifts the top of the cup's floor from 1 to 2, and the ball's radius adds 0.25.
  EXPECT_NEAR(ball.Position().y, 2.25f, 0.02f);
  EXPECT_TRUE(ball.IsSleeping());
  // The gate's hollow is only 0.4 wide, so the ball overlaps its floor and both walls on the way
  // through, yet it must report one entry and one exit.
  EXPECT_THAT(journal, ElementsAre("Ball entered", "Ball left", "Ball hit"));

  cup.SetPosition({9, 0});
  app->Wait(1);
  EXPECT_LT(ball.Position().y, 0);
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherPass) {
  Stage::Root("Floor").Add<BoxCollider>(Vec2(10, 1));
  Body& solid = Ball({-1, 2});
  Body& ghost = Ball({1, 2});
  ghost.SetLayer("Ghost");
  Physics::SetLayersCollide(Layers::Id("Ghost"), Layers::kDefault, false);
  app->Wait(1.5f);
  EXPECT_GT(solid.Position().y, 0.5f);
  EXPECT_LT(ghost.Position().y, -1);
}

TEST_F(PhysicsTest, ABarHangsOnItsHingesAndLandsOnAPinItWasFreedFrom) {
  Object& bar = Stage::Root("Bar");
  bar.Add<BoxCollider>(Vec2(4, 0.4f));
  bar.Add<Body>(BodySettings{.linearDamping = 3});
  Body& left = Ball({-1.5f, 0}, {.type = BodyType::Static});
  Body& right = Ball({1.5f, -0.5f}, {.type = BodyType::Static});
  bar.Add<Hinge>(left, Vec2(-1.5f, 0));
  Hinge& second = bar.Add<Hinge>(right, Vec2(1.5f, 0));
  app->Wait(2);
  EXPECT_NEAR(bar.Rotation(), 0, 0.01f);

  second.Remove();
  app->Wait(2);
  // The bar's underside is at -0.2 and the pin's top at -0.25. Closing that gap of 0.05 over an
  // arm of 3 tilts the bar by about one degree, so the pin must collide with it again once the
  // hinge is gone.
  EXPECT_NEAR(bar.Rotation(), -0.8f, 0.5f);

  right.Destroy();
  app->Wait(8);
  EXPECT_NEAR(bar.Rotation(), -90, 3);
  EXPECT_LT(glm::distance(bar.ToWorld({-1.5f, 0}), left.Position()), 0.01f);
  left.Destroy();
  app->Wait(2);
  EXPECT_LT(bar.Position().y, -4);
}

TEST_F(PhysicsTest, QueriesSeeObjectsWhereTheyAreNow) {
  Object& cup = Stage::Root("Cup", Place::Center({50, 50}));
  cup.Add<PolygonCollider>(kCup);
  cup.SetPosition({0, 0});
  Ball({0, 5}).SetLayer("Ball");
  EXPECT_EQ(Physics::OverlapPoint({1.5f, 2}).size(), 1u);
  EXPECT_TRUE(Physics::OverlapPoint({0, 2}).empty());
  // The ball is 1 away and the cup's nearest corners about 1.41. Both walls are touched, but the
  // cup counts once.
  EXPECT_EQ(Physics::OverlapCircle({0, 4}, 1.5f).size(), 2u);

  const auto hits = Physics::RaycastAll({0, 9}, {0, -1}, 100);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].point.y, 5.25f, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 8, 1e-4f);
  EXPECT_EQ(Physics::Raycast({0, 9}, {0, -1}, 100, ~Layers::Mask({"Ball"}))->collider->Name(), "Cup");

  const auto graze = Physics::CircleCast({0.25f, 9}, 0.25f, {0, -1}, 100);
  // At contact the centres are 0.5 apart and 0.25 apart sideways, and the angle whose cosine is
  // 0.5 is 60 degrees.
  EXPECT_NEAR(AngleOf(graze->normal), 60, 0.01f);
  const auto corner = Physics::CircleCast({0.7f, 4}, 0.5f, {0, -1}, 100);
  EXPECT_LT(glm::distance(corner->point, Vec2(1, 3)), 0.02f);
}

TEST_F(PhysicsTest, AKinematicMovePushesAndStops) {
  Physics::SetGravity({0, 0});
  Body& mallet = Ball({0, 0}, {.type = BodyType::Kinematic});
  Body& puck = Ball({0, 0.6f}, {.mass = 2, .continuous = true});
  mallet.MovePosition({0, 0.3f});
  app->Wait(0.1f);
  EXPECT_NEAR(mallet.Position().y, 0.3f, 1e-4f);
  // The mallet covers 0.3 within the move and closes a gap of 0.1, so the puck must take its speed
  // from that move although the mallet's own velocity was never set.
  EXPECT_GT(puck.Velocity().y, 10);
  EXPECT_FLOAT_EQ(puck.Mass(), 2);
}

TEST_F(PhysicsTest, MotionIsTheSameAndSmoothAtAnyFrameRate) {
  std::vector<float> ends;
  for (const int rate : {30, 60, 144}) {
    app.Open([] {});
    Body& ball = Ball({0, 0});
    ball.SetVelocity({3, 0});
    app->Step(rate / 2, 1.0f / rate);
    for (int i = 0; i < rate / 2; ++i) {
      const float before = ball.DrawnPosition().x;
      app->Step(1, 1.0f / rate);
      ASSERT_NEAR(ball.DrawnPosition().x - before, 3.0f / rate, 1e-3f) << rate;
    }
    ends.push_back(ball.Position().y);
  }
  // One second has passed at each rate, and the heights must be equal to the last bit, which a
  // fall integrated by frame time would not give.
  EXPECT_THAT(ends, testing::Each(ends[0]));
}

}  // namespace
}  // namespace qm
