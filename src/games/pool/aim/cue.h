#pragma once

#include "engine/engine.h"

namespace qm::pool {

// The cue: a picture below the ball in the aim's space, drawn back as the power grows.
class PECue : public Component {
 public:
  // A pull of no more than this is no shot.
  static constexpr float kLeastPower = 0.05f;

  // Its object has its picture, its size and its rest position already.
  explicit PECue(float ballRadius);

  bool enable() const { return _enable; }
  // Shows it at rest, or hides it.
  void SetEnable(bool enable);

  // How far it is drawn back, 0 to 1.
  float value() const { return _value; }
  void SetValue(float newValue);

  // Strikes from a pull of `value`, or goes back to rest from a very small one; then calls `action`.
  void Animate(float value, Action action);
  static float CalculateDuration(Vec2 start, Vec2 end, float speed) {
    return glm::distance(start, end) / speed;
  }

  // At full power.
  float moveDistance = 0;
  // Of the strike, in power a second.
  float speed = 1;

 private:
  Vec2 _startPosition;
  // Half the picture's.
  Vec2 _size;
  Vec2 _endPosition;
  bool _enable = true;
  float _value = 0.5f;
};

}  // namespace qm::pool
