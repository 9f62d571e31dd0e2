#pragma once

#include <box2d/box2d.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/one_per_run.h"
#include "engine/physics/body.h"

namespace qm {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

// Keeps a Box2D world in step with the scene's bodies, colliders and hinges. Each of those enters itself here
// and leaves before it is freed, which makes the plain pointers safe.
class PhysicsWorld : public OnePerRun<PhysicsWorld>,
                     private b2ContactListener,
                     private b2ContactFilter,
                     private b2DestructionListener {
 public:
  PhysicsWorld() { Reset(); }

  // For a new scene.
  void Reset();
  // One fixed step, then its contacts.
  void Step();
  // Draws the bodies that far, 0 to 1, from the step before the last to the last.
  void Interpolate(float fraction);
  // Hands Box2D what the scene has changed since the last step.
  void Sync();

  void Add(Body& body);
  void Remove(Body& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Rebuild(Collider& collider);
  void Add(Hinge& hinge);
  void Remove(Hinge& hinge);

  void SetGravity(Vec2 gravity) { _world->SetGravity(ToBox2d(gravity)); }
  void SetIterations(int velocity, int position) { _iterations = {velocity, position}; }
  void SetLayersCollide(int first, int second, bool collide);

  // Calls `visit(collider, fixtures)` for each collider in play on those layers, oldest first.
  template <class Visit>
  void EachCollider(LayerMask layers, Visit visit) {
    Sync();
    for (Collider* collider : _colliders) {
      const auto& fixtures = collider->_fixtures;
      if (fixtures.empty() || !fixtures.front()->GetBody()->IsEnabled()) continue;
      if (layers & Layers::Mask(collider->_builtLayer)) visit(*collider, fixtures);
    }
  }

 private:
  struct PendingContact {
    Contact contact;
    bool begins;
    bool trigger;
  };

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

  void SyncPose(Body& body);
  void SyncShape(Collider& collider);
  void SyncMass(Body& body);
  void BuildFixtures(Collider& collider, b2Body& body);
  void DropFixtures(Collider& collider);
  void WriteBack(Body& body, const Object::DrawnPose& before);
  void Deliver();
  int& TouchingPieces(const Collider& a, const Collider& b);

  std::unique_ptr<b2World> _world;
  std::vector<Body*> _bodies;
  std::vector<Collider*> _colliders;
  std::array<LayerMask, Layers::kCount> _ignored{};
  Vec2i _iterations{0};
  std::optional<uint64_t> _syncedVersion;
  // A concave collider is several fixtures, yet touches another collider only once.
  std::map<std::pair<uint32_t, uint32_t>, int> _touching;
  std::vector<PendingContact> _pending;
};

}  // namespace qm
