/*
 * Answers overlap and cast queries by walking the world's colliders and testing their fixtures one
 * by one. A cast gives each collider its own Sweep, which tries every edge and corner of the
 * fixtures and keeps the nearest meeting. CastAll then sorts the hits by distance, and the other
 * casts are built on it: a ray is a circle of radius 0, and a single hit is the first of the list.
 * The settings go straight to the current PhysicsWorld.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace qm {
namespace {

using Fixtures = std::vector<b2Fixture*>;

// A circle, or a point, on its way.
struct Sweep {
  Vec2 from;
  // Of unit length, so that dot products with it are distances; CastAll sees to that.
  Vec2 direction;
  float radius;
  // The best so far; its distance limits the search.
  CastHit hit;
  bool found = false;

  // Takes a meeting unless it lies behind the start or beyond the best so far. A hit at exactly
  // the full cast distance still counts.
  void Consider(float distance, Vec2 normal) {
    if (distance < 0 || distance > hit.distance) return;
    hit = {.point = from + direction * distance - normal * radius, .normal = normal, .distance = distance};
    found = true;
  }

  // Solved as a point against a circle of both radii together. A circle of radius 1 going from (0,
  // 0) along x towards one of radius 1 at (5, 0) has a reach of 2, so it stops after 5 - 2 = 3 and
  // touches at (4, 0).
  void AgainstCircle(Vec2 center, float otherRadius) {
    const float reach = radius + otherRadius;
    const float along = glm::dot(center - from, direction);
    const float aside = Cross(direction, center - from);
    if (along <= 0 || reach <= 0 || std::abs(aside) > reach) return;
    // One that already leans on the circle, within the solver's slack, meets it at once.
    const float distance = along - std::sqrt(reach * reach - aside * aside);
    // With a radius of 0.5, a distance of -0.2 becomes 0, while -0.7 stays negative and Consider
    // turns it down.
    const float clamped = distance > -radius ? std::max(distance, 0.0f) : distance;
    Consider(clamped, Normalized(from + direction * clamped - center));
  }

  // The solid lies to the left of a to b, and reaches `skin` beyond it.
  void AgainstEdge(Vec2 a, Vec2 b, float skin) {
    const Vec2 along = Normalized(b - a);
    // The right-hand side of the edge, which is outside because Box2D winds polygons
    // counter-clockwise.
    const Vec2 normal(along.y, -along.x);
    const float closing = -glm::dot(direction, normal);
    const float height = glm::dot(from - a, normal);
    // Edges that face away, or whose line the centre is already behind, cannot be met from
    // outside.
    if (closing <= 0 || height < 0) return;
    // `closing` is the height lost per unit travelled. From a height of 3 with a radius of 0.5, no
    // skin and a closing of 0.5, the way is 2.5 / 0.5 = 5.
    const float distance = std::max(height - radius - skin, 0.0f) / closing;
    const float place = glm::dot(from + direction * distance - a, along);
    // A circle that lands past either end may still meet the corner there, which Against tests as
    // a small circle.
    if (place >= 0 && place <= glm::distance(a, b)) Consider(distance, normal);
  }

  void Against(const b2Fixture& fixture) {
    const auto toWorld = [&fixture](b2Vec2 point) {
      return FromBox2d(fixture.GetBody()->GetWorldPoint(point));
    };
    if (fixture.GetType() == b2Shape::e_circle) {
      const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
      return AgainstCircle(toWorld(circle.m_p), circle.m_radius);
    }
    // Box2D's polygons have a thin skin, which a real circle would meet first.
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    const float skin = radius > 0 ? polygon.m_radius : 0;
    for (int i = 0; i < polygon.m_count; ++i) {
      const Vec2 corner = toWorld(polygon.m_vertices[i]);
      AgainstEdge(corner, toWorld(polygon.m_vertices[(i + 1) % polygon.m_count]), skin);
      // For a ray the skin is 0 too, so the corner has no reach and only the edges count.
      AgainstCircle(corner, skin);
    }
  }
};

bool Holds(const Fixtures& fixtures, Vec2 point) {
  return std::ranges::any_of(
      fixtures, [point](const b2Fixture* fixture) { return fixture->TestPoint(ToBox2d(point)); });
}

std::vector<CastHit> CastAll(Vec2 from, float radius, Vec2 direction, float distance, LayerMask layers) {
  std::vector<CastHit> hits;
  PhysicsWorld::Current().EachCollider(layers, [&](Collider& collider, const Fixtures& fixtures) {
    // One sweep for all the fixtures, so a collider made of several pieces is reported once, at
    // its nearest point.
    Sweep sweep{from, Normalized(direction), radius, {.distance = distance}};
    for (const b2Fixture* fixture : fixtures) sweep.Against(*fixture);
    // Only the centre decides whether the cast starts inside.
    if (!sweep.found || Holds(fixtures, from)) return;
    sweep.hit.collider = collider;
    hits.push_back(sweep.hit);
  });
  // Stable, so colliders at the same distance stay in the order of EachCollider.
  std::ranges::stable_sort(hits, {}, &CastHit::distance);
  return hits;
}

}  // namespace

void Physics::SetGravity(Vec2 gravity) { PhysicsWorld::Current().SetGravity(gravity); }

void Physics::SetIterations(int velocity, int position) {
  PhysicsWorld::Current().SetIterations(velocity, position);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
  PhysicsWorld::Current().SetLayersCollide(first, second, collide);
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  PhysicsWorld::Current().EachCollider(layers, [&](Collider& collider, const Fixtures& fixtures) {
    if (Holds(fixtures, point)) found.emplace_back(collider);
  });
  return found;
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  b2CircleShape circle;
  circle.m_radius = radius;
  // The shape's own centre stays at the origin; this transform puts it in the world.
  const b2Transform place(ToBox2d(center), b2Rot(0));
  const auto overlaps = [&](const b2Fixture* fixture) {
    return b2TestOverlap(&circle, 0, fixture->GetShape(), 0, place, fixture->GetBody()->GetTransform());
  };
  std::vector<Ref<Collider>> found;
  PhysicsWorld::Current().EachCollider(layers, [&](Collider& collider, const Fixtures& fixtures) {
    if (std::ranges::any_of(fixtures, overlaps)) found.emplace_back(collider);
  });
  return found;
}

std::vector<CastHit> Physics::RaycastAll(Vec2 from, Vec2 direction, float distance, LayerMask layers) {
  return CastAll(from, 0, direction, distance, layers);
}

std::optional<CastHit> Physics::Raycast(Vec2 from, Vec2 direction, float distance, LayerMask layers) {
  return CircleCast(from, 0, direction, distance, layers);
}

std::optional<CastHit> Physics::CircleCast(Vec2 from, float radius, Vec2 direction, float distance,
                                           LayerMask layers) {
  const auto hits = CastAll(from, radius, direction, distance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace qm
