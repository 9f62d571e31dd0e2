#pragma once

#include "games/pool/player.h"
#include "support/app_test.h"

namespace qm::pool {

class PoolTest : public AppTest {
 protected:
  void SetUp() override { app.Launch("Pool"); }

  // Leaves only that many object balls, at those places, and moves the cue ball.
  static void Arrange(Vec2 cueBall, const std::vector<Vec2>& objectBalls) {
    const auto balls = Game().balls->Children();
    for (size_t i = 0; i < balls.size(); ++i) {
      if (i < objectBalls.size()) {
        balls[i]->SetWorldPosition(objectBalls[i]);
      } else {
        balls[i]->Destroy();
      }
    }
    Game().CurrentBall()->SetWorldPosition(cueBall);
    Game().rotate->SetTarget(*Game().CurrentBall());
  }

  void Play(Vec2 direction, float power) {
    Aim(*app, direction);
    ASSERT_TRUE(Shoot(*app, power));
    ASSERT_TRUE(AwaitTurn(*app));
  }
};

}  // namespace qm::pool
