// The tweens that a SceneItem can start.

#include "engine/render/image.h"
#include "engine/time/scheduler.h"

namespace qm {
namespace {

using Apply = std::function<void(float)>;

// `begin` is only stored here; PlayTo calls it once the delay is over. Without one the tween is a
// sequence. Negative seconds count as 0.
Tween Begin(SceneItem& owner, const Ref<SceneItem>& target, float seconds, std::function<Apply()> begin) {
  const auto tween = std::make_shared<detail::TweenState>();
  tween->owner = owner;
  tween->target = target;
  tween->duration = std::max(seconds, 0.0f);
  tween->begin = std::move(begin);
  return Scheduler::Current().Add(tween);
}

// From the value that `get` reads when the tween starts.
template <class Target, class Value, class Get, class Set>
Tween Towards(SceneItem& owner, const Ref<Target>& target, Value to, float seconds, Get get, Set set) {
  // The outer function runs once and fixes `from`; the inner one runs for each pose and blends
  // from that same value. PlayTo and Pose check the target before calling them, so neither needs
  // its own test for an empty reference.
  return Begin(owner, target, seconds, [=]() -> Apply {
    return [=, from = std::invoke(get, *target)](float t) { std::invoke(set, *target, Lerp(from, to, t)); };
  });
}

Tween AlongAxis(SceneItem& owner, const Ref<SceneItem>& target, int axis, float to, float seconds) {
  const auto get = [axis](const SceneItem& item) { return item.Position()[axis]; };
  const auto set = [axis](SceneItem& item, float value) {
    // The position is read afresh on each call and only one axis replaced, so an x and a y tween
    // can run on the same item together.
    Vec2 position = item.Position();
    position[axis] = value;
    item.SetPosition(position);
  };
  return Towards(owner, target, to, seconds, get, set);
}

}  // namespace

Tween SceneItem::TweenPosition(const Ref<SceneItem>& target, Vec2 to, float seconds) {
  return Towards(*this, target, to, seconds, &SceneItem::Position, &SceneItem::SetPosition);
}

Tween SceneItem::TweenX(const Ref<SceneItem>& target, float to, float seconds) {
  return AlongAxis(*this, target, 0, to, seconds);
}

Tween SceneItem::TweenY(const Ref<SceneItem>& target, float to, float seconds) {
  return AlongAxis(*this, target, 1, to, seconds);
}

Tween SceneItem::TweenWorldPosition(const Ref<SceneItem>& target, Vec2 to, float seconds) {
  return Towards(*this, target, to, seconds, &SceneItem::WorldPosition, &SceneItem::SetWorldPosition);
}

Tween SceneItem::TweenScale(const Ref<SceneItem>& target, Vec2 to, float seconds) {
  return Towards(*this, target, to, seconds, &SceneItem::Scale,
                 [](SceneItem& item, Vec2 s) { item.SetScale(s); });
}

Tween SceneItem::TweenScale(const Ref<SceneItem>& target, float to, float seconds) {
  return TweenScale(target, Vec2(to), seconds);
}

Tween SceneItem::TweenSize(const Ref<SceneItem>& target, Vec2 to, float seconds) {
  return Towards(*this, target, to, seconds, &SceneItem::Size, &SceneItem::SetSize);
}

Tween SceneItem::TweenRotation(const Ref<SceneItem>& target, float toDegrees, float seconds) {
  return Towards(*this, target, toDegrees, seconds, &SceneItem::Rotation, &SceneItem::SetRotation);
}

Tween SceneItem::TweenFade(const Ref<SceneItem>& target, float toAlpha, float seconds) {
  // A graphic fades by its own alpha; any other item fades through its group alpha.
  if (const auto graphic = target.As<Graphic>()) {
    return Towards(*this, graphic, toAlpha, seconds, &Graphic::Alpha, &Graphic::SetAlpha);
  }
  return Towards(*this, target, toAlpha, seconds, &SceneItem::GroupAlpha, &SceneItem::SetGroupAlpha);
}

Tween SceneItem::TweenColor(const Ref<SceneItem>& target, Color to, float seconds) {
  Ref<Graphic> graphic = target.As<Graphic>();
  // When the target is not itself a graphic, one is looked up on it. If there is none, the tween
  // has an empty target, so Live() is false and no colour is set.
  if (!graphic && target) graphic = target->Get<Graphic>();
  return Towards(*this, graphic, to, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

// The item starts and ends at its rest position: both sines are 0 at the start, and the factor (1
// - t) shrinks the swing to 0 at the end. The rest position is read when the tween starts, after
// any delay.
Tween SceneItem::TweenShake(const Ref<SceneItem>& target, float strength, float seconds,
                            float shakesPerSecond) {
  // Two swings whose rates share no small multiple look random, and leave the game's random numbers alone.
  constexpr float kSecondRate = 0.73f;
  const auto begin = [=]() -> Apply {
    return [=, rest = target->Position()](float t) {
      // Each shake is half a sine period. With 0.5 seconds and 20 shakes a second the phase ends
      // at 10 pi, which is ten swings to one side or the other in x and 7.3 in y.
      const float phase = t * seconds * shakesPerSecond * kPi;
      target->SetPosition(rest + Vec2(std::sin(phase), std::sin(phase * kSecondRate)) * strength * (1 - t));
    };
  };
  // Here t stands for elapsed time, so another ease would make the shaking speed up or slow down.
  return Begin(*this, target, seconds, begin).Ease(Ease::Linear);
}

Tween SceneItem::TweenValue(float from, float to, float seconds, std::function<void(float)> apply) {
  // The owner doubles as the target, since a tween without a target is not live. The start value
  // is given, so nothing is read when it begins.
  return Begin(*this, *this, seconds, [from, to, apply = std::move(apply)]() -> Apply {
    return [from, to, apply](float t) { apply(Lerp(from, to, t)); };
  });
}

// Starts with zero length and grows as steps and intervals are added.
Tween SceneItem::Sequence() { return Begin(*this, *this, 0, nullptr); }

}  // namespace qm
