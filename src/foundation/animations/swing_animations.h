#pragma once

#include "engine/scene/object.h"

namespace qm {

// Turns its object back and forth while it is enabled, and puts it back when it is disabled. Angles are
// world rotations in degrees, reached by the shorter way.
class SwingAnimation : public Component {
 public:
  // Takes duration, ease and angle for the leg that `direction` names.
  virtual void FetchSetting() = 0;
  // Plays that leg, then calls ChangeRotation.
  void DoRotation();
  // Goes on with the opposite leg.
  virtual void ChangeRotation();

  // The current leg.
  float duration = 1;
  Ease ease = Ease::Linear;
  float angle = 0;
  // 1 for the forward leg and -1 for the return; it is kept while disabled.
  int direction = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void StartLeg();
  Tween TurnTo(float worldDegrees, float seconds);

 private:
  float _rotationOrigin = 0;
};

// Swings between two fixed angles.
class HammerAnimation : public SwingAnimation {
 public:
  void FetchSetting() override;

  float durationForward = 1;
  float durationBackward = 1;
  Ease easeForward = Ease::Linear;
  Ease easeBackward = Ease::Linear;
  float angleForward = 90;
  float angleBackward = 0;
};

// Turns forward and back, and after every second return snaps a quarter turn on.
class SpannerAnimation : public SwingAnimation {
 public:
  void FetchSetting() override;
  void ChangeRotation() override;

  float durationDo = 1;
  float durationUndo = 1;
  Ease easeDo = Ease::Linear;
  Ease easeUndo = Ease::Linear;
  float angleDo = 45;
  float angleUndo = 0;
  int countSpanner = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qm
