#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace qm {

// A minimal tween as a component: it drives one number from `range.x` to `range.y`, then removes itself.
class Q4RTweenAction : public Component {
 public:
  static Q4RTweenAction& AddTweenAction(SceneItem& gameObject, std::function<void(float)> action, Vec2 range,
                                        float duration, std::optional<Curve> curve = {});

  Q4RTweenAction& IgnoreTimeScale(bool ignore);

  float duration = 0;
  Vec2 range{0};
  // Linear without one.
  std::optional<Curve> curve;
  float currentTime = 0;
  // The longest frame that counts in full; no limit unless positive.
  float clampDeltaTime = -1;
  std::function<void(float)> action;
  Action onStart, onFinish, onDestroy;

 protected:
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool _ignoreTimeScale = false;
};

// Moves one coordinate of an object's position linearly, in game time.
class Q4RTween {
 public:
  static Q4RTweenAction& MoveAnchorX(SceneItem& objectRect, float to, float duration, Action onComplete = {});
  static Q4RTweenAction& MoveAnchorY(SceneItem& objectRect, float to, float duration, Action onComplete = {});
};

}  // namespace qm
