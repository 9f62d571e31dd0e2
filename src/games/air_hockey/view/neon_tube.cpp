/*
 * Turns a path into a soft halo bitmap and draws it under two solid lines. The constructor
 * measures the path's bounds and computes the halo's alpha pixel by pixel from the distance to the
 * path. Light then reuses that one picture for each place and colour. The path must hold at least
 * one point.
 */
#include "games/air_hockey/view/neon_tube.h"

#include "engine/render/polyline.h"

namespace qm::AirHockey {
namespace {

constexpr float kHaloReach = 0.55f;
constexpr float kHaloPixelsPerUnit = 20;

}  // namespace

NeonTube::NeonTube(std::vector<Vec2> path) : _path(std::move(path)), _haloArea{_path.front(), _path.front()} {
  for (const Vec2 point : _path) _haloArea = {glm::min(_haloArea.min, point), glm::max(_haloArea.max, point)};
  _haloArea = _haloArea.Grown(kHaloReach);

  const Vec2 pixels = glm::ceil(_haloArea.Size() * kHaloPixelsPerUnit);
  Bitmap halo(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  // White in every pixel, so that the tint given in Light decides the colour and the bitmap only
  // carries alpha.
  std::ranges::fill(halo.rgba, 255);
  for (int y = 0; y < halo.height; ++y) {
    for (int x = 0; x < halo.width; ++x) {
      // Bitmap rows run downwards while y runs upwards, hence the flipped row. The half samples
      // the pixel's centre.
      const Vec2 point = _haloArea.At((Vec2(x, halo.height - 1 - y) + 0.5f) / pixels);
      const float nearness = Clamp01(1 - DistanceTo(point) / kHaloReach);
      // Cubing makes the light fall off fast: halfway out, at 0.275, alpha is 255 * 0.125, cut to
      // 31.
      halo.Pixel(x, y)[3] = static_cast<uint8_t>(255 * nearness * nearness * nearness);
    }
  }
  _halo = Picture(std::move(halo));
}

// Starts from the halo's reach, so farther points all return that and end up with zero alpha.
// Neighbouring path points must differ, as each segment's squared length is a divisor.
float NeonTube::DistanceTo(Vec2 point) const {
  float nearest = kHaloReach;
  for (size_t i = 1; i < _path.size(); ++i) {
    const Vec2 along = _path[i] - _path[i - 1];
    const Vec2 offset = point - _path[i - 1];
    const float share = Clamp01(glm::dot(offset, along) / glm::dot(along, along));
    nearest = std::min(nearest, glm::length(offset - along * share));
  }
  return nearest;
}

void NeonTube::Light(SceneItem& parent, Color color, float glow) const {
  Object& halo = parent.Child("Halo", Place::Center(_haloArea.Center(), _haloArea.Size()));
  halo.Add<Image>(_halo, color.WithAlpha(glow)).blend = Blend::Additive;
  Object& tube = parent.Child("Tube");
  tube.Add<Polyline>(kWidth, color, _path);
  tube.Add<Polyline>(kWidth * 0.35f, color.Lighter(0.7f), _path);
}

}  // namespace qm::AirHockey
