#pragma once

#include <vector>

#include "engine/core/geometry.h"

// The table's measures, which its colliders and its pictures share. A ball is one unit across, and the middle
// of the table is the world's origin.
namespace qm::pool {

inline constexpr float kBallRadius = 0.5f;
inline constexpr int kBallCount = 15;
inline constexpr int kCueBallNumber = 0;

// Between the cushions' noses.
inline constexpr Rect kBed{{-6.25f, -12.5f}, {6.25f, 12.5f}};
inline constexpr float kCushionDepth = 0.5f;
// From a cushion's nose to the table's outer edge.
inline constexpr float kRailWidth = 1.6f;

inline constexpr Vec2 kHeadSpot{0, -6.25f};
inline constexpr Vec2 kFootSpot{0, 5.5f};

struct PocketPlan {
  // The hole as it is drawn.
  Vec2 center;
  float radius;
  // From the bed into the pocket.
  Vec2 outward;
  // A ball drops when it touches the circle of kCatchRadius about this point, which is when its middle is
  // over the hole. The circle reaches far behind the hole, so that the fastest ball cannot cross it in one
  // step.
  Vec2 catchCenter;
};
inline constexpr float kCatchRadius = 1;

// The four corners, then the two sides.
std::vector<PocketPlan> Pockets();

// A cushion's nose runs from `from` to `to`; its jaws slant back from there into the pockets.
struct CushionPlan {
  Vec2 from;
  Vec2 to;
  Vec2 backFrom;
  Vec2 backTo;
  Vec2 outward;
};
std::vector<CushionPlan> Cushions();

struct RackPlace {
  int number;
  // From the apex ball.
  Vec2 position;
};
std::vector<RackPlace> Rack();

// `wanted` if a ball fits there between the `others`, else the nearest such point on the bed.
Vec2 FreeSpotNear(Vec2 wanted, const std::vector<Vec2>& others);

}  // namespace qm::pool
