/*
 * Checks the numbers behind an air hockey match: the table's measures, the puck's speed rules, the
 * corner watch and the bot's targets. The watch and the bot remember earlier steps, so within a
 * test each check goes on from the state the one before it left, and their order matters. Every
 * Random starts from seed 1, which makes the runs repeatable.
 */
#include <gtest/gtest.h>

#include "games/air_hockey/rules/bot.h"
#include "games/air_hockey/rules/puck_rules.h"
#include "games/air_hockey/rules/table_layout.h"

namespace qm::AirHockey {
namespace {

constexpr float kStep = 0.02f;

TEST(TableLayout, MeasuresAPhonesTable) {
  const TableLayout layout(1080);
  EXPECT_NEAR(layout.sideWallX, 3.4308f, 1e-3f);
  EXPECT_NEAR(layout.malletLimitX, 2.2308f, 1e-3f);
  EXPECT_NEAR(layout.powerWallScale, 1.8882f, 1e-3f);
  EXPECT_NEAR(layout.endWallScale, 1.6617f, 1e-3f);
  EXPECT_NEAR(layout.endWallX, 1.9117f, 1e-3f);
  EXPECT_NEAR(layout.cornerX, 2.4850f, 1e-3f);
  EXPECT_NEAR(layout.areaWidth, 5.2095f, 1e-3f);
}

TEST(PuckRules, BendOffTheAxesAndKeepTheSpeedInRange) {
  // A zero part becomes -0.5 and {-30, 1} becomes {-30, 1.5}, but the speed stays that of the
  // input. The range then brings 150 down to 100 and lifts 5 to 20, while a puck at rest stays at
  // rest.
  const struct {
    Vec2 velocity;
    Vec2 heading;
    float speed;
  } cases[] = {
      {{0, 0}, {0, 0}, 0},
      {{30, 0}, {30, -0.5f}, 30},
      {{-30, 1}, {-30, 1.5f}, std::hypot(30.0f, 1.0f)},
      {{0, 30}, {-0.5f, 30}, 30},
      {{90, 120}, {3, 4}, 100},
      {{-3, 4}, {-3, 4}, 20},
  };
  for (const auto& [velocity, heading, speed] : cases) {
    const Vec2 ruled = InSpeedRange(BentOffAxes(velocity));
    EXPECT_LT(glm::distance(ruled, Normalized(heading) * speed), 1e-3f) << velocity.x << ", " << velocity.y;
  }
}

TEST(CornerWatch, PushesOnlyAfterAnUnbrokenStay) {
  Random random(1);
  CornerWatch watch(2.485f);
  const Vec2 corner(-2.2f, 4.5f);
  for (const Vec2 outside : {Vec2(-2.1f, 4.5f), Vec2(-2.2f, 4.1f)}) {
    // 35 steps are one short of a push. If the step outside did not clear the count, the next
    // round would push on its first step.
    for (int i = 0; i < 35; ++i) ASSERT_FALSE(watch.Step(corner, random));
    ASSERT_FALSE(watch.Step(outside, random));
  }
  for (int i = 0; i < 35; ++i) ASSERT_FALSE(watch.Step(corner, random));
  const Vec2 factor = watch.Step(corner, random).value() / corner;
  EXPECT_NEAR(factor.x, 2500, 400);
  EXPECT_FLOAT_EQ(factor.x, factor.y);
  EXPECT_FALSE(watch.Step(corner, random));
}

class BotTest : public testing::Test {
 protected:
  Vec2 TargetAfter(int steps, const Bot::View& view) {
    for (int i = 0; i < steps; ++i) bot.Step(view, skill, kStep, random);
    return bot.Target();
  }

  Random random{1};
  DifficultySetting skill{
      .chargeSpeed = 0.3f, .chargeDistance = 1, .movementSpeed = 1, .movementAcceleration = 0.2f};
  Bot bot{{0, 3}, {0, 5}, Rect{{-2.6f, 0}, {2.6f, 4.6f}}};
};

TEST_F(BotTest, GuardsFurtherBackAgainstAFasterPuck) {
  EXPECT_LT(glm::distance(TargetAfter(1, {.puck = {1, -2}, .puckSpeed = 2, .reach = 4}), {1, 2.5f}), 1e-4f);
  EXPECT_NEAR(TargetAfter(1, {.puck = {1, -2}, .puckSpeed = 60, .reach = 4}).y, 6.1f, 1e-4f);
}

TEST_F(BotTest, ClosesInFromBehindUnlessItMayNotHit) {
  EXPECT_LT(glm::distance(TargetAfter(1, {.puck = {1.5f, 2}}), {1, 3}), 1e-4f);
  // The target starts 1 behind the puck and closes to 0.6 over the next 50 steps, one second of
  // play.
  EXPECT_NEAR(TargetAfter(50, {.puck = {1.5f, 2}}).y, 2.6f, 1e-3f);
  EXPECT_LT(glm::distance(TargetAfter(1, {.puck = {-1, 1}, .canHit = false}), {-1, 2.6f}), 1e-3f);
  TargetAfter(1, {.puck = {0, -1}});
  EXPECT_NEAR(TargetAfter(1, {.puck = {1.5f, 2}}).y, 3, 1e-4f) << "a new visit starts from afar";
}

TEST_F(BotTest, LungesNoFurtherThanItsRangeAndThenRests) {
  std::vector<int> capped;
  for (int step = 0; step < 60; ++step) {
    TargetAfter(1, {.puck = {0, 2}, .mallet = {0, 2.8f}});
    ASSERT_LE(glm::length(bot.Charge()), skill.chargeDistance + 1e-5f);
    // Collects the steps at which the lunge has its full length of 1 towards lower y. Below, two
    // of them must lie at least 8 steps, or 0.16 seconds, apart.
    if (bot.Charge().y < 1e-5f - skill.chargeDistance) capped.push_back(step);
  }
  ASSERT_GE(capped.size(), 3u);
  for (size_t i = 1; i < capped.size(); ++i) EXPECT_GE(capped[i] - capped[i - 1], 8);
}

}  // namespace
}  // namespace qm::AirHockey
