/*
 * Holds one screen description and one camera lens as shared state, and works out the visible
 * world from both whenever it is asked for. Moving, resizing or resetting the lens also tells
 * Canvas to follow.
 */
#include "engine/scene/camera.h"

#include "engine/ui/canvas.h"

namespace qm {
namespace {

// The engine sets both when a run, or a scene, begins.
struct {
  Vec2 size{1};
  Insets unsafe;
} screen;

struct Lens {
  Vec2 position{0};
  float size = 5;
  Color background = Color::Black();
} lens;

}  // namespace

Vec2 Screen::Size() { return screen.size; }
Rect Screen::SafeArea() { return screen.unsafe.Inside({Vec2(0), screen.size}); }
void Screen::Set(Vec2 size, Insets unsafe) { screen = {size, unsafe}; }

Vec2 Camera::Position() { return lens.position; }
float Camera::Size() { return lens.size; }
Color Camera::Background() { return lens.background; }
void Camera::SetBackground(Color color) { lens.background = color; }
Rect Camera::View() { return Rect::Around(lens.position, Vec2(Screen::Aspect(), 1) * lens.size * 2.0f); }

void Camera::SetPosition(Vec2 position) {
  lens.position = position;
  Canvas::FollowCamera();
}

void Camera::SetSize(float halfHeight) {
  lens.size = halfHeight;
  Canvas::FollowCamera();
}

// The tighter axis decides the size: a 4 by 2 area on a whole square screen needs 4 units of
// height, so size 2.
void Camera::Fit(const Rect& area, const Rect& screenFraction) {
  const Vec2 needed = area.Size() / screenFraction.Size();
  SetSize(std::max(needed.y, needed.x / Screen::Aspect()) / 2);
  // Size must already be set, since View() reads it; a target centred at three quarters of the
  // height moves the camera down a quarter view.
  SetPosition(area.Center() - (screenFraction.Center() - 0.5f) * View().Size());
}

void Camera::Reset() {
  lens = {};
  Canvas::FollowCamera();
}

}  // namespace qm
