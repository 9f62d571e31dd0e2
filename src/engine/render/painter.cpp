#include "engine/render/painter.h"

#include "engine/render/draw_list.h"
#include "engine/render/picture_source.h"

namespace qm {
namespace {

constexpr auto kMargin = static_cast<float>(PictureSource::kMargin);

// The points p with dot(normal, p) >= offset.
struct HalfPlane {
  Vec2 normal{0};
  float offset = 0;

  float Depth(Vec2 point) const { return glm::dot(normal, point) - offset; }
  static HalfPlane Through(Vec2 point, Vec2 normal) { return {normal, glm::dot(normal, point)}; }
};

// A rectangle that has been cut a few times.
struct Polygon {
  std::array<Vec2, 8> points;
  int count = 0;

  Polygon Cut(const HalfPlane& plane) const {
    Polygon kept;
    for (int i = 0; i < count; ++i) {
      const Vec2 a = points[i];
      const Vec2 b = points[(i + 1) % count];
      const float depthA = plane.Depth(a);
      const float depthB = plane.Depth(b);
      if (depthA >= 0) kept.points[kept.count++] = a;
      if (depthA * depthB < 0) kept.points[kept.count++] = Lerp(a, b, depthA / (depthA - depthB));
    }
    return kept;
  }
};

// Along one axis: where the edges of a picture's slices lie in the object and in the texture.
struct Slices {
  std::array<float, 4> position;
  std::array<float, 4> uv;
  int count = 0;

  // Runs from `from` to `to` in the direction of the texture's axis, which has `extent` pixels of picture.
  // The borders are in pixels, each of which is `unit` long when the picture is sliced.
  Slices(float from, float to, float extent, float texture, float borderFrom, float borderTo, float unit) {
    const float step = borderFrom + borderTo > 0 ? std::copysign(unit, to - from) : (to - from) / extent;
    const auto add = [&](float at, float pixel) {
      position[count] = at;
      uv[count++] = (pixel + kMargin) / texture;
    };
    add(from - step * kMargin, -kMargin);
    if (borderFrom + borderTo > 0) {
      add(from + step * borderFrom, borderFrom);
      add(to - step * borderTo, extent - borderTo);
    }
    add(to + step * kMargin, extent + kMargin);
  }

  Slices(float from, float to) : position{from, to}, uv{0, 0}, count(2) {}
};

// One picture, laid into a rectangle and ready to be put out whole or in part.
class Quilt {
 public:
  Quilt(DrawList& list, const Affine& toPixels, const Rect& clip, const Picture& picture, const Rect& rect)
      : _list(list),
        _toPixels(toPixels),
        _clip(clip),
        _columns(rect.min.x, rect.max.x),
        _rows(rect.max.y, rect.min.y) {
    if (!picture) return;
    const PictureSource& source = *picture.Source();
    const Insets& border = picture.Border();
    const Vec2 borders(border.left + border.right, border.top + border.bottom);
    const Vec2 stretch = rect.Size() / source.Size();
    float unit = picture.UnitScale();
    for (int axis = 0; axis < 2; ++axis) {
      if (borders[axis] > 0) unit = std::min(unit, rect.Size()[axis] / borders[axis]);
    }
    const Vec2 wanted =
        toPixels.Scale() * Vec2(borders.x > 0 ? unit : stretch.x, borders.y > 0 ? unit : stretch.y);
    const float scale = source.ScaleFor(std::max(wanted.x, wanted.y));
    const Vec2 extent = source.Size() * scale;
    const Vec2 texture = Vec2(source.PixelsAt(scale)) + 2 * kMargin;
    _raster = {picture.Source(), scale};
    _columns = {rect.min.x,          rect.max.x,           extent.x,    texture.x,
                border.left * scale, border.right * scale, unit / scale};
    _rows = {rect.max.y,  rect.min.y, extent.y, texture.y, border.top * scale, border.bottom * scale,
             unit / scale};
  }

  // The part inside all the planes, coloured by a function of the point.
  template <class Shade>
  void Put(Tone tone, Blend blend, std::initializer_list<HalfPlane> planes, const Shade& shade) {
    _raster.tone = tone;
    for (int row = 0; row + 1 < _rows.count; ++row) {
      for (int column = 0; column + 1 < _columns.count; ++column) PutCell(column, row, blend, planes, shade);
    }
  }

 private:
  template <class Shade>
  void PutCell(int column, int row, Blend blend, std::initializer_list<HalfPlane> planes,
               const Shade& shade) {
    const Vec2 from(_columns.position[column], _rows.position[row]);
    const Vec2 to(_columns.position[column + 1], _rows.position[row + 1]);
    if (from.x == to.x || from.y == to.y) return;
    const Vec2 uvFrom(_columns.uv[column], _rows.uv[row]);
    const Vec2 uvStep = (Vec2(_columns.uv[column + 1], _rows.uv[row + 1]) - uvFrom) / (to - from);

    Polygon polygon{{from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)}, 4};
    for (const HalfPlane& plane : planes) polygon = polygon.Cut(plane);
    if (polygon.count < 3) return;

    const int first = _list.Use(_raster, blend, _clip);
    for (int i = 0; i < polygon.count; ++i) {
      const Vec2 point = polygon.points[i];
      // SDL refuses a whole batch for one coordinate that rounding has pushed outside the texture.
      _list.AddVertex(_toPixels * point, shade(point),
                      glm::clamp(uvFrom + (point - from) * uvStep, 0.0f, 1.0f));
      if (i >= 2) _list.AddTriangle(first, first + i - 1, first + i);
    }
  }

  DrawList& _list;
  const Affine& _toPixels;
  const Rect& _clip;
  RasterKey _raster;
  Slices _columns;
  Slices _rows;
};

const Picture& WhiteSquare() {
  static const Picture square = [] {
    Bitmap bitmap(3, 3);
    std::ranges::fill(bitmap.rgba, uint8_t{255});
    return Picture(std::move(bitmap));
  }();
  return square;
}

template <class Shade>
void PutFilled(Quilt& quilt, const Rect& rect, const PictureStyle& style, const Shade& shade) {
  const Tone tone = style.grey ? Tone::Grey : Tone::Full;
  const auto put = [&](std::initializer_list<HalfPlane> planes) {
    quilt.Put(tone, style.blend, planes, shade);
  };
  if (style.fill >= 1) return put({});
  const Vec2 reach = rect.At(Vec2(style.fill));
  const Vec2 reachBack = rect.At(Vec2(1 - style.fill));
  switch (style.fillMode) {
    case FillMode::LeftToRight: return put({HalfPlane::Through(reach, {-1, 0})});
    case FillMode::RightToLeft: return put({HalfPlane::Through(reachBack, {1, 0})});
    case FillMode::BottomToTop: return put({HalfPlane::Through(reach, {0, -1})});
    case FillMode::TopToBottom: return put({HalfPlane::Through(reachBack, {0, 1})});
    case FillMode::Radial: {
      const HalfPlane right = HalfPlane::Through(rect.Center(), {1, 0});
      const HalfPlane behindHand = HalfPlane::Through(rect.Center(), DirectionOf(180 - 360 * style.fill));
      if (style.fill <= 0.5f) return put({right, behindHand});
      put({right});
      return put({HalfPlane::Through(rect.Center(), {-1, 0}), behindHand});
    }
  }
}

// The band is brightest along its middle and fades to both sides.
void PutShine(Quilt& quilt, const Rect& rect, const Shine& shine, float alpha) {
  constexpr float kFullBrightness = 0.5f;
  const Vec2 direction = DirectionOf(shine.rotation);
  const float extent = glm::dot(glm::abs(direction), rect.Size());
  const float reach = extent * shine.width / 2;
  if (reach <= 0) return;
  const Vec2 middle = rect.Center() + direction * (shine.position - 0.5f) * (extent + 2 * reach);
  for (const Vec2 side : {direction, -direction}) {
    const HalfPlane inner = HalfPlane::Through(middle, side);
    quilt.Put(
        Tone::Silhouette, Blend::Additive, {inner, HalfPlane::Through(middle + side * reach, -side)},
        [&](Vec2 point) {
          return Color::White(alpha * shine.brightness * kFullBrightness * (1 - inner.Depth(point) / reach));
        });
  }
}

}  // namespace

float Painter::PixelsPerUnit() const {
  const Vec2 scale = _toPixels.Scale();
  return std::max(scale.x, scale.y);
}

void Painter::DrawPicture(const Picture& picture, const Rect& rect, const PictureStyle& style,
                          const Affine& transform) {
  const Color top = style.color * Color::White(_alpha);
  const Color bottom = style.bottomColor ? *style.bottomColor * Color::White(_alpha) : top;
  const Affine toPixels = _toPixels * transform;
  if ((top.a <= 0 && bottom.a <= 0) || style.fill <= 0 || rect.Empty()) return;
  if (!(std::abs(Cross(toPixels.x, toPixels.y)) > 0) || !toPixels.Bounds(rect).Overlaps(_clip)) return;

  // A turned rectangle borrows the soft edge of a picture.
  if (!picture && toPixels.x.x != 0 && toPixels.x.y != 0) {
    return DrawPicture(WhiteSquare().Sliced(Insets::All(1), 1 / glm::length(toPixels.x)), rect, style,
                       transform);
  }

  Quilt quilt(_list, toPixels, _clip, picture, rect);
  if (style.bottomColor) {
    PutFilled(quilt, rect, style,
              [&](Vec2 point) { return Lerp(bottom, top, (point.y - rect.min.y) / rect.Height()); });
  } else {
    PutFilled(quilt, rect, style, [&top](Vec2 /*point*/) { return top; });
  }
  if (style.shine) PutShine(quilt, rect, *style.shine, top.a);
}

void Painter::DrawRaster(const Picture& picture, Vec2 corner, float unitSize, float scale, Color color,
                         bool snap) {
  const Vec2 texture = Vec2(picture.Source()->PixelsAt(scale)) + 2 * kMargin;
  Affine toPixels = _toPixels * Affine::From(corner, 0, Vec2(unitSize, -unitSize) / scale);
  if (snap && toPixels.x.y == 0 && std::abs(toPixels.x.x - toPixels.y.y) < 1e-3f && toPixels.x.x > 0) {
    // The nudge keeps a corner that lies on half a pixel from flickering between its neighbours.
    toPixels = Affine::From(glm::round(toPixels.origin + 0.01f));
  }
  color.a *= _alpha;
  if (color.a <= 0 || !toPixels.Bounds({Vec2(0), texture}).Overlaps(_clip)) return;

  const int first = _list.Use({picture.Source(), scale}, Blend::Normal, _clip);
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    _list.AddVertex(toPixels * (uv * texture - kMargin), color, uv);
  }
  _list.AddTriangle(first, first + 1, first + 2);
  _list.AddTriangle(first, first + 2, first + 3);
}

}  // namespace qm
