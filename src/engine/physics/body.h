#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

class b2Body;
class b2Fixture;
class b2Joint;

namespace qm {

// Physics works in world units (think metres; sizes of 0.1 to 10 behave best), kilograms and seconds. Nothing
// moves faster than 100 units a second. Changing an object's pose teleports its body.

enum class BodyType { Static, Kinematic, Dynamic };

struct BodySettings {
  BodyType type = BodyType::Dynamic;
  // With none, the mass is the colliders' area times their density.
  std::optional<float> mass;
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  bool fixedRotation = false;
  // Never tunnels through other dynamic bodies; for small fast things.
  bool continuous = false;
  bool canSleep = true;
};

// Moves its object by physics. Its shape is the colliders on the object and below it. The object's pose is
// that of the last step; it is drawn between the last two, so motion is smooth at any frame rate.
class Body : public Component {
 public:
  explicit Body(const BodySettings& settings = {});
  ~Body() override;

  const BodySettings& Settings() const { return _settings; }
  void Configure(const BodySettings& settings);
  BodyType Type() const { return _settings.type; }
  void SetType(BodyType type);

  // A body that is not simulated keeps its velocity but neither moves nor is met by anything.
  void SetSimulated(bool simulated) { SetEnabled(simulated); }

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees a second.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  float Mass();
  // A force acts for the next step; an impulse at once.
  void AddForce(Vec2 force);
  void AddImpulse(Vec2 impulse);
  void AddTorque(float torque);
  // Travels there during the next step, pushing what is in the way, and then stops.
  void MovePosition(Vec2 worldPosition);
  // Where that move ends; without one, where the body is.
  Vec2 Destination() const { return _moveTarget.value_or(WorldPosition()); }

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // Where it is drawn in this frame; what a camera or a trail should follow.
  Vec2 DrawnPosition() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  BodySettings _settings;
  b2Body* _body = nullptr;
  // The object's world pose when it was last in step with the body.
  Vec2 _syncedPosition{0};
  float _syncedRotation = 0;
  Object::DrawnPose _lastStep;
  std::optional<Vec2> _moveTarget;
  bool _massStale = true;
};

// Of two that touch, friction is the geometric mean and bounciness the larger.
struct PhysicsMaterial {
  float friction = 0.4f;
  float bounciness = 0;
  float density = 1;
  // Slower impacts do not bounce.
  float bounceThreshold = 1;
};

// A shape in its object's space, which follows the object's scale and layer. It belongs to the nearest Body
// at or above its object, and is static when there is none.
class Collider : public Component {
 public:
  Collider& SetMaterial(const PhysicsMaterial& material);
  // A trigger stops nothing and only reports what enters it. As with any contact, one of the two must be
  // dynamic.
  Collider& SetTrigger(bool trigger = true);
  bool IsTrigger() const { return _trigger; }
  Ref<Body> AttachedBody() const { return GetInParents<Body>(); }

 protected:
  // A circle about the one point when there is a radius, else an outline.
  Collider(std::vector<Vec2> points, float radius);
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Vec2> _points;
  float _radius;

 private:
  friend class PhysicsWorld;

  PhysicsMaterial _material;
  bool _trigger = false;
  bool _stale = true;
  // What the fixtures were built for.
  Ref<Body> _owner;
  Affine _builtTransform;
  int _builtLayer = 0;
  b2Body* _staticBody = nullptr;
  std::vector<b2Fixture*> _fixtures;
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius, Vec2 center = Vec2(0)) : Collider({center}, radius) {}
  // Before scaling, which goes by the larger of the object's two scales.
  float Radius() const { return _radius; }
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size, Vec2 center = Vec2(0));
};

// Any outline that does not cross itself, convex or not, in either winding.
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> outline) : Collider(std::move(outline), 0) {}
};

// Pins its object's Body to another at a point, where the two are when it is added, and lets it turn there.
// The two do not collide meanwhile. Remove() frees them, as does the end of either.
class Hinge : public Component {
 public:
  // `anchor` is in this object's space.
  Hinge(const Ref<Body>& connected, Vec2 anchor) : _connected(connected), _anchor(anchor) {}

  Ref<Body> Connected() const { return _connected; }
  Vec2 Anchor() const { return _anchor; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  Ref<Body> _connected;
  Vec2 _anchor;
  b2Joint* _joint = nullptr;
};

struct Contact {
  Ref<Collider> own;
  Ref<Collider> other;
  // The rest is set only when a collision begins. The normal points from the other collider to the own.
  Vec2 point{0};
  Vec2 normal{0};
  // How fast the two were closing.
  float speed = 0;
};

// Derive a component from this too, and it hears the contacts of the colliders on its object, or of its
// object's Body. They come after the step, so they may destroy things; a contact of which either side has
// been destroyed meanwhile is not reported.
class ContactHandler {
 public:
  virtual ~ContactHandler() = default;
  virtual void OnCollisionEnter(const Contact& /*contact*/) {}
  virtual void OnCollisionExit(const Contact& /*contact*/) {}
  // Both the trigger and what entered it hear these.
  virtual void OnTriggerEnter(const Contact& /*contact*/) {}
  virtual void OnTriggerExit(const Contact& /*contact*/) {}
};

}  // namespace qm
