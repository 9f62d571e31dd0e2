/*
 * Fits the layout to the screen in two ways: one component turns the safe area into anchors for
 * its panel, the other switches an element on or off by the screen's proportions. Both check on
 * every update but do their work only when a value they remember has changed.
 */
#include "games/tic_tac_toe/screens/screen_fit.h"

#include <fmt/format.h>

#include "platform/log.h"

namespace qm::Noughtix {
namespace {

// In fractions of the screen.
struct SimulatedArea {
  Vec2 corner;
  Vec2 size;
};

// Portrait and landscape, for each SimDevice after None.
const SimulatedArea kSimulated[][2] = {
    {{{0, 0.0418719f}, {1, 0.9039409f}}, {{0.0541872f, 0.056f}, {0.8916256f, 0.944f}}},
    {{{0, 0.0379464f}, {1, 0.9129464f}}, {{0.0491071f, 0.0507246f}, {0.9017857f, 0.9492754f}}},
    {{{0, 0}, {1, 0.9422297f}}, {{0, 0}, {0.9422297f, 1}}},
    {{{0, 0}, {1, 0.9422297f}}, {{0.0577703f, 0}, {0.9422297f, 1}}},
};

}  // namespace

void SafeArea::OnCreate() {
  // Anchors mean something only under a canvas.
  if (GetInParents<Canvas>()) return Refresh();
  Log::Error("Cannot apply safe area - no RectTransform found on " + Name());
  Destroy();
}

Rect SafeArea::GetSafeArea() {
  if (Sim == SimDevice::None) return Screen::SafeArea();
  // None has no row in the table, hence the - 1. For the first device, a portrait screen 2000
  // pixels high gives a vertical range of about 84 to 1892.
  const auto& [corner, size] = kSimulated[static_cast<int>(Sim) - 1][Screen::Aspect() < 1 ? 0 : 1];
  return {corner * Screen::Size(), (corner + size) * Screen::Size()};
}

void SafeArea::Refresh() {
  const Rect area = GetSafeArea();
  // The size counts as well, because the same area on another screen makes different anchors. The
  // remembered area starts empty, so the first call gets through.
  if (area == _lastSafeArea && Screen::Size() == _lastScreenSize) return;
  _lastScreenSize = Screen::Size();
  ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Rect r) {
  // Stored before the axes are widened below, since Refresh compares it with the unaltered area.
  _lastSafeArea = r;
  const Vec2 screen = Screen::Size();
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? ConformX : ConformY) continue;
    r.min[axis] = 0;
    r.max[axis] = screen[axis];
  }
  // Keeps a screen without size out of the divisions and negative corners out of the anchors.
  if (std::min(screen.x, screen.y) >= 1 && std::min({r.min.x, r.min.y, r.max.x, r.max.y}) >= 0) {
    Place place = GetPlace();
    place.anchorMin = r.min / screen;
    place.anchorMax = r.max / screen;
    SetPlace(place);
  }
  if (!Logging) return;
  Log::Info(
      fmt::format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                  Name(), r.min.x, r.min.y, r.Width(), r.Height(), screen.x, screen.y));
}

void ScreenSizeBreakpoint::TryToggle() {
  if (_last != std::tuple(Screen::Size(), BreakPoint, Invert)) UpdateToggle();
}

void ScreenSizeBreakpoint::UpdateToggle() {
  _last = {Screen::Size(), BreakPoint, Invert};
  const float ratio = Screen::Size().y / Screen::Size().x;
  // At exactly the break point the element stays as it was. A 1080 by 1920 screen has a ratio of
  // 1.78, so a break point of 1.5 shows the element, or hides it when inverted.
  if (ratio != BreakPoint) _layoutElement->SetActive((ratio > BreakPoint) != Invert);
}

}  // namespace qm::Noughtix
