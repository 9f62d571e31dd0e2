#pragma once

#include <optional>
#include <span>

#include "engine/render/picture.h"
#include "engine/time/ease.h"

namespace qm {

struct DrawList;

enum class Blend { Normal, Additive };

// Which way a partly filled picture grows. Radial runs clockwise from the top.
enum class FillMode { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Radial };

// A band of light across a picture, shaped by the picture.
struct Shine {
  // 0 and 1 are just outside the picture on either side.
  float position = 0.5f;
  // As a fraction of the picture's extent.
  float width = 0.2f;
  // The direction in which the band travels.
  float rotation = 0;
  float brightness = 1;

  bool operator==(const Shine&) const = default;
};

struct PictureStyle {
  Color color;
  // Makes the colour a vertical gradient, from `color` at the top to this.
  std::optional<Color> bottomColor;
  Blend blend = Blend::Normal;
  bool grey = false;
  float fill = 1;
  FillMode fillMode = FillMode::LeftToRight;
  std::optional<Shine> shine;
};

struct LineStyle {
  float width = 1;
  // Makes the line taper from `width` to this.
  std::optional<float> endWidth;
  // From the first point (0) to the last (1).
  Gradient color;
  bool closed = false;
  Blend blend = Blend::Normal;
};

// What Component::Draw draws with. Coordinates are in the space of the component's object; the group alpha
// and the clipping are applied for it.
class Painter {
 public:
  Painter(DrawList& list, const Affine& worldToPixels) : _list(list), _worldToPixels(worldToPixels) {}

  // The rectangle of the object being drawn.
  const Rect& Area() const { return _area; }

  // `transform` is applied to `rect` first, to turn or move a single picture.
  void DrawPicture(const Picture& picture, const Rect& rect, const PictureStyle& style = {},
                   const Affine& transform = {});
  // Smooth, with round caps and joints.
  void DrawLine(std::span<const Vec2> points, const LineStyle& style);

  // Coordinates are world coordinates for the rest of this Draw.
  void UseWorldSpace() { _toPixels = _worldToPixels; }
  float PixelsPerUnit() const;

  // A picture at exactly `scale` raster pixels per picture unit, with its upper left corner at `corner`
  // and `unitSize` object units to a picture unit. With `snap` it is laid on whole screen pixels.
  void DrawRaster(const Picture& picture, Vec2 corner, float unitSize, float scale, Color color, bool snap);

 private:
  friend class SceneView;

  DrawList& _list;
  Affine _worldToPixels;
  Affine _toPixels;
  Rect _area;
  Rect _clip;
  float _alpha = 1;
};

}  // namespace qm
