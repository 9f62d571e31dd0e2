#include "games/pool/rules/table_plan.h"

#include <array>

namespace qm::pool {
namespace {

// Along the cushion: from the pocket's middle to the end of the nose, and to the back of the jaw.
struct Jaw {
  float nose;
  float back;
};
constexpr Jaw kCornerJaw{1.55f, 0.85f};
constexpr Jaw kSideJaw{1.2f, 0.85f};

// Within the solver's slack, so that a ball hits both its neighbours at once and the whole rack scatters.
// With a gap of 0.03 the break runs down the edges only, and moves three balls.
constexpr float kRackGap = 0.003f;

CushionPlan Between(Vec2 first, Jaw firstJaw, Vec2 second, Jaw secondJaw, Vec2 outward) {
  const Vec2 along = Normalized(second - first);
  const Vec2 back = outward * kCushionDepth;
  return {first + along * firstJaw.nose, second - along * secondJaw.nose,
          first + along * firstJaw.back + back, second - along * secondJaw.back + back, outward};
}

}  // namespace

std::vector<PocketPlan> Pockets() {
  std::vector<PocketPlan> pockets;
  // `lip` is how far from the hole's centre a ball begins to fall.
  const auto add = [&pockets](Vec2 center, float radius, Vec2 outward, float lip) {
    pockets.push_back({center, radius, outward, center + outward * (kCatchRadius + kBallRadius - lip)});
  };
  for (const Vec2 sign : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    add(sign * (kBed.max + 0.1f), 1, Normalized(sign), 1);
  }
  for (const Vec2 sign : {Vec2(-1, 0), Vec2(1, 0)}) add(sign * (kBed.max + 0.48f), 0.86f, sign, 0.78f);
  return pockets;
}

std::vector<CushionPlan> Cushions() {
  std::vector<CushionPlan> cushions;
  const Vec2 half = kBed.max;
  for (const float side : {-1.0f, 1.0f}) {
    cushions.push_back(
        Between({-half.x, side * half.y}, kCornerJaw, {half.x, side * half.y}, kCornerJaw, {0, side}));
    for (const float end : {-1.0f, 1.0f}) {
      cushions.push_back(
          Between({side * half.x, 0}, kSideJaw, {side * half.x, end * half.y}, kCornerJaw, {side, 0}));
    }
  }
  return cushions;
}

std::vector<RackPlace> Rack() {
  constexpr std::array<int, kBallCount> kNumbers{1, 10, 3, 6, 8, 13, 9, 4, 15, 2, 7, 12, 5, 14, 11};
  constexpr float kPitch = 2 * kBallRadius + kRackGap;
  std::vector<RackPlace> rack;
  for (int row = 0; rack.size() < kNumbers.size(); ++row) {
    for (int place = 0; place <= row; ++place) {
      const Vec2 position(static_cast<float>(2 * place - row), static_cast<float>(row) * std::sqrt(3.0f));
      rack.push_back({kNumbers.at(rack.size()), position * kPitch / 2.0f});
    }
  }
  return rack;
}

Vec2 FreeSpotNear(Vec2 wanted, const std::vector<Vec2>& others) {
  constexpr float kClearance = 2.1f * kBallRadius;
  constexpr int kRings = 60;
  constexpr float kRingStep = 0.1f;
  constexpr int kDegreesStep = 15;
  for (int ring = 0; ring < kRings; ++ring) {
    for (int degrees = 0; degrees < 360; degrees += kDegreesStep) {
      const Vec2 spot =
          wanted + DirectionOf(static_cast<float>(degrees)) * (static_cast<float>(ring) * kRingStep);
      const auto blocks = [spot](Vec2 other) { return glm::distance(spot, other) < kClearance; };
      if (kBed.Grown(-kClearance).Contains(spot) && std::ranges::none_of(others, blocks)) return spot;
    }
  }
  return wanted;
}

}  // namespace qm::pool
