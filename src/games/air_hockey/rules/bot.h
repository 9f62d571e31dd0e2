#pragma once

#include "engine/core/geometry.h"
#include "games/air_hockey/rules/difficulty.h"
#include "platform/random.h"

namespace qm::AirHockey {

// A random number between -range and range, likeliest near 0.
float Binomial(float range, Random& random);
// `value`, of which the share `part` fades away as `input` goes from the lower bound to the upper.
float LerpPart(float lowerBound, float upperBound, float part, float value, float input);

// Decides where the upper mallet goes. It guards its goal while the puck is away and closes in on it from
// behind while it is near; some drift makes it fallible, and a short lunge makes the hit.
class Bot {
 public:
  // What it sees in one physics step, in table units.
  struct View {
    Vec2 puck{0};
    float puckSpeed = 0;
    Vec2 mallet{0};
    // The height of the region that the mallet may be in.
    float reach = 0;
    bool canHit = true;
  };

  Bot(Vec2 start, Vec2 ownGoal, const Rect& area);

  // Where to send the mallet, before its own limits.
  Vec2 Step(const View& view, const DifficultySetting& skill, float seconds, Random& random);

  Vec2 Target() const { return _targetPosition; }
  Vec2 Charge() const { return _charge; }

 private:
  static constexpr float WanderAcceleration = 1;
  static constexpr float ChargeCooldown = 0.16f;
  static constexpr float kFirstApproach = 3;

  void UpdateTargetPosition(const View& view, const DifficultySetting& skill, float seconds, Random& random);
  void UpdateWander(float seconds, Random& random);
  void UpdateCurrentPosition(const DifficultySetting& skill);
  void UpdateCharge(Vec2 toPuck, const DifficultySetting& skill, float seconds);

  Vec2 _goalPos;
  Rect _bounds;
  Vec2 _targetPosition;
  Vec2 _currentPosition;
  Vec2 _wander;
  Vec2 _wanderVelocity{0};
  Vec2 _charge{0};
  // It aims at the puck plus the way from there to its goal over this, which grows while the puck stays.
  float _puckDistMultiplier = kFirstApproach;
  float _lastChargeTime = 0;
};

}  // namespace qm::AirHockey
