#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "platform/random.h"

namespace qm::AirHockey {

// Table units a second.
inline constexpr float kMinPuckSpeed = 20;
inline constexpr float kMaxPuckSpeed = 100;

// Turns a velocity that runs nearly along an axis a little away from it, so that the puck cannot shuttle
// between two walls for ever. The speed stays.
Vec2 BentOffAxes(Vec2 velocity);
// Brings a moving puck's speed into its range. A puck at rest stays at rest.
Vec2 InSpeedRange(Vec2 velocity);

// How far a mallet gets on the straight way from `from` to `to` before its centre is within `reach` of the
// puck's.
Vec2 StoppedByPuck(Vec2 from, Vec2 to, Vec2 puck, float reach);

// Notices a puck that lingers in a corner, and knocks it loose.
class CornerWatch {
 public:
  // `cornerX` is the x of the corner pieces.
  explicit CornerWatch(float cornerX);

  // Call once a physics step. Answers with a force when the puck is due a push.
  std::optional<Vec2> Step(Vec2 puck, Random& random);

 private:
  float _corner;
  int _inCount = 0;
};

// The puck's linear damping. The speed floor is put back before every step, so the damping decides how far
// the puck really travels: a firm hit lowers it, and it climbs back as the puck glides on.
class AirCushion {
 public:
  // `closingSpeed` is how fast mallet and puck met.
  void OnHit(float closingSpeed);
  void Step(float seconds);
  float Damping() const;

 private:
  // 1 right after the hardest hit, falling towards 0.
  float _lift = 0;
  // Seconds in which another touch still belongs to the same stroke.
  float _followThrough = 0;
};

}  // namespace qm::AirHockey
