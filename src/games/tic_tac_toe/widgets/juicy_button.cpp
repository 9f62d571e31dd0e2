#include "games/tic_tac_toe/widgets/juicy_button.h"

#include "foundation/foundation.h"

namespace qm::Noughtix {

void JuicyButton::OnDisable() {
  SetScale(_originalScale);
  StopAllAnimations();
}

void JuicyButton::Start(Animation animation) {
  _animation = animation;
  _startPercent = Scale().x / _originalScale.x;
  _startTime = GetTime();
}

void JuicyButton::OnPointerDown(const PointerEvent& /*event*/) {
  if (!Interactable) return;
  _pressed = true;
  Start(Animation::Shrink);
}

void JuicyButton::OnDrag(const PointerEvent& event) {
  if (!_pressed) return;
  // Measured against the button at rest, not as it has shrunk.
  const Vec2 point = ToLocal(event.world) * Scale() / _originalScale;
  if (LocalRect().Grown(cancelDistance).Contains(point)) return;
  _pressed = false;
  Start(Animation::Grow);
}

void JuicyButton::OnPointerUp(const PointerEvent& event) {
  if (!_pressed) return;
  Start(Animation::Grow);
  if (event.cancelled) return;
  Sounds::PlaySound(Sounds::Sfx_Tap);
  if (Interactable) clicked();
}

void JuicyButton::Update() {
  if (_animation != Animation::None) {
    const bool shrinks = _animation == Animation::Shrink;
    const float progress = Clamp01(static_cast<float>(GetTime() - _startTime) * speed * (shrinks ? 1 : 0.5f));
    // Growing rides a sine from the present size over its crest and down to the size at rest.
    const float factor = shrinks        ? Lerp(_startPercent, minPercent, progress)
                         : progress < 1 ? SinFunc(Lerp(GetAsin(_startPercent), kPi - GetAsin(1), progress))
                                        : 1;
    SetScale(_originalScale * factor);
    if (progress >= 1) StopAllAnimations();
  }
  SetGroupAlpha(Interactable ? 1 : disableAlpha);
}

}  // namespace qm::Noughtix
