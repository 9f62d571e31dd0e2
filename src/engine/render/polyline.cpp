/*
 * Hands the points to Painter::DrawLine with the graphic's colour multiplied into a copy of the
 * gradient, leaving the member unchanged.
 */
#include "engine/render/polyline.h"

namespace qm {

void Polyline::Draw(Painter& painter) {
  if (points->empty() || Alpha() <= 0) return;
  LineStyle style{.width = width, .endWidth = endWidth, .color = gradient, .closed = closed, .blend = blend};
  for (auto& key : style.color.keys) key.value = key.value * GetColor();
  if (worldSpace) painter.UseWorldSpace();
  painter.DrawLine(*points, style);
}

}  // namespace qm
