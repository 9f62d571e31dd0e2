/*
 * Works out where the bot wants its mallet, one step at a time. Step first picks a target from the
 * puck's place and speed, then moves a smoothed position towards it, and finally adds a short
 * charge at a puck that is near. The target, the position, the wander and the charge are kept
 * between steps, so the order and the regularity of the calls shape the movement. A
 * DifficultySetting sets the speeds, the wander's weight and the charge.
 */
#include "games/air_hockey/rules/bot.h"

namespace qm::AirHockey {
namespace {

// It guards from this line against a slow puck, and falls back by most of its reach against a fast one.
constexpr float kGuardY = 2.5f;
constexpr float kSlowPuck = 2;
constexpr float kFastPuck = 60;
constexpr float kFallBackShare = 0.9f;

constexpr float kApproachRate = 2;
constexpr float kWanderInertia = 0.9f;

}  // namespace

// The difference of two even draws lies between -range and range, with values near zero the
// likeliest.
float Binomial(float range, Random& random) {
  const float first = random.Range(0.0f, range);
  return first - random.Range(0.0f, range);
}

// Takes away up to `part` of `value` as `input` goes from the lower to the upper bound. With a
// value of 5, a part of 0.9 and bounds of 2 and 60, an input of 2 gives 5, 31 gives 2.75 and 60
// gives 0.5. Nothing is clamped, so inputs outside the bounds carry on along the same line.
float LerpPart(float lowerBound, float upperBound, float part, float value, float input) {
  return (1 - part) * value + part * value * (1 - (input - lowerBound) / (upperBound - lowerBound));
}

Bot::Bot(Vec2 start, Vec2 ownGoal, const Rect& area)
    : _goalPos(ownGoal), _bounds(area), _targetPosition(start), _currentPosition(start), _wander(start) {}

Vec2 Bot::Step(const View& view, const DifficultySetting& skill, float seconds, Random& random) {
  UpdateTargetPosition(view, skill, seconds, random);
  UpdateCurrentPosition(skill);
  UpdateCharge(view.puck - view.mallet, skill, seconds);
  // The charge is only an offset on the result. It is not fed into _currentPosition, so the bot
  // drifts back as the charge fades.
  return _currentPosition + _charge;
}

void Bot::UpdateTargetPosition(const View& view, const DifficultySetting& skill, float seconds,
                               Random& random) {
  _targetPosition.x = view.puck.x;
  if (_bounds.Contains(view.puck)) {
    // While it may not hit, the bot only follows the puck sideways; its target keeps the y of the
    // step before.
    if (!view.canHit) return;
    // Aims at a point between the puck and its own goal, so that it stays behind the puck. A
    // multiplier of 4 puts it a quarter of the way to the goal, and as the multiplier grows by 2 a
    // second the target closes in on the puck.
    _targetPosition = view.puck + (_goalPos - view.puck) / _puckDistMultiplier;
    _puckDistMultiplier += kApproachRate * seconds;
  } else {
    _puckDistMultiplier = kFirstApproach;
    // With a reach of 5 the target is at y 2.5 for a puck speed of 2, and at 7 for a speed of 60.
    _targetPosition.y =
        view.reach + kGuardY - LerpPart(kSlowPuck, kFastPuck, kFallBackShare, view.reach, view.puckSpeed);
  }
  UpdateWander(seconds, random);
  _targetPosition = Lerp(_targetPosition, _wander, skill.wonderWeight);
}

void Bot::UpdateWander(float seconds, Random& random) {
  _wanderVelocity.x += Binomial(WanderAcceleration, random) * seconds;
  _wanderVelocity.y += Binomial(WanderAcceleration, random) * seconds;
  // The velocity is added whole, as a distance per step, and loses a tenth on each step. The clamp
  // keeps the wander inside the bot's area.
  _wander = _bounds.Clamp(_wander + _wanderVelocity);
  _wanderVelocity *= kWanderInertia;
}

void Bot::UpdateCurrentPosition(const DifficultySetting& skill) {
  const Vec2 way = _targetPosition - _currentPosition;
  // Caps the stride at movementSpeed, and the next line takes only a share of it. With a way of 3,
  // a speed of 0.5 and an acceleration of 0.2, the bot moves 0.1 in this step.
  const Vec2 stride = glm::length(way) > skill.movementSpeed ? Normalized(way) * skill.movementSpeed : way;
  _currentPosition += stride * skill.movementAcceleration;
}

void Bot::UpdateCharge(Vec2 toPuck, const DifficultySetting& skill, float seconds) {
  _lastChargeTime += seconds;
  // Charging needs both a near puck and a finished cooldown. Otherwise the charge fades, by 2
  // percent in a step of 0.02 seconds.
  if (glm::length(toPuck) >= skill.chargeDistance || _lastChargeTime <= ChargeCooldown) {
    _charge *= 1 - Clamp01(seconds);
    return;
  }
  _charge += Normalized(toPuck) * skill.chargeSpeed;
  // A charge that passes its full length is cut to it and restarts the cooldown, so the following
  // steps let it fade.
  if (glm::length(_charge) > skill.chargeDistance) {
    _charge = Normalized(_charge) * skill.chargeDistance;
    _lastChargeTime = 0;
  }
}

}  // namespace qm::AirHockey
