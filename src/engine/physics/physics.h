#pragma once

#include <optional>
#include <vector>

#include "engine/physics/body.h"

namespace qm {

struct CastHit {
  Ref<Collider> collider;
  // On the collider's surface, and pointing out of it.
  Vec2 point{0};
  Vec2 normal{0};
  // How far the ray or the circle's centre travelled.
  float distance = 0;
};

// The scene's physics settings, which every scene starts afresh, and its queries. Queries see objects as they
// stand now, triggers included.
class Physics {
 public:
  // (0, -9.81) at first.
  static void SetGravity(Vec2 gravity);
  // Solver passes in a step; 8 and 3 at first. Tall stacks want more.
  static void SetIterations(int velocity, int position);
  // All layers collide at first.
  static void SetLayersCollide(int first, int second, bool collide);

  // Colliders come in the order they were made.
  static std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers = Layers::kAll);
  static std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers = Layers::kAll);

  // Nearest first. A cast does not meet a collider that it starts in or is moving away from.
  static std::vector<CastHit> RaycastAll(Vec2 from, Vec2 direction, float distance,
                                         LayerMask layers = Layers::kAll);
  static std::optional<CastHit> Raycast(Vec2 from, Vec2 direction, float distance,
                                        LayerMask layers = Layers::kAll);
  static std::optional<CastHit> CircleCast(Vec2 from, float radius, Vec2 direction, float distance,
                                           LayerMask layers = Layers::kAll);
};

}  // namespace qm
