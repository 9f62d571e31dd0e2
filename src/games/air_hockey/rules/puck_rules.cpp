/*
 * Shapes the puck's motion and a mallet's stop from plain vectors and numbers. The free functions
 * keep no state, while the corner count and the cushion carry theirs from step to step. A hit sets
 * the lift, steps let it decay, and the damping follows from it.
 */
#include "games/air_hockey/rules/puck_rules.h"

namespace qm::AirHockey {
namespace {

constexpr float kAxisShare = 0.32f;
constexpr float kBend = 0.5f;

constexpr float kCornerZoneY = 4.2f;
constexpr float kCornerZoneWidth = 0.35f;
constexpr int kCornerSteps = 36;
constexpr float kLeastCornerPush = 2100;
constexpr float kMostCornerPush = 2900;

// A drifting puck crosses the table in about 1.1 s, a smashed one in about 0.6 s.
constexpr float kDriftDamping = 70;
constexpr float kSmashDamping = 18;
constexpr float kSoftHitSpeed = 6;
constexpr float kSmashSpeed = 32;
constexpr float kLiftSeconds = 1.5f;
constexpr float kFollowThroughSeconds = 0.12f;

}  // namespace

// The bend is small, so a flat shot turns over several calls: (20, 0) becomes about (19.99, -0.5).
Vec2 BentOffAxes(Vec2 velocity) {
  const Vec2 direction = Normalized(velocity);
  if (direction == Vec2(0)) return velocity;
  const float speed = glm::length(velocity);
  // A unit vector cannot be below 0.32 on both axes, so one bend is enough.
  for (const int axis : {1, 0}) {
    if (std::abs(direction[axis]) >= kAxisShare) continue;
    velocity[axis] += velocity[axis] > 0 ? kBend : -kBend;
    return Normalized(velocity) * speed;
  }
  return velocity;
}

Vec2 InSpeedRange(Vec2 velocity) {
  return Normalized(velocity) * std::clamp(glm::length(velocity), kMinPuckSpeed, kMaxPuckSpeed);
}

Vec2 StoppedByPuck(Vec2 from, Vec2 to, Vec2 puck, float reach) {
  const Vec2 way = Normalized(to - from);
  const float ahead = glm::dot(puck - from, way);
  const float aside = Cross(way, puck - from);
  if (ahead <= 0 || std::abs(aside) >= reach) return to;
  // From (0, 0) to (0, 2), with the puck at (0, 1) and a reach of 0.69, this gives 0.31. A start
  // already within reach gives a negative number, which the clamp turns into no move.
  const float free = ahead - std::sqrt(reach * reach - aside * aside);
  return from + way * std::clamp(free, 0.0f, glm::distance(from, to));
}

CornerWatch::CornerWatch(float cornerX) : _corner(cornerX - kCornerZoneWidth) {}

std::optional<Vec2> CornerWatch::Step(Vec2 puck, Random& random) {
  const bool cornered = std::abs(puck.y) > kCornerZoneY && std::abs(puck.x) >= _corner;
  // One step outside the zone starts the count again.
  _inCount = cornered ? _inCount + 1 : 0;
  if (_inCount < kCornerSteps) return std::nullopt;
  _inCount = 0;
  // Into the corner, from which it rebounds.
  return puck * random.Range(kLeastCornerPush, kMostCornerPush);
}

void AirCushion::OnHit(float closingSpeed) {
  // Closing at 19 is halfway from 6 to 32, so the lift is 0.5 and the damping 44.
  const float lift = Clamp01((closingSpeed - kSoftHitSpeed) / (kSmashSpeed - kSoftHitSpeed));
  // A mallet that follows through catches the puck up, and that gentle second touch must not spoil the shot.
  _lift = _followThrough > 0 ? std::max(_lift, lift) : lift;
  _followThrough = kFollowThroughSeconds;
}

void AirCushion::Step(float seconds) {
  _lift *= std::exp(-seconds / kLiftSeconds);
  _followThrough -= seconds;
}

float AirCushion::Damping() const { return Lerp(kDriftDamping, kSmashDamping, _lift); }

}  // namespace qm::AirHockey
