/*
 * Handles a button's press, release and breathing, with one scale tween that is stopped before
 * each new one, so two animations never pull at the scale together. A press sets _isMoveEnter and
 * leaving clears it; a release clicks if the flag is still set and nothing else forbids it. The
 * flag outlasts the click until the pointer leaves, which is how OnEnable can tell that the button
 * was hidden in between. ButtonDelayShow works on a button from outside, through its canClick.
 */
#include "foundation/widgets/button_custom.h"

#include "foundation/config/game_constant.h"
#include "foundation/core/game_statics.h"
#include "foundation/feedback/sounds.h"
#include "foundation/feedback/vibration_manager.h"

namespace qm {
namespace {

constexpr float kBreathScale = 1.05f;
constexpr float kBreathSeconds = 0.5f;
constexpr float kBreathDelay = 1;
constexpr float kPressScale = 1.1f;
constexpr float kPressSeconds = 0.01f;
constexpr float kLeaveSeconds = 0.1f;

constexpr float kRevealSeconds = 1;
constexpr float kRevealedTextAlpha = 0.8f;

}  // namespace

void ButtonCustom::OnEnable() {
  // A click that hid the button left it no time to shrink back.
  if (std::exchange(_isMoveEnter, false)) Rest();
  SetAnim(kBreathDelay);
}

// The factor applies to the default scale, not the current one, so quick repeated presses do not
// add up. Before OnCreate has stored a default, the current scale stands in. The tween ignores the
// time scale and so also runs in a paused game.
Tween ButtonCustom::ScaleTo(float factor, float seconds) {
  _tween.Stop();
  _tween = TweenScale(*this, _scaleDefault.value_or(Scale()) * factor, seconds).Unscaled();
  return _tween;
}

void ButtonCustom::Rest() {
  _tween.Stop();
  if (_scaleDefault) SetScale(*_scaleDefault);
}

void ButtonCustom::SetAnim(float timedelay) {
  if (!_isAnim) return;
  // The swing starts from wherever the scale is, so it is put back first; otherwise a pressed
  // button would swing between 1.1 and 1.05.
  Rest();
  ScaleTo(kBreathScale, kBreathSeconds)
      .Ease(Ease::OutQuint)
      .Loops(Tween::kForever, LoopMode::Yoyo)
      .Delay(timedelay);
}

void ButtonCustom::SetAnimOn(bool on) {
  // Setting the same value again must not restart a breath in progress. When switched off, the
  // button rests at its default scale, as SetAnim then returns at once.
  if (std::exchange(_isAnim, on) == on) return;
  Rest();
  SetAnim(kBreathDelay);
}

void ButtonCustom::SetCanClickUIEffect(bool available) {
  _canClickUIEffect = available;
  for (const Ref<Image>& image : GetAllInChildren<Image>()) image->grey = !available;
  if (!available) Rest();
}

bool ButtonCustom::HitTest(Vec2 point, const Rect& rect) const {
  // Each axis is widened by itself around the same centre: with a minimum of 100, a button of 60
  // by 140 is hit within 100 by 140.
  return Rect::Around(rect.Center(), glm::max(rect.Size(), Vec2(_minHitSize))).Contains(point);
}

void ButtonCustom::OnPointerDown(const PointerEvent&) {
  if (!canClick) return;
  _isMoveEnter = true;
  ScaleTo(kPressScale, kPressSeconds).Ease(Ease::OutQuint);
}

void ButtonCustom::OnPointerUp(const PointerEvent& event) {
  if (!canClick) return;
  // A breathing button is left to OnPointerExit, which eases it back and then resumes the
  // breathing.
  if (!_isAnim) Rest();
  if (!_isMoveEnter || event.cancelled || (Q4RGameStatics::IsAnimating && !clicksWhileAnimating)) return;
  // A popup has come up over it while it was held.
  if (event.over && event.over->GetInParents<ButtonCustom>() != Ref<ButtonCustom>(this)) return;
  onClick();
  VibrationManager::OnVibrateValue(HapticType::Selection);
  Sounds::PlaySound(Sounds::Sfx_Tap);
}

void ButtonCustom::OnPointerExit(const PointerEvent&) {
  // Not subject to canClick, so a button that turned deaf while held still shrinks back.
  _isMoveEnter = false;
  ScaleTo(1, kLeaveSeconds).OnComplete([this] {
    if (_canClickUIEffect) SetAnim(0.0f);
  });
}

void ButtonDelayShow::OnEnable() {
  Show(false, 0, 0);
  // The text goes from 0 to 0.8 while the image goes from 0.2 to 1. The first step also sets
  // canClick, so the button takes clicks while its title is still fading in.
  const auto reveal = [this](float alpha) { Show(true, alpha, alpha + 1 - kRevealedTextAlpha); };
  _tweener = TweenValue(0, kRevealedTextAlpha, kRevealSeconds, reveal)
                 .Delay(GameConstant::TIME_DELAY_BTN_SHOW)
                 .Unscaled();
}

void ButtonDelayShow::OnDisable() {
  _tweener.Stop();
  Show(false, 0, 0);
}

void ButtonDelayShow::Show(bool canClick, float textAlpha, float imageAlpha) {
  if (_btn) _btn->canClick = canClick;
  if (_txtTitle) _txtTitle->SetAlpha(textAlpha);
  if (_imgTitle) _imgTitle->SetColor(Color::White(imageAlpha));
}

}  // namespace qm
