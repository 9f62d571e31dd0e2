/*
 * Turns a drag on the slider into a shot. A press takes one finger and locks the aim, drags set
 * the slider, and the slider's Changed event draws the cue back. On release the slider runs home
 * while the cue strikes. When the cue's animation ends, the game gets the shot, or the aim gets
 * its input back.
 */
#include "games/pool/aim/cue_force.h"

namespace qm::pool {
namespace {

// While there is no shot to play, the slider is dimmed.
constexpr float kIdleAlpha = 0.35f;
constexpr float kDimPerSecond = 4;

}  // namespace

PECueForce::PECueForce(const Ref<Slider>& slider, PEGamePlay& gamePlay)
    : cue(gamePlay.rotate->cue),
      rotate(gamePlay.rotate),
      gamePlay(gamePlay),
      _slider(slider),
      _startPosition(Position()) {
  slider->Changed.Subscribe(*this, [this](float) { OnValueChanged(*_slider); });
}

void PECueForce::OnPointerDown(const PointerEvent& event) {
  if (!_enable || _finger || _striking || !gamePlay->AwaitsShot()) return;
  _finger = event.finger;
  _runBack.Stop();
  // Changes are still ignored at this point, so the reset does not reach the cue.
  _slider->SetValue(0);
  _disableValueChanged = false;
  rotate->enable = false;
}

void PECueForce::OnDrag(const PointerEvent& event) {
  if (event.finger != _finger) return;
  // The share of the slider's height that the finger has moved down since the press: 1.5 units on
  // a slider 6 high give 0.25.
  _slider->SetValue((event.pressWorld.y - event.world.y) / _slider->WorldRect().Height());
}

void PECueForce::OnValueChanged(const Slider& slider) {
  if (_disableValueChanged) return;
  _value = slider.Normalized();
  cue->SetValue(_value);
}

void PECueForce::OnPointerUp(const PointerEvent& event) {
  if (event.finger != _finger) return;
  _finger.reset();
  // Comes before the strike, as it also stops listening to the slider, which would otherwise pull
  // the cue along on its way back.
  ResetAction();
  // Losing the focus in the middle of a pull is not the player's shot.
  const float power = event.cancelled ? 0 : _value;
  _value = 0;
  _striking = true;
  cue->Animate(power, Guard([this, power] { OnStruck(power); }));
}

void PECueForce::OnStruck(float power) {
  _striking = false;
  if (power > PECue::kLeastPower) {
    gamePlay->CueForce(power * force);
  } else {
    rotate->enable = gamePlay->AwaitsShot();
  }
}

void PECueForce::ResetAction() {
  _disableValueChanged = true;
  // The time grows with the pull: from 1 at a speed of 4 it takes 0.25 seconds.
  _runBack = TweenValue(_slider->Value(), 0, _slider->Value() / speed,
                        [this](float value) { _slider->SetValue(value); });
}

void PECueForce::SetEnable(bool enable) {
  _enable = _slider->interactable = enable;
  if (!enable) Hide(true);
}

void PECueForce::Action(float x, float alpha, float /*duration*/, bool animate) {
  if (animate) return;
  SetPosition({x, Position().y});
  SetGroupAlpha(alpha);
}

void PECueForce::Update() {
  // Between 0.35 and 1 at 4 a second, a full change takes about 0.16 seconds.
  const float change = (gamePlay->AwaitsShot() ? kDimPerSecond : -kDimPerSecond) * Time::Delta();
  _slider->SetGroupAlpha(std::clamp(_slider->GroupAlpha() + change, kIdleAlpha, 1.0f));
}

}  // namespace qm::pool
