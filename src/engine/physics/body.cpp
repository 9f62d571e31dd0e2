/*
 * Puts the component side of physics on top of Box2D. A body owns a b2Body from construction to
 * destruction, and its setters pass straight through to it, converting units and degrees on the
 * way. Colliders and hinges only register with the current PhysicsWorld, which builds their
 * fixtures and joints. Collider changes wait for the world's next Sync, so calls that depend on
 * mass run Sync first.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics_world.h"

namespace qm {
namespace {

PhysicsWorld& World() { return PhysicsWorld::Current(); }

}  // namespace

Body::Body(const BodySettings& settings) {
  // Add creates the b2Body that Configure writes to, so it has to come first.
  World().Add(*this);
  Configure(settings);
}

Body::~Body() { World().Remove(*this); }

void Body::Configure(const BodySettings& settings) {
  _settings = settings;
  _body->SetGravityScale(settings.gravityScale);
  _body->SetLinearDamping(settings.linearDamping);
  _body->SetAngularDamping(settings.angularDamping);
  _body->SetFixedRotation(settings.fixedRotation);
  _body->SetBullet(settings.continuous);
  _body->SetSleepingAllowed(settings.canSleep);
  SetType(settings.type);
}

void Body::SetType(BodyType type) {
  _settings.type = type;
  _body->SetType(type == BodyType::Dynamic     ? b2_dynamicBody
                 : type == BodyType::Kinematic ? b2_kinematicBody
                                               : b2_staticBody);
  // Box2D recomputes the mass from the fixtures on a change of type, which loses a mass given in
  // the settings. The next Sync puts it back.
  _massStale = true;
}

void Body::OnEnable() { _body->SetEnabled(true); }

void Body::OnDisable() {
  _body->SetEnabled(false);
  // A pending move or a half-drawn step must not resume when the body is enabled again.
  _moveTarget.reset();
  _lastStep = {};
  Obj().SetDrawnPose({});
}

Vec2 Body::Velocity() const { return FromBox2d(_body->GetLinearVelocity()); }
void Body::SetVelocity(Vec2 velocity) { _body->SetLinearVelocity(ToBox2d(velocity)); }
float Body::AngularVelocity() const { return glm::degrees(_body->GetAngularVelocity()); }
void Body::SetAngularVelocity(float degreesPerSecond) {
  _body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

float Body::Mass() {
  World().Sync();
  return _body->GetMass();
}

void Body::AddForce(Vec2 force) { _body->ApplyForceToCenter(ToBox2d(force), true); }
void Body::AddTorque(float torque) { _body->ApplyTorque(torque, true); }

void Body::AddImpulse(Vec2 impulse) {
  // The impulse is divided by the mass at once, so new colliders must count already. A force is
  // only stored, and Step syncs before using it.
  World().Sync();
  _body->ApplyLinearImpulseToCenter(ToBox2d(impulse), true);
}

void Body::MovePosition(Vec2 worldPosition) {
  if (IsRunning()) _moveTarget = worldPosition;
}

bool Body::IsSleeping() const { return !_body->IsAwake(); }
void Body::WakeUp() { _body->SetAwake(true); }

void Body::Sleep() {
  // A move that has not reached Box2D yet would wake it again.
  World().Sync();
  _body->SetAwake(false);
}

Vec2 Body::DrawnPosition() const { return WorldPosition() + Obj().GetDrawnPose().offset; }

Collider::Collider(std::vector<Vec2> points, float radius) : _points(std::move(points)), _radius(radius) {}

Collider& Collider::SetMaterial(const PhysicsMaterial& material) {
  _material = material;
  World().Rebuild(*this);
  return *this;
}

Collider& Collider::SetTrigger(bool trigger) {
  _trigger = trigger;
  World().Rebuild(*this);
  return *this;
}

void Collider::OnEnable() { World().Add(*this); }
void Collider::OnDisable() { World().Remove(*this); }

BoxCollider::BoxCollider(Vec2 size, Vec2 center) : Collider({}, 0) {
  const Rect box = Rect::Around(center, size);
  // Corners in order around the box: a size of (2, 1) about the origin gives (-1, -0.5), (1,
  // -0.5), (1, 0.5), (-1, 0.5).
  _points = {box.min, box.At({1, 0}), box.max, box.At({0, 1})};
}

void Hinge::OnEnable() { World().Add(*this); }
void Hinge::OnDisable() { World().Remove(*this); }

}  // namespace qm
