#pragma once

#include "drive/driver.h"
#include "games/pool/aim/cue_force.h"
#include "games/pool/rules/table_plan.h"
#include "games/pool/table/names.h"
#include "platform/random.h"

// Plays the pool scene by pointer events, for tests and benchmarks.
namespace qm::pool {

inline PEGamePlay& Game() { return *Stage::FindFirst<PEGamePlay>(); }
inline Vec2 CueBallPosition() { return Game().CurrentBall()->WorldPosition(); }
inline float AimAngle() { return AngleOf(Game().rotate->GetDirection()); }

// Drags round the cue ball, on the side of the table's middle, until the aim points along `direction`.
inline void Aim(Driver& driver, Vec2 direction) {
  constexpr float kReach = 4;
  constexpr int kMoves = 3;
  const Vec2 ball = CueBallPosition();
  const float start = AngleOf(-ball);
  const float turn = DeltaAngle(AimAngle(), AngleOf(direction));
  const auto at = [&](int move) {
    return ball + kReach * DirectionOf(start + turn * static_cast<float>(move) / kMoves);
  };
  driver.Down(at(0));
  for (int move = 1; move <= kMoves; ++move) driver.Move(at(move));
  driver.Up(at(kMoves));
}

// Takes the slider's handle and pulls it to `power`; returns where the finger is.
inline Vec2 Pull(Driver& driver, float power) {
  const Rect track = Driver::Get("Power/Track").WorldRect();
  driver.Down(track.At({0.5f, 1}));
  driver.Move(track.At({0.5f, 0.5f}));
  driver.Move(track.At({0.5f, 1 - power}));
  return track.At({0.5f, 1 - power});
}

// Returns once the cue has hit the ball.
inline bool Shoot(Driver& driver, float power) {
  driver.Up(Pull(driver, power));
  return driver.WaitUntil([&game = Game()] { return !game.enableBoard(); }, 1);
}

inline bool AwaitTurn(Driver& driver) {
  return driver.WaitUntil([&game = Game()] { return game.AwaitsShot() || game.IsOver(); }, 15);
}

struct ShotPlan {
  Vec2 direction{0, 1};
  float power = 1;
};

// The easiest pot that is open; with none, a hard shot at the first ball.
inline ShotPlan PlanShot() {
  const Vec2 cueBall = CueBallPosition();
  const auto firstHit = [](Vec2 from, Vec2 direction) {
    return Physics::CircleCast(from, kBallRadius, direction, 100, ~Layers::Mask({kCueBall}));
  };
  ShotPlan best{Game().balls->Positions().front() - cueBall, 0.9f};
  float bestEase = 0;
  for (const auto& ball : Game().balls->Children()) {
    for (const PocketPlan& pocket : Pockets()) {
      const Vec2 toPocket = pocket.center - 0.4f * pocket.outward - ball->WorldPosition();
      const Vec2 toGhost = ball->WorldPosition() - 2 * kBallRadius * Normalized(toPocket) - cueBall;
      const float fullness = glm::dot(Normalized(toGhost), Normalized(toPocket));
      const float ease = fullness * fullness / ((glm::length(toGhost) + 3) * (glm::length(toPocket) + 1));
      if (fullness < 0.2f || ease <= bestEase) continue;
      const auto contact = firstHit(cueBall, toGhost);
      const auto end = firstHit(ball->WorldPosition(), toPocket);
      if (!contact || &contact->collider->Obj() != &*ball || !end || !end->collider->IsTrigger()) continue;
      bestEase = ease;
      const float speed = (8 + 0.7f * glm::length(toPocket)) / fullness + 0.6f * glm::length(toGhost);
      best = {toGhost, std::min(speed / Stage::FindFirst<PECueForce>()->force, 1.0f)};
    }
  }
  return best;
}

// Plays to the game's end with an aim that is off by up to `shakeDegrees`; true if the table was cleared.
inline bool PlayGame(Driver& driver, float shakeDegrees = 0) {
  Random hand(Random::Shared().Next());
  while (AwaitTurn(driver) && !Game().IsOver()) {
    const ShotPlan plan =
        Game().ShotCount() == 0 ? ShotPlan{Game().balls->WorldPosition() - CueBallPosition()} : PlanShot();
    Aim(driver, DirectionOf(AngleOf(plan.direction) + hand.Range(-shakeDegrees, shakeDegrees)));
    if (!Shoot(driver, plan.power)) break;
  }
  return Game().balls->count() == 0;
}

}  // namespace qm::pool
