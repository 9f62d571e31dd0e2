/*
 * Runs a number from one value to another over time and passes it to a callback, as a component on
 * the object it animates. AddTweenAction fills in a new component and returns it for further
 * settings; OnStart applies the first value, and Update advances the clock, reports the end and
 * removes the component. MoveAnchorX and MoveAnchorY build on this to slide an object along one
 * axis.
 */
#include "foundation/widgets/q4r_tween.h"

#include "engine/time/time.h"

namespace qm {
namespace {

Q4RTweenAction& MoveAlong(int axis, Object& object, float to, float duration, Action onComplete) {
  // Reads the position afresh and replaces one axis, so an X and a Y move can run side by side.
  // The reference to the object holds because the tween is a component of that same object.
  const auto move = [axis, &object](float value) {
    Vec2 position = object.Position();
    position[axis] = value;
    object.SetPosition(position);
  };
  auto& tween = Q4RTweenAction::AddTweenAction(object, move, {object.Position()[axis], to}, duration);
  tween.onFinish = std::move(onComplete);
  return tween;
}

}  // namespace

Q4RTweenAction& Q4RTweenAction::AddTweenAction(SceneItem& gameObject, std::function<void(float)> action,
                                               Vec2 range, float duration, std::optional<Curve> curve) {
  auto& tween = gameObject.Add<Q4RTweenAction>();
  tween.action = std::move(action);
  tween.range = range;
  tween.duration = duration;
  tween.curve = std::move(curve);
  return tween;
}

Q4RTweenAction& Q4RTweenAction::IgnoreTimeScale(bool ignore) {
  _ignoreTimeScale = ignore;
  return *this;
}

void Q4RTweenAction::OnStart() {
  if (onStart) onStart();
  action(range.x);
}

void Q4RTweenAction::Update() {
  const float delta = _ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  // While time stands still nothing advances, not even a tween of zero duration; that one ends on
  // the first frame that has a positive delta, before any division by it.
  if (delta <= 0) return;
  // With a clamp of 0.05, a hitch of 0.4 seconds counts as 0.05, so the motion slows down instead
  // of jumping.
  currentTime += clampDeltaTime > 0 ? std::min(delta, clampDeltaTime) : delta;
  if (currentTime < duration) {
    const float t = currentTime / duration;
    return action(Lerp(range.x, range.y, curve ? (*curve)(t) : t));
  }
  // The end value is set without the curve, so the tween lands on it exactly even if the curve
  // does not end at 1.
  action(range.y);
  if (onFinish) onFinish();
  Remove();
}

void Q4RTweenAction::OnDestroy() {
  if (onDestroy) onDestroy();
}

Q4RTweenAction& Q4RTween::MoveAnchorX(SceneItem& objectRect, float to, float duration, Action onComplete) {
  return MoveAlong(0, objectRect.Obj(), to, duration, std::move(onComplete));
}

Q4RTweenAction& Q4RTween::MoveAnchorY(SceneItem& objectRect, float to, float duration, Action onComplete) {
  return MoveAlong(1, objectRect.Obj(), to, duration, std::move(onComplete));
}

}  // namespace qm
