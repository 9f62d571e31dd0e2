/*
 * Keeps a Box2D world in step with the scene's objects. Sync carries changes of pose, shape and
 * mass from the objects to Box2D, and does the pose and shape work only when the scene's pose
 * version differs from the one last seen. Step syncs, runs the solver, writes the new poses back
 * and then delivers the contacts that the Box2D callbacks queued meanwhile. Interpolate afterwards
 * sets where bodies are drawn between the last two steps. Fixtures and joints point back to their
 * Collider or Hinge through user data.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/convex_pieces.h"
#include "engine/scene/scene_tree.h"
#include "engine/time/time.h"

namespace qm {
namespace {

constexpr Vec2 kGravity{0, -9.81f};
// Changes smaller than these are rounding, not a move or a new shape.
constexpr float kPoseTolerance = 1e-4f;
constexpr float kShapeTolerance = 1e-3f;

// T must be the type whose address was stored: a Collider for fixtures, a Hinge for joints.
template <class T, class Box2dObject>
T& OwnerOf(Box2dObject* object) {
  return *reinterpret_cast<T*>(object->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

bool Close(const Affine& a, const Affine& b) {
  return glm::distance(a.x, b.x) + glm::distance(a.y, b.y) + glm::distance(a.origin, b.origin) <
         kShapeTolerance;
}

void Teleport(b2Body& body, Vec2 position, float degrees) {
  // What slept leaning on it would otherwise hang in the air.
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  body.SetTransform(ToBox2d(position), glm::radians(degrees));
  body.SetAwake(true);
}

// Box2D only looks for new contacts of fixtures that have moved or been marked.
void LookForContacts(b2Body& body) {
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

// Box2D asserts on a polygon with corners that nearly coincide, or with no area to speak of.
std::optional<b2PolygonShape> ToPolygon(const std::vector<Vec2>& piece) {
  constexpr float kLeastArea = 1e-5f;
  std::vector<Vec2> corners;
  for (const Vec2 corner : piece) {
    const auto coincides = [corner](Vec2 other) { return glm::distance(corner, other) < b2_linearSlop; };
    if (std::ranges::none_of(corners, coincides)) corners.push_back(corner);
  }
  // Written as a negated >= so that an area that is not a number is refused as well.
  if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices || !(SignedArea(corners) >= kLeastArea))
    return std::nullopt;
  std::array<b2Vec2, b2_maxPolygonVertices> points;
  std::ranges::transform(corners, points.begin(), ToBox2d);
  b2PolygonShape polygon;
  polygon.Set(points.data(), static_cast<int>(corners.size()));
  return polygon;
}

// Calls the hook on the running handlers of the own collider's object, then on those of its Body's
// object. When both are the same object, the handlers hear it once.
void Tell(const Contact& contact, void (ContactHandler::*hook)(const Contact&)) {
  if (!contact.own || !contact.other) return;
  auto listeners = contact.own->GetAll<Component>();
  if (const auto body = contact.own->AttachedBody(); body && &body->Obj() != &contact.own->Obj()) {
    std::ranges::copy(body->GetAll<Component>(), std::back_inserter(listeners));
  }
  for (const auto& listener : listeners) {
    // Checked again before each call, because an earlier handler may have destroyed this one or
    // the other collider.
    auto* handler = listener && listener->IsRunning() ? dynamic_cast<ContactHandler*>(&*listener) : nullptr;
    if (handler && contact.other) (handler->*hook)(contact);
  }
}

}  // namespace

// The b2World is replaced only when no body or collider is registered, since those hold pointers
// into it. The settings and the queued contacts start afresh either way.
void PhysicsWorld::Reset() {
  // A fresh world makes a scene play out the same way whatever came before it.
  if (_bodies.empty() && _colliders.empty()) {
    _world = std::make_unique<b2World>(ToBox2d(kGravity));
    _world->SetContactListener(this);
    _world->SetContactFilter(this);
    _world->SetDestructionListener(this);
    _touching.clear();
  }
  SetGravity(kGravity);
  _iterations = {8, 3};
  _ignored = {};
  _pending.clear();
}

void PhysicsWorld::SetLayersCollide(int first, int second, bool collide) {
  // Both rows are written, so ShouldCollide may look up either layer first: for layers 2 and 5,
  // row 2 gets the bit of 5 and row 5 the bit of 2.
  for (const auto& [from, to] : {std::pair(first, second), std::pair(second, first)}) {
    _ignored.at(from) =
        collide ? _ignored.at(from) & ~Layers::Mask(to) : _ignored.at(from) | Layers::Mask(to);
  }
  for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) LookForContacts(*body);
}

void PhysicsWorld::Add(Body& body) {
  b2BodyDef definition;
  // It takes part once Body::OnEnable switches it on.
  definition.enabled = false;
  body._body = _world->CreateBody(&definition);
  _bodies.push_back(&body);
  // An empty version matches none, so the next Sync goes through all bodies and colliders.
  _syncedVersion.reset();
}

void PhysicsWorld::Remove(Body& body) {
  // Box2D also destroys the fixtures and joints on the body and calls SayGoodbye for each. The
  // colliders become stale, and the next Sync builds them anew on whatever Body is then nearest.
  _world->DestroyBody(body._body);
  std::erase(_bodies, &body);
  _syncedVersion.reset();
}

void PhysicsWorld::Add(Collider& collider) {
  _colliders.push_back(&collider);
  Rebuild(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  // Ending contacts calls EndContact, which reads the collider, so this has to happen while it
  // still exists.
  DropFixtures(collider);
  std::erase(_colliders, &collider);
}

void PhysicsWorld::Rebuild(Collider& collider) {
  collider._stale = true;
  _syncedVersion.reset();
}

void PhysicsWorld::Add(Hinge& hinge) {
  const auto body = hinge.Get<Body>();
  // Without a second, different body there is nothing to pin, and the hinge stays without a joint.
  if (!body || !hinge._connected || body == hinge._connected) return;
  // The joint keeps the relative pose that the Box2D bodies have now, so they must first be where
  // their objects are.
  Sync();
  b2RevoluteJointDef definition;
  definition.Initialize(hinge._connected->_body, body->_body, ToBox2d(hinge.ToWorld(hinge._anchor)));
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&hinge);
  hinge._joint = _world->CreateJoint(&definition);
}

void PhysicsWorld::Remove(Hinge& hinge) {
  if (!hinge._joint) return;
  b2Body& body = *hinge._joint->GetBodyB();
  _world->DestroyJoint(std::exchange(hinge._joint, nullptr));
  // The joint kept the two from colliding. Marking one of them is enough for Box2D to find the
  // pair again.
  LookForContacts(body);
}

// Called when a body's end takes the joint with it; clearing the pointer keeps Remove from
// destroying it twice.
void PhysicsWorld::SayGoodbye(b2Joint* joint) { OwnerOf<Hinge>(joint)._joint = nullptr; }

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
  auto& collider = OwnerOf<Collider>(fixture);
  std::erase(collider._fixtures, fixture);
  collider._stale = true;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return (_ignored[OwnerOf<Collider>(a)._builtLayer] & Layers::Mask(OwnerOf<Collider>(b)._builtLayer)) == 0;
}

// Destroys the fixtures and the static body if there is one. The owner's mass came partly from
// these fixtures, so it is worked out again at the next Sync.
void PhysicsWorld::DropFixtures(Collider& collider) {
  for (b2Fixture* fixture : std::exchange(collider._fixtures, {}))
    fixture->GetBody()->DestroyFixture(fixture);
  if (collider._staticBody) _world->DestroyBody(std::exchange(collider._staticBody, nullptr));
  if (collider._owner) collider._owner->_massStale = true;
}

void PhysicsWorld::BuildFixtures(Collider& collider, b2Body& body) {
  b2FixtureDef definition;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  definition.friction = collider._material.friction;
  definition.restitution = collider._material.bounciness;
  definition.restitutionThreshold = collider._material.bounceThreshold;
  // A trigger adds no mass to its body.
  definition.density = collider._trigger ? 0 : collider._material.density;
  definition.isSensor = collider._trigger;
  const auto add = [&](const b2Shape& shape) {
    // CreateFixture copies the shape, so a local one will do.
    definition.shape = &shape;
    collider._fixtures.push_back(body.CreateFixture(&definition));
  };

  // From the collider's space to that of its body, with the object's scale included; Box2D has no
  // scale of its own.
  const Affine& transform = collider._builtTransform;
  if (collider._radius > 0) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(transform * collider._points.front());
    circle.m_radius = collider._radius * std::max(transform.Scale().x, transform.Scale().y);
    if (circle.m_radius > b2_linearSlop) add(circle);
    return;
  }
  std::vector<Vec2> outline;
  for (const Vec2 point : collider._points) outline.push_back(transform * point);
  for (const auto& piece : ConvexPieces(std::move(outline), b2_maxPolygonVertices)) {
    if (const auto polygon = ToPolygon(piece)) add(*polygon);
  }
}

// Rebuilds the fixtures only if the collider is stale or its owner, layer or place within the body
// has changed. For a body at (3, 0) and a collider at (5, 0), both unrotated, the transform's
// origin is (2, 0); moving both together leaves it so, and nothing is rebuilt.
void PhysicsWorld::SyncShape(Collider& collider) {
  const Ref<Body> owner = collider.AttachedBody();
  const Vec2 position = owner ? owner->WorldPosition() : collider.WorldPosition();
  const float rotation = owner ? owner->WorldRotation() : collider.WorldRotation();
  const Affine transform = Affine::From(position, rotation).Inverse() * collider.WorldTransform();

  if (!collider._stale && owner == collider._owner && collider.Layer() == collider._builtLayer &&
      Close(transform, collider._builtTransform)) {
    // Only a collider without a Body has one. Its shape is unchanged, so moving the static body is
    // enough.
    b2Body* own = collider._staticBody;
    if (own && (FromBox2d(own->GetPosition()) != position || own->GetAngle() != glm::radians(rotation))) {
      Teleport(*own, position, rotation);
    }
    return;
  }

  // Must come before _owner changes, as it marks the mass of the old owner.
  DropFixtures(collider);
  collider._stale = false;
  collider._owner = owner;
  collider._builtTransform = transform;
  collider._builtLayer = collider.Layer();
  if (owner) {
    owner->_massStale = true;
  } else {
    b2BodyDef definition;
    definition.position = ToBox2d(position);
    definition.angle = glm::radians(rotation);
    collider._staticBody = _world->CreateBody(&definition);
  }
  BuildFixtures(collider, owner ? *owner->_body : *collider._staticBody);
}

// Compares with the pose of the last sync, so only a move made from outside the simulation
// teleports the body. Clearing the last step then keeps it from being drawn sliding to the new
// place.
void PhysicsWorld::SyncPose(Body& body) {
  const Vec2 position = body.WorldPosition();
  const float rotation = body.WorldRotation();
  if (glm::distance(position, body._syncedPosition) < kPoseTolerance &&
      std::abs(rotation - body._syncedRotation) < kPoseTolerance) {
    return;
  }
  Teleport(*body._body, position, rotation);
  body._syncedPosition = position;
  body._syncedRotation = rotation;
  body._lastStep = {};
  body.Obj().SetDrawnPose({});
}

void PhysicsWorld::SyncMass(Body& body) {
  if (!std::exchange(body._massStale, false)) return;
  // Goes back to the mass and inertia of the colliders, from which the given mass is scaled.
  body._body->ResetMassData();
  if (!body._settings.mass) return;
  b2MassData data;
  body._body->GetMassData(&data);
  // Inertia grows in proportion to mass: colliders with a mass of 2 and an inertia of 0.5, set to
  // a mass of 6, get 1.5. Without any collider mass it is 0.
  data.I *= data.mass > 0 ? *body._settings.mass / data.mass : 0;
  data.mass = *body._settings.mass;
  body._body->SetMassData(&data);
}

void PhysicsWorld::Sync() {
  const uint64_t version = SceneTree::Current().PoseVersion();
  if (std::exchange(_syncedVersion, version) != version) {
    for (Body* body : _bodies) SyncPose(*body);
    for (Collider* collider : _colliders) SyncShape(*collider);
  }
  // Comes last because SyncShape marks masses, and runs at every call because SetType and
  // DropFixtures mark them without resetting the version.
  for (Body* body : _bodies) SyncMass(*body);
}

// `before` holds the whole pose ahead of the step, not an offset. _lastStep leads from the new
// pose back to it: from x = 1 to x = 3 it is -2.
void PhysicsWorld::WriteBack(Body& body, const Object::DrawnPose& before) {
  // The velocity was only there to reach the target in one step, so the body stops.
  if (std::exchange(body._moveTarget, std::nullopt)) body.SetVelocity(Vec2(0));
  const Vec2 position = FromBox2d(body._body->GetPosition());
  const float rotation = glm::degrees(body._body->GetAngle());
  body._lastStep = {before.offset - position, before.turn - rotation};
  if (position == before.offset && rotation == before.turn) return;
  body.SetWorldPosition(position);
  body.SetWorldRotation(rotation);
  // Read back from the object, since going through its parents may round; the difference must not
  // look like a move to SyncPose.
  body._syncedPosition = body.WorldPosition();
  body._syncedRotation = body.WorldRotation();
}

void PhysicsWorld::Step() {
  if (_bodies.empty()) return;
  Sync();
  std::vector<Object::DrawnPose> before;
  before.reserve(_bodies.size());
  for (Body* body : _bodies) {
    // Taken after Sync, so that a teleport is not drawn as motion.
    before.push_back({FromBox2d(body->_body->GetPosition()), glm::degrees(body->_body->GetAngle())});
    // The speed that covers the way in exactly one step: 0.1 units in a step of 0.02 seconds would
    // need 5 units a second.
    if (body->_moveTarget) body->SetVelocity((*body->_moveTarget - before.back().offset) / Time::kFixedDelta);
  }
  _world->Step(Time::kFixedDelta, _iterations.x, _iterations.y);
  for (size_t i = 0; i < _bodies.size(); ++i) WriteBack(*_bodies[i], before[i]);
  // The poses just written are Box2D's own and need no sync. Handlers run after this, so what they
  // move is noticed.
  _syncedVersion = SceneTree::Current().PoseVersion();
  Deliver();
}

// A fraction of 0 draws the pose before the last step and 1 the pose after it. With an offset of
// -2 at x = 3, a fraction of 0.25 leaves -1.5 and draws at 1.5.
void PhysicsWorld::Interpolate(float fraction) {
  for (Body* body : _bodies) {
    // An object moved since the step must be drawn where it was put, and SyncPose clears its last
    // step.
    if (body->_lastStep.offset != Vec2(0) || body->_lastStep.turn != 0) SyncPose(*body);
    body->Obj().SetDrawnPose(
        {body->_lastStep.offset * (1 - fraction), body->_lastStep.turn * (1 - fraction)});
  }
}

// How many pairs of fixtures of the two colliders touch. The smaller index goes first, so the
// order of the arguments does not matter.
int& PhysicsWorld::TouchingPieces(const Collider& a, const Collider& b) {
  const uint32_t first = a.TrackingHandle().index;
  const uint32_t second = b.TrackingHandle().index;
  return _touching[{std::min(first, second), std::max(first, second)}];
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  auto& a = OwnerOf<Collider>(contact->GetFixtureA());
  auto& b = OwnerOf<Collider>(contact->GetFixtureB());
  // Only the first touching pair begins a contact: a polygon of two pieces landing on a box counts
  // 1, then 2, and is reported once.
  if (++TouchingPieces(a, b) > 1) return;
  PendingContact pending{{a, b}, true, a._trigger || b._trigger};
  // Triggers have no contact points, so their point, normal and speed stay zero.
  if (contact->GetManifold()->pointCount > 0) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const auto velocity = [&](b2Fixture* fixture) {
      return FromBox2d(fixture->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]));
    };
    pending.contact.point = FromBox2d(manifold.points[0]);
    // Box2D's normal points from A to B. A is the own side here, and the normal has to point
    // towards it.
    pending.contact.normal = -FromBox2d(manifold.normal);
    // If B comes from the right at (-3, 0) towards a resting A, the normal is (-1, 0) and the
    // speed 3. Two that are parting get 0.
    pending.contact.speed = std::max(
        glm::dot(velocity(contact->GetFixtureB()) - velocity(contact->GetFixtureA()), pending.contact.normal),
        0.0f);
  }
  _pending.push_back(pending);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
  auto& a = OwnerOf<Collider>(contact->GetFixtureA());
  auto& b = OwnerOf<Collider>(contact->GetFixtureB());
  // The contact ends when the last touching pair does.
  if (--TouchingPieces(a, b) == 0) _pending.push_back({{a, b}, false, a._trigger || b._trigger});
}

void PhysicsWorld::Deliver() {
  // The queue is emptied first, so contacts that end because a handler destroys something wait for
  // the next delivery.
  for (const auto& [contact, begins, trigger] : std::exchange(_pending, {})) {
    const auto hook = trigger
                          ? (begins ? &ContactHandler::OnTriggerEnter : &ContactHandler::OnTriggerExit)
                          : (begins ? &ContactHandler::OnCollisionEnter : &ContactHandler::OnCollisionExit);
    Tell(contact, hook);
    // The other side gets the same contact seen from its end, with the normal turned round.
    Tell({contact.other, contact.own, contact.point, -contact.normal, contact.speed}, hook);
  }
}

}  // namespace qm
