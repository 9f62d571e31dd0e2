#include "shell/widgets/second_tap.h"

#include "foundation/scenes/canvases.h"
#include "foundation/theme/theme.h"

namespace qm {

void SwallowSecondTap() {
  constexpr float kDoubleTapSeconds = 0.3f;
  if (!Input::Released()) return;
  Object& canvas = Canvas::Create("Canvas Second Tap", {}, Canvases::kAbovePopups);
  canvas.KeepAcrossScenes();
  const Vec2 spot = Input::PointerScreen() / Screen::Size();
  canvas.Child("Shield", Place::At(spot, {0, 0}, Vec2(theme::kTouchSize))).Add<Blocker>();
  canvas.AfterRealTime(kDoubleTapSeconds, [&canvas] { canvas.Destroy(); });
}

}  // namespace qm
