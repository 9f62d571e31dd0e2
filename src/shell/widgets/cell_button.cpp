/*
 * Dips the button to 0.95 while it is pressed, through one tween that each new movement stops and
 * replaces.
 */
#include "shell/widgets/cell_button.h"

#include "foundation/core/game_statics.h"

namespace qm {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.08f;

}  // namespace

void CellButton::OnPointerDown(const PointerEvent& /*event*/) { ScaleTo(kPressedScale); }

void CellButton::OnPointerUp(const PointerEvent& /*event*/) { ScaleTo(1); }

void CellButton::OnClick(const PointerEvent& event) {
  if (!Q4RGameStatics::IsAnimating) Button::OnClick(event);
}

void CellButton::OnDisable() {
  // A button disabled in mid-press must not come back small, so it returns to full size at once.
  _press.Stop();
  SetScale(1);
}

void CellButton::ScaleTo(float scale) {
  _press.Stop();
  _press = TweenScale(*this, scale, kPressSeconds).Unscaled();
}

}  // namespace qm
