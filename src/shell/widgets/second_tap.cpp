/*
 * Lays a Blocker one touch target wide over the tapped point, on a canvas above the popups, and
 * removes it after 0.3 seconds of real time, so a paused game does not keep it.
 */
#include "shell/widgets/second_tap.h"

#include "foundation/scenes/canvases.h"
#include "foundation/theme/theme.h"

namespace qm {

void SwallowSecondTap() {
  if (Input::Released()) SwallowSecondTapAt(Input::PointerScreen());
}

void SwallowSecondTapAt(Vec2 screenPoint) {
  constexpr float kDoubleTapSeconds = 0.3f;
  Object& canvas = Canvas::Create("Canvas Second Tap", {}, Canvases::kAbovePopups);
  canvas.KeepAcrossScenes();
  const Vec2 spot = screenPoint / Screen::Size();
  canvas.Child("Shield", Place::At(spot, {0, 0}, Vec2(theme::kTouchSize))).Add<Blocker>();
  canvas.AfterRealTime(kDoubleTapSeconds, [&canvas] { canvas.Destroy(); });
}

}  // namespace qm
