#pragma once

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "games/pool/table/ball_face.h"
#include "games/pool/table/table_sounds.h"

namespace qm::pool {

// Any ball: object ball, cue ball or spare. It gives its object a body, a collider and a face, and is slowed
// by the cloth until it sleeps.
class PEBall : public Component, public ContactHandler {
 public:
  PEBall(int number, const Ref<TableSounds>& audioSource);

  // As painted on it; 0 for a cue ball.
  int number() const;
  Body& Rigidbody() const { return *_rigidbody; }
  CircleCollider& Shape() const { return *_collider; }
  BallFace& Face() const { return *_face; }

  // The cue hits it.
  void Strike(Vec2 velocity);
  // It has dropped into a pocket.
  void Remove();
  void DestroyBody(float /*fade*/, float /*delay*/) { Destroy(); }

  void OnCollisionEnter(const Contact& contact) override;

  PhysicsMaterial inactiveMaterial;

 protected:
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  Ref<Body> _rigidbody;
  Ref<CircleCollider> _collider;
  Ref<TableSounds> _audioSource;
  Ref<BallFace> _face;
  std::optional<Vec2> _drawnAt;
};

// Marks a cushion.
class PEBoarder : public Component {};

}  // namespace qm::pool
