/*
 * Plays the pool scene by pointer events to check how a drag turns the aim, when the tutorial hand
 * passes from aiming to shooting, and which pulls of the slider count as a shot. The helpers from
 * player.h do the dragging, and the tests then read the aim angle, the caption and the shot count.
 * Within a test the scene is not reset, so each step starts from what the earlier ones left.
 */
#include "foundation/widgets/hand_tutorial.h"
#include "games/pool/fixture.h"

namespace qm::pool {
namespace {

TEST_F(PoolTest, TheAimTurnsByWhatTheFingerSweepsOutsideTheDeadZone) {
  const Vec2 ball = CueBallPosition();
  const auto sweep = [&](const std::vector<Vec2>& path) {
    const float before = AimAngle();
    app->Down(ball + path.front());
    for (const Vec2 point : path) app->Move(ball + point);
    app->Up(ball + path.back());
    return DeltaAngle(before, AimAngle());
  };
  EXPECT_NEAR(sweep({{3, 0}}), 0, 0.01f) << "a tap";
  // A half turn may come out as 180 or -180, hence the absolute value.
  EXPECT_NEAR(std::abs(sweep({{3, 0}, {0, 3}, {-3, 0}})), 180, 0.01f);
  // Only the part from {-3, 0} to {-3, -3} counts, 180 to 225 degrees; the quarter turn made 0.3
  // from the ball's centre adds nothing.
  EXPECT_NEAR(sweep({{0.3f, 0}, {0, 0.3f}, {-3, 0}, {-3, -3}}), 45, 0.01f) << "out of the dead zone";
  // Passing 0.2 from the centre drops the jump from 0 to 180 degrees, which leaves 180 to 135, so
  // -45.
  EXPECT_NEAR(sweep({{3, 0}, {0, 0.2f}, {-3, 0}, {-3, 3}}), -45, 0.01f) << "through the dead zone";
}

TEST_F(PoolTest, TheHandShowsAimingAndThenShootingUntilTheFirstShot) {
  const auto hand = Stage::FindFirst<HandTutorial>();
  EXPECT_THAT(Driver::TextOf("Caption"), testing::HasSubstr("to aim"));
  Aim(*app, {0.1f, 1});
  app->Wait(0.8f);
  EXPECT_THAT(Driver::TextOf("Caption"), testing::HasSubstr("to shoot"));
  EXPECT_TRUE(Driver::Get("Power").WorldRect().Contains(hand->WorldPosition()));
  app.Shot("lesson");
  ASSERT_TRUE(Shoot(*app, 0.5f));
  app->Step();
  EXPECT_FALSE(hand->IsActive());
}

TEST_F(PoolTest, OnlyARealPullShootsAndOnlyOnce) {
  const auto shots = [this] {
    app->Wait(0.4f);
    return Game().ShotCount();
  };
  app->Tap("Power");
  EXPECT_EQ(shots(), 0) << "a tap";
  app->Up(Pull(*app, 0.04f));
  EXPECT_EQ(shots(), 0) << "pulled and taken back";
  // The finger stays down here, so the lost focus alone has to end the pull.
  Pull(*app, 0.8f);
  app->Focus(false);
  app->Focus(true);
  EXPECT_EQ(shots(), 0) << "the focus was lost";
  EXPECT_EQ(Game().rotate->Rotation(), 0) << "the slider turned the aim";

  Aim(*app, {1, 0});
  EXPECT_NEAR(AimAngle(), 0, 0.01f);
  ASSERT_TRUE(Shoot(*app, 1));
  EXPECT_NEAR(Game().CurrentBall()->Rigidbody().Velocity().x, Stage::FindFirst<PECueForce>()->force, 0.01f);
  EXPECT_EQ(Driver::Get("Ghost").Get<Image>()->Alpha(), 0);
  app->Up(Pull(*app, 1));
  EXPECT_EQ(shots(), 1) << "while the ball rolls";
  EXPECT_EQ(Stage::FindFirst<Slider>()->Value(), 0);
}

}  // namespace
}  // namespace qm::pool
