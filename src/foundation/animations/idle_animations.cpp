/*
 * Animates objects with tweens that mostly run without end. Hops and breaths go on because the
 * completion of one tween starts the next, while turning and bobbing use endless loops; the slide
 * runs once for each Play.
 */
#include "foundation/animations/idle_animations.h"

#include <array>

namespace qm {

void JumpAnimation::OnEnable() {
  SetLocalPosition({0, 0});
  Hop(delay);
}

void JumpAnimation::Hop(float wait) {
  const float ground = Position().y;
  const float half = duration / 2;
  // With a duration of 0.7 a hop rises for 0.35 seconds and falls for 0.35; the next one then
  // waits 0.7, and `delay` counts only before the first.
  Sequence()
      .AppendInterval(wait)
      .Append(TweenY(*this, ground + offset, half).Ease(easeOut))
      .Join(TweenScale(*this, offsetScale, half))
      .Append(TweenY(*this, ground, half).Ease(easeIn))
      .Join(TweenScale(*this, 1, half))
      .OnComplete([this] { Hop(duration); });
}

bool MoveOutAnimation::HasOrigin() const {
  constexpr float kTolerance = 1e-5f;
  return glm::length(_positionOrigin) > kTolerance;
}

void MoveOutAnimation::Play() {
  constexpr std::array kWays{Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)};
  if (!HasOrigin()) _positionOrigin = LocalPosition();
  // The target is fixed before the delay, so moving the object during the wait does not shift it.
  const Vec2 target = Position() + kWays.at(static_cast<size_t>(direction)) * offset;
  After(delay, [this, target] { TweenPosition(*this, target, duration).Ease(ease); });
}

void MoveOutAnimation::Reset() {
  StopTweens();
  if (HasOrigin()) SetLocalPosition(_positionOrigin);
}

void RotateAnimation::OnEnable() {
  // Starting from the kept tilt lets a turn go on where disabling stopped it.
  const glm::vec3 from(_tilt, Rotation());
  _tween = TweenValue(0, 1, _time, [this, from](float loops) { Turn(from + _rotate * loops); })
               .Ease(Ease::Linear)
               .Loops(Tween::kForever, LoopMode::Incremental);
}

void RotateAnimation::Turn(glm::vec3 degrees) {
  SetRotation(degrees.z);
  // A flat spin leaves the scale to whoever else animates it.
  if (Vec2(_rotate) == Vec2(0)) return;
  _tilt = Vec2(degrees);
  // The axes are swapped because a turn about y narrows the width and one about x the height: 60
  // degrees about y halves the width, and 180 mirrors it.
  SetScale(_faceOnScale * glm::cos(glm::radians(Vec2(_tilt.y, _tilt.x))));
}

void ScaleAnimation::OnStart() {
  if (loopOnAwake) StartScale();
}

Tween ScaleAnimation::ScaleTo(Vec2 scale) {
  _tween.Stop();
  _tween = TweenScale(*this, scale, duration).Ease(ease);
  return _tween;
}

void ScaleAnimation::StartScale() {
  // With `isLoop` off this tweens to the first scale but the cycle keeps running, so switching it
  // on takes effect at the next breath.
  ScaleTo(isLoop ? endValue : _startValue).OnComplete([this] { ResetScale(); });
}

void ScaleAnimation::ResetScale() {
  ScaleTo(_startValue).OnComplete([this] { StartScale(); });
}

void TurnAroundAnimation::OnStart() {
  TweenRotation(*this, Rotation() + 360, _time).Ease(Ease::Linear).Loops(Tween::kForever);
}

void WavyAnimation::OnStart() {
  const float originY = Position().y;
  Sequence()
      .Append(TweenY(*this, originY + _offset, _duration))
      .Append(TweenY(*this, originY, _duration))
      .Loops(Tween::kForever);
}

}  // namespace qm
