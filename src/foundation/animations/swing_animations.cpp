/*
 * Swings an object leg by leg. StartLeg has the subclass load the settings for `direction`,
 * DoRotation plays them, and on completion ChangeRotation flips the direction and starts again,
 * until the object is disabled.
 */
#include "foundation/animations/swing_animations.h"

#include <fmt/format.h>

#include "platform/log.h"

namespace qm {

void SwingAnimation::OnEnable() {
  _rotationOrigin = WorldRotation();
  StartLeg();
}

void SwingAnimation::OnDisable() {
  // The tweens stop first, so that no running leg turns the object away from the restored
  // rotation.
  StopTweens();
  SetWorldRotation(_rotationOrigin);
}

void SwingAnimation::StartLeg() {
  FetchSetting();
  DoRotation();
}

Tween SwingAnimation::TurnTo(float worldDegrees, float seconds) {
  const float from = WorldRotation();
  const auto turn = [this](float degrees) { SetWorldRotation(degrees); };
  // The end may pass 360 to keep to the shorter way: from 350 to 10 the tween runs to 370.
  return TweenValue(from, from + DeltaAngle(from, worldDegrees), seconds, turn).Ease(ease);
}

void SwingAnimation::DoRotation() {
  if (ActiveSelf()) TurnTo(angle, duration).OnComplete([this] { ChangeRotation(); });
}

void SwingAnimation::ChangeRotation() {
  if (!ActiveSelf()) return;
  direction = -direction;
  StartLeg();
}

void HammerAnimation::FetchSetting() {
  const bool forward = direction > 0;
  duration = forward ? durationForward : durationBackward;
  ease = forward ? easeForward : easeBackward;
  angle = forward ? angleForward : angleBackward;
}

void SpannerAnimation::FetchSetting() {
  const bool turning = direction > 0;
  duration = turning ? durationDo : durationUndo;
  ease = turning ? easeDo : easeUndo;
  // Angles here are relative to the present rotation: with 45 and 0 the first leg adds 45 and the
  // return takes 45 off.
  angle = WorldRotation() + (turning ? angleDo : angleUndo - angleDo);
}

void SpannerAnimation::ChangeRotation() {
  constexpr float kSnapDegrees = 90;
  constexpr float kSnapSeconds = 0.1f;
  // The count rises only on return legs. From 1, the first return snaps, the second does not and
  // the third does.
  const bool snaps = ActiveSelf() && direction == -1 && countSpanner++ % 2 != 0;
  if (!snaps) return SwingAnimation::ChangeRotation();
  direction = 1;
  TurnTo(WorldRotation() + kSnapDegrees, kSnapSeconds).OnComplete([this] { StartLeg(); });
}

void SpannerAnimation::OnEnable() {
  Log::Info(fmt::format("Spanner rotation: {}", WorldRotation()));
  SwingAnimation::OnEnable();
}

void SpannerAnimation::OnDisable() {
  countSpanner = 1;
  SwingAnimation::OnDisable();
}

}  // namespace qm
