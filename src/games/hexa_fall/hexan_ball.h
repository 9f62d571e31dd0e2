#pragma once

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace qm::hexa_fall {

// The hexagon that the player brings down. It reports its landing on the floor, and its face shows how the
// descent is going.
class HexanBall : public Component, public ContactHandler {
 public:
  HexanBall();

  void OnCollisionEnter(const Contact& contact) override;
  // The body stops dead when a level is lost; this lets the picture sink out of sight instead.
  void ShowLost();

 protected:
  void LateUpdate() override;

 private:
  enum class Mood { Calm, Scared, Happy };

  Mood CurrentMood() const;

  Ref<Body> _body;
  Ref<Object> _look;
  Ref<Image> _face;
  Mood _mood = Mood::Calm;
  double _scaredUntil = 0;
  bool _lost = false;
  bool _checkingFinish = false;
};

}  // namespace qm::hexa_fall
