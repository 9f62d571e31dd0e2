#pragma once

#include "engine/scene/object.h"

// Small components that move their own object for decoration. A builder sets their fields; all but
// MoveOutAnimation then start by themselves. Times are seconds of game time.
namespace qm {

// Hops at its parent's origin while enabled, resting as long as a hop takes.
class JumpAnimation : public Component {
 public:
  float delay = 0;
  float offset = 20;
  float duration = 0.7f;
  float offsetScale = 1.2f;
  Ease easeOut = Ease::OutQuart;
  Ease easeIn = Ease::InOutBack;

 protected:
  void OnEnable() override;
  void OnDisable() override { StopTweens(); }

 private:
  void Hop(float wait);
};

enum class DirectionMoveOut { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

// Slides away when told to.
class MoveOutAnimation : public Component {
 public:
  void Play();
  // Puts it back where it first was, unless that was its parent's origin. A Play still waiting goes ahead.
  void Reset();

  DirectionMoveOut direction = DirectionMoveOut::TOP;
  Ease ease = Ease::InBack;
  float duration = 0.5f;
  float offset = 100;
  float delay = 0;

 private:
  bool HasOrigin() const;

  Vec2 _positionOrigin{0};
};

// Turns by `degrees` about x, y and z every `time` seconds while enabled. The camera looks straight on, so a
// turn about x or y shows as the object flattening and flipping, like a tossed coin.
class RotateAnimation : public Component {
 public:
  RotateAnimation(glm::vec3 degrees, float time) : _rotate(degrees), _time(time) {}
  RotateAnimation(float degreesAboutZ, float time) : RotateAnimation({0, 0, degreesAboutZ}, time) {}

 protected:
  void OnCreate() override { _faceOnScale = Scale(); }
  void OnEnable() override;
  void OnDisable() override { _tween.Stop(); }

 private:
  void Turn(glm::vec3 degrees);

  glm::vec3 _rotate;
  float _time;
  // How far it has turned about x and y.
  Vec2 _tilt{0};
  Vec2 _faceOnScale{1};
  Tween _tween;
};

// Breathes between its first scale and `endValue`, and rests at the first while `isLoop` is off.
class ScaleAnimation : public Component {
 public:
  bool IsLoop() const { return isLoop; }
  void SetIsLoop(bool loop) { isLoop = loop; }
  void SetEndValue(Vec2 value) { endValue = value; }
  void SetDuration(float seconds) { duration = seconds; }
  // The two halves of a breath; each leads to the other.
  void StartScale();
  void ResetScale();

  Ease ease = Ease::Linear;
  float duration = 1;
  Vec2 endValue{1.1f};
  bool isLoop = true;
  bool loopOnAwake = true;

 protected:
  void OnCreate() override { _startValue = Scale(); }
  void OnStart() override;

 private:
  Tween ScaleTo(Vec2 scale);

  Vec2 _startValue{1};
  Tween _tween;
};

// One full turn every `time` seconds, for ever.
class TurnAroundAnimation : public Component {
 public:
  explicit TurnAroundAnimation(float time) : _time(time) {}

 protected:
  void OnStart() override;

 private:
  float _time;
};

// Bobs up by `offset` and back, each way in `duration`.
class WavyAnimation : public Component {
 public:
  explicit WavyAnimation(float offset = 5, float duration = 0.5f) : _offset(offset), _duration(duration) {}

 protected:
  void OnStart() override;

 private:
  float _offset;
  float _duration;
};

}  // namespace qm
