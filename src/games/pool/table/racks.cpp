/*
 * Fills and empties the rack of object balls and the column of spare cue balls, running view
 * builders under each one's own object. Restart clears before it builds.
 */
#include "games/pool/table/racks.h"

#include "platform/random.h"

namespace qm::pool {

void PEBalls::Restart() {
  ClearBalls();
  CreateBalls();
  RandomizePosition();
}

void PEBalls::ClearBalls() {
  for (const auto& ball : GetAllInChildren<PEBall>()) ball->Destroy();
}

void PEBalls::CreateBalls() {
  for (const ViewBuilder& ball : balls) Stage::Build(*this, "Ball", ball);
}

void PEBalls::RandomizePosition() {
  const float distance = Random::Shared().Range(0.0f, radius);
  // Measured from the starting place, not the current one, so that shifts do not add up over
  // restarts.
  SetPosition(_startPosition + distance * DirectionOf(Random::Shared().Range(0.0f, 360.0f)));
}

std::vector<Vec2> PEBalls::Positions() const {
  std::vector<Vec2> positions;
  for (const auto& ball : Children()) positions.push_back(ball->WorldPosition());
  return positions;
}

void PELives::Restart() {
  ClearLives();
  CreateLives();
}

void PELives::ClearLives() {
  for (const auto& ball : std::exchange(_lives, {})) {
    if (ball) ball->Destroy();
  }
}

void PELives::CreateLives() {
  for (int idx = 0; idx < count; ++idx) _lives.emplace_back(CreateLive(idx, scale, offset));
}

PEBall& PELives::CreateLive(int idx, float s, float o) {
  PEBall& ball = *Stage::Build(*this, "Cue Ball", ballTemplate).Get<PEBall>();
  ball.SetScale(s);
  // With a radius of 0.5, `s` = 0.8 and `o` = 1.25, ball 2 hangs 2 units down.
  ball.SetPosition({0, -2 * ball.Shape().Radius() * s * o * static_cast<float>(idx)});
  return ball;
}

// The ball is a child of this object but never enters _lives, so ClearLives leaves it alone.
PEBall& PELives::CueBall(Vec2 position) {
  PEBall& ball = CreateLive(0, 1, 0);
  ball.SetWorldPosition(position);
  ball.Shape().SetTrigger(false);
  return ball;
}

}  // namespace qm::pool
