#pragma once

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "games/air_hockey/rules/puck_rules.h"

namespace qm::AirHockey {

class GamePlayScreenController;
class PlayerAI;

// The puck, a child of the table. It holds play still for a moment when it appears, then keeps its speed in
// range, steers clear of stalls, and tells the bot when it may go for it.
class Ball : public Component, public ContactHandler {
 public:
  static constexpr float kServeSeconds = 0.65f;

  explicit Ball(GamePlayScreenController& table);

  // In table units a second, whatever the table's scale.
  Vec2 Velocity() const { return ballRigidBody->Velocity() / WorldScale().x; }
  void SetVelocity(Vec2 velocity) { ballRigidBody->SetVelocity(velocity * WorldScale().x); }

  // Lets the bot go for the puck again.
  void MoveAi();
  // The same, in place of a MoveAi that is still to come.
  void DestroyFunc();

  void OnCollisionEnter(const Contact& contact) override;

  Ref<Body> ballRigidBody;
  Ref<Particles> ballParticle;

 protected:
  void OnStart() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override { DestroyFunc(); }

 private:
  Routine Serve();
  void OnMalletHit(const Contact& contact);

  Ref<GamePlayScreenController> _gpsci;
  Ref<PlayerAI> _aiPlayer;
  Ref<Object> _look;
  CornerWatch _cornerWatch;
  AirCushion _cushion;
  float _xMin = 0;
  float _xMax = 0;
  Task _botRest;
};

}  // namespace qm::AirHockey
