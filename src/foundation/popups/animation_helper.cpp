/*
 * Plays the opening and closing of popups as tweens on the panel and its dimmer, plus two looping
 * effects run as coroutines. Each popup animation starts with Begin or BeginShow, which set the
 * shared IsAnimating flag and stop the panel's earlier tweens. Grow, Shrink or Fade then builds
 * the motion, and the completion of its last tween clears the flag, hides what was closed and runs
 * the caller's callback. The popup tweens are unscaled, whereas the two coroutines wait on frames
 * or Seconds.
 */
#include "foundation/popups/animation_helper.h"

#include "engine/time/time.h"
#include "foundation/core/game_statics.h"

namespace qm {
namespace {

// Seconds at speed 1.
constexpr float kStartDelay = 0.05f;
// Counted from the start of the fade-in, not from the start of the animation.
constexpr float kGrowDelay = 0.25f;
constexpr float kGrowSeconds = 1;
constexpr float kFadeSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kVanishSeconds = 0.125f;
constexpr float kDimSeconds = 0.125f;

constexpr float kHalfScale = 0.75f;
constexpr float kDimAlpha = 0.8f;

void Begin(Object& panel) {
  Q4RGameStatics::IsAnimating = true;
  panel.StopTweens();
}

// Alpha 0 keeps the newly active panel unseen through the start delay, until the fade brings it
// up.
void BeginShow(Object& panel) {
  Begin(panel);
  panel.SetActive(true);
  panel.SetGroupAlpha(0);
}

Tween Fade(Object& owner, const Ref<SceneItem>& target, float alpha, float seconds, float delay = 0) {
  return owner.TweenFade(target, alpha, seconds).Delay(delay).Unscaled();
}

// Fades the panel in after `delay` and grows it a little later; the growth ends last.
Tween Grow(Object& panel, float from, float to, float delay, float speed) {
  // Set at once, since the growth itself starts late. With a delay of 0.05 and speed 1 the fade
  // ends at 0.35 seconds and the growth at 0.05 + 0.25 + 1 = 1.3, so callers attach their
  // completion to the growth.
  panel.SetScale(from);
  Fade(panel, panel, 1, kFadeSeconds / speed, delay / speed);
  return panel.TweenScale(panel, to, kGrowSeconds / speed)
      .Ease(Ease::OutBack)
      .Delay((delay + kGrowDelay) / speed)
      .Unscaled();
}

Tween Shrink(Object& panel, float to, float speed) {
  panel.TweenScale(panel, to, kShrinkSeconds / speed).Ease(Ease::InBack).Unscaled();
  // The fade starts late enough to end together with the shrink: at speed 2 it waits 0.0875
  // seconds, lasts 0.0625 and ends at 0.15. It is the tween returned, so completion hangs on it.
  return Fade(panel, panel, 0, kVanishSeconds / speed, (kShrinkSeconds - kVanishSeconds) / speed);
}

// The callback still runs with IsAnimating set; the flag is cleared after it.
Action CallThenRelease(Action callback) {
  return [callback = std::move(callback)] {
    if (callback) callback();
    Q4RGameStatics::IsAnimating = false;
  };
}

// Clears the flag and hides everything before the callback, so a callback that opens another popup
// keeps the flag and the visibility that popup sets. `background` may be empty, as it is for the
// plain fade.
Action HideThenCall(const Ref<Image>& background, const Ref<Object>& panel, Action callback) {
  return [background, panel, callback = std::move(callback)] {
    Q4RGameStatics::IsAnimating = false;
    panel->SetActive(false);
    if (background) background->SetActive(false);
    if (callback) callback();
  };
}

}  // namespace

void AnimationHelper::AnimatePopupShowScaleHalf(const Ref<Image>& background, const Ref<Object>& panel,
                                                float speed, Action completeCallback, bool isFitMultiscreen) {
  const float full = isFitMultiscreen ? multiply : 1;
  BeginShow(*panel);
  background->SetActive(true);
  Grow(*panel, kHalfScale * full, full, kStartDelay, speed)
      .OnComplete(CallThenRelease(std::move(completeCallback)));
}

void AnimationHelper::AnimatePopupCloseScaleHalf(const Ref<Image>& background, const Ref<Object>& panel,
                                                 float speed, Action completeCallback,
                                                 bool isFitMultiscreen) {
  Begin(*panel);
  Shrink(*panel, kHalfScale * (isFitMultiscreen ? multiply : 1), speed)
      .OnComplete(HideThenCall(background, panel, std::move(completeCallback)));
}

void AnimationHelper::AnimatePopupShowScaleFull(const Ref<Image>& background, const Ref<Object>& panel,
                                                float speed, Action completeCallback) {
  BeginShow(*panel);
  background->StopTweens();
  background->SetActive(true);
  // Starts from transparent black, so the dimmer fades in from nothing whatever colour an earlier
  // animation left.
  background->SetColor(Color::Black(0));
  Fade(*panel, background, kDimAlpha, kDimSeconds / speed);
  // The delay equals the dimmer's fade time, so the panel begins to appear just as the dimmer
  // reaches its full alpha.
  Grow(*panel, 0, multiply, kDimSeconds, speed).OnComplete([completeCallback] {
    Q4RGameStatics::IsAnimating = false;
    if (completeCallback) completeCallback();
  });
}

void AnimationHelper::AnimatePopupCloseScaleFull(const Ref<Image>& background, const Ref<Object>& panel,
                                                 float speed, Action completeCallback) {
  Begin(*panel);
  // Closes in two stages, the panel first and then the dimmer, with IsAnimating set through both.
  // At speed 2 that takes 0.15 + 0.0625 seconds. The captures are copies because the second stage
  // starts long after this call has returned.
  Shrink(*panel, 0, speed).OnComplete([=] {
    panel->SetActive(false);
    Fade(*panel, background, 0, kDimSeconds / speed)
        .OnComplete(HideThenCall(background, panel, completeCallback));
  });
}

void AnimationHelper::AnimatePopupShowFade(const Ref<Object>& panel, float speed, Action completeCallback) {
  BeginShow(*panel);
  Fade(*panel, panel, 1, kFadeSeconds / speed, kStartDelay / speed)
      .OnComplete(CallThenRelease(std::move(completeCallback)));
}

void AnimationHelper::AnimatePopupCloseFade(const Ref<Object>& panel, float speed, Action completeCallback) {
  Begin(*panel);
  Fade(*panel, panel, 0, kFadeSeconds / speed)
      .OnComplete(HideThenCall({}, panel, std::move(completeCallback)));
}

Routine AnimationHelper::BlinkUI(Ref<Image> image, float distance, float duration, Action callback) {
  bool visible = true;
  // The image is tested again after each wait, since it may be destroyed meanwhile. That ends the
  // loop early, but the callback still runs.
  for (float elapsed = 0, sinceSwitch = 0; elapsed < duration && image;) {
    if (sinceSwitch >= distance) {
      // Restarts from zero and drops any overshoot, so a switch comes on the first frame at or
      // after `distance`.
      sinceSwitch = 0;
      visible = !visible;
      image->SetColor(Color::White(visible ? 1 : 0));
    }
    co_await NextFrame();
    elapsed += Time::Delta();
    sinceSwitch += Time::Delta();
  }
  // The blink may end while the image is hidden. White at full alpha also replaces any tint it
  // had.
  if (image) image->SetColor(Color::White());
  if (callback) callback();
}

Routine AnimationHelper::ScaleInstantLoopPingPong(Ref<Object> go, float from, float to,
                                                  float durationEachLoop) {
  // The object must exist when the routine starts; later the loop ends by itself once it is gone.
  go->StopTweens();
  while (go) {
    go->SetScale(from);
    // Swapping makes the next pass set the other scale. Each is held for half of
    // `durationEachLoop`, so one full loop shows both.
    std::swap(from, to);
    co_await Seconds(durationEachLoop / 2);
  }
}

}  // namespace qm
