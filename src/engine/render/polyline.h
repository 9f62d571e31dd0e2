#pragma once

#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace qm {

// A smooth line through points in its object's space, with round caps and joints. One point draws a dot.
class Polyline : public Graphic {
 public:
  static constexpr bool kDrawsWatchedState = true;

  explicit Polyline(float width = 1, Color color = {}, std::vector<Vec2> points = {})
      : Graphic(color), points(std::move(points)), width(width) {}

  Watched<std::vector<Vec2>> points;
  Watched<float> width;
  // Makes it taper from `width` to this.
  Watched<std::optional<float>> endWidth;
  // Multiplied with the colour, from the first point (0) to the last (1).
  Watched<Gradient> gradient;
  Watched<bool> closed = false;
  // The points and the width are in world units, wherever the object is.
  Watched<bool> worldSpace = false;
  Watched<Blend> blend = Blend::Normal;

 protected:
  void Draw(Painter& painter) override;
};

}  // namespace qm
