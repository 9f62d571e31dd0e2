#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/picture_source.h"

namespace qm {
namespace {

constexpr auto kMargin = static_cast<float>(PictureSource::kMargin);
// Where the edge of a partly filled picture crosses a slice, the slice is cut into pieces this many pixels
// long along the fill. Only the piece at the edge changes as the fill moves, so a step redraws one or two of
// them; shorter pieces redraw fewer pixels but add triangles to every frame.
constexpr float kPiecePixels = 16;
// A large picture has longer pieces, so that a frame never holds more than this many along an axis.
constexpr float kMostPieces = 32;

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
      for (int column = 0; column + 1 < _columns.count; ++column) {
        const Cell cell = CellAt(column, row);
        if (cell.Empty()) continue;
        Polygon polygon = cell.Corners(cell.from, cell.to);
        for (const HalfPlane& plane : planes) polygon = polygon.Cut(plane);
        PutPolygon(cell, polygon, blend, shade);
      }
    }
  }

  // The part inside any of the regions, each of which is the points inside all its planes. A cell that an
  // edge crosses is cut into pieces on a grid of `step` through `anchor` (not along an axis whose step is
  // 0). Cells and pieces that lie wholly inside come first, in the order of `key` of their bounds, then those
  // that an edge cuts. So as the regions grow or shrink by less than a piece, every whole piece keeps its
  // triangles and its place among them, and only the triangles at the edges differ.
  template <class Shade, class Key>
  void PutPieces(Tone tone, Blend blend, std::initializer_list<std::span<const HalfPlane>> regions,
                 Vec2 anchor, Vec2 step, const Key& key, const Shade& shade) {
    _raster.tone = tone;
    std::vector<Piece> pieces;
    // Whether it lies wholly inside a region; otherwise what the regions keep of it is added.
    const auto take = [&](const Cell& cell, Vec2 from, Vec2 to, bool cutting) {
      const float order = key(Rect{glm::min(from, to), glm::max(from, to)});
      const Polygon corners = Cell::Corners(from, to);
      for (const std::span<const HalfPlane> planes : regions) {
        if (std::ranges::all_of(planes, [&](const HalfPlane& plane) {
              return std::ranges::all_of(corners.points.begin(), corners.points.begin() + 4,
                                         [&](Vec2 corner) { return plane.Depth(corner) >= 0; });
            })) {
          pieces.push_back({cell, corners, order, true});
          return true;
        }
      }
      for (const std::span<const HalfPlane> planes : regions) {
        Polygon polygon = corners;
        for (const HalfPlane& plane : planes) polygon = polygon.Cut(plane);
        if (cutting && polygon.count >= 3) pieces.push_back({cell, polygon, order, false});
      }
      return false;
    };
    for (int row = 0; row + 1 < _rows.count; ++row) {
      for (int column = 0; column + 1 < _columns.count; ++column) {
        const Cell cell = CellAt(column, row);
        if (cell.Empty() || take(cell, cell.from, cell.to, false)) continue;
        const std::vector<float> xs = Cuts(cell.from.x, cell.to.x, anchor.x, step.x);
        const std::vector<float> ys = Cuts(cell.from.y, cell.to.y, anchor.y, step.y);
        for (size_t y = 0; y + 1 < ys.size(); ++y) {
          for (size_t x = 0; x + 1 < xs.size(); ++x) take(cell, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, true);
        }
      }
    }
    std::ranges::stable_sort(
        pieces, [](const Piece& a, const Piece& b) { return a.whole != b.whole ? a.whole : a.key < b.key; });
    for (const Piece& piece : pieces) PutPolygon(piece.cell, piece.polygon, blend, shade);
  }

 private:
  // A slice of the picture, with the texture laid on it.
  struct Cell {
    Vec2 from;
    Vec2 to;
    Vec2 uvFrom;
    Vec2 uvStep;

    bool Empty() const { return from.x == to.x || from.y == to.y; }
    // Of the rectangle from `from` to `to` inside the cell, in the order that makes a fan of it.
    static Polygon Corners(Vec2 from, Vec2 to) {
      return {{from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)}, 4};
    }
    Vec2 Uv(Vec2 point) const { return uvFrom + (point - from) * uvStep; }
  };

  struct Piece {
    Cell cell;
    Polygon polygon;
    float key = 0;
    bool whole = false;
  };

  Cell CellAt(int column, int row) const {
    Cell cell;
    cell.from = Vec2(_columns.position[column], _rows.position[row]);
    cell.to = Vec2(_columns.position[column + 1], _rows.position[row + 1]);
    if (cell.Empty()) return cell;
    cell.uvFrom = Vec2(_columns.uv[column], _rows.uv[row]);
    cell.uvStep = (Vec2(_columns.uv[column + 1], _rows.uv[row + 1]) - cell.uvFrom) / (cell.to - cell.from);
    return cell;
  }

  // From `from` to `to`, with the lines of a grid of `step` through `anchor` that lie between them. Each
  // line is worked out from its number alone, so that it lies in the same place in every frame.
  static std::vector<float> Cuts(float from, float to, float anchor, float step) {
    std::vector<float> cuts{from};
    if (step > 0) {
      const float least = std::min(from, to);
      const float most = std::max(from, to);
      for (auto line = static_cast<long>(std::floor((least - anchor) / step));; ++line) {
        const float at = anchor + static_cast<float>(line) * step;
        if (at >= most) break;
        if (at > least) cuts.push_back(at);
      }
      if (to < from) std::reverse(cuts.begin() + 1, cuts.end());
    }
    cuts.push_back(to);
    return cuts;
  }

  template <class Shade>
  void PutPolygon(const Cell& cell, const Polygon& polygon, Blend blend, const Shade& shade) {
    if (polygon.count < 3) return;
    const int first = _list.Use(_raster, blend, _clip);
    for (int i = 0; i < polygon.count; ++i) {
      const Vec2 point = polygon.points[i];
      // SDL refuses a whole batch for one coordinate that rounding has pushed outside the texture.
      _list.AddVertex(_toPixels * point, shade(point), glm::clamp(cell.Uv(point), 0.0f, 1.0f));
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

// Of the turn that a radial fill makes from the top, where it reaches `point` (seen from `centre`); on the
// line straight up, 0 for a piece right of it and 1 for one left of it.
float TurnTo(Vec2 point, Vec2 centre, bool left) {
  const Vec2 offset = point - centre;
  if (offset == Vec2(0)) return 0;
  const float turn = std::atan2(offset.x, offset.y) / (2 * std::numbers::pi_v<float>);
  return left && turn <= 0 ? turn + 1 : turn;
}

template <class Shade>
void PutFilled(Quilt& quilt, const Rect& rect, const Affine& toPixels, const PictureStyle& style,
               const Shade& shade) {
  const Tone tone = style.grey ? Tone::Grey : Tone::Full;
  if (style.fill >= 1) return quilt.Put(tone, style.blend, {}, shade);
  // Pieces on a grid fixed in the picture, so that a step of the fill changes only those at its edge.
  const Vec2 step = glm::max(kPiecePixels / toPixels.Scale(), rect.Size() / kMostPieces);
  const Vec2 centre = rect.Center();
  const auto put = [&](std::initializer_list<std::span<const HalfPlane>> regions, Vec2 across,
                       const auto& key) {
    quilt.PutPieces(tone, style.blend, regions, centre, across, key, shade);
  };
  const Vec2 reach = rect.At(Vec2(style.fill));
  const Vec2 reachBack = rect.At(Vec2(1 - style.fill));
  const Vec2 alongX(step.x, 0);
  const Vec2 alongY(0, step.y);
  switch (style.fillMode) {
    case FillMode::LeftToRight: {
      const HalfPlane edge = HalfPlane::Through(reach, {-1, 0});
      return put({{&edge, 1}}, alongX, [](const Rect& piece) { return piece.max.x; });
    }
    case FillMode::RightToLeft: {
      const HalfPlane edge = HalfPlane::Through(reachBack, {1, 0});
      return put({{&edge, 1}}, alongX, [](const Rect& piece) { return -piece.min.x; });
    }
    case FillMode::BottomToTop: {
      const HalfPlane edge = HalfPlane::Through(reach, {0, -1});
      return put({{&edge, 1}}, alongY, [](const Rect& piece) { return piece.max.y; });
    }
    case FillMode::TopToBottom: {
      const HalfPlane edge = HalfPlane::Through(reachBack, {0, 1});
      return put({{&edge, 1}}, alongY, [](const Rect& piece) { return -piece.min.y; });
    }
    case FillMode::Radial: {
      // The grid runs through the centre, so that no piece lies on both sides of the line straight up.
      const std::array first{HalfPlane::Through(centre, {1, 0}),
                             HalfPlane::Through(centre, DirectionOf(180 - 360 * style.fill))};
      const std::array second{HalfPlane::Through(centre, {-1, 0}), first[1]};
      const auto key = [centre](const Rect& piece) {
        const bool left = piece.Center().x < centre.x;
        float turn = 0;
        for (const Vec2 corner :
             {piece.min, piece.max, Vec2(piece.min.x, piece.max.y), Vec2(piece.max.x, piece.min.y)})
          turn = std::max(turn, TurnTo(corner, centre, left));
        return turn;
      };
      if (style.fill <= 0.5f) return put({first}, step, key);
      return put({{first.data(), 1}, second}, step, key);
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
    PutFilled(quilt, rect, toPixels, style,
              [&](Vec2 point) { return Lerp(bottom, top, (point.y - rect.min.y) / rect.Height()); });
  } else {
    PutFilled(quilt, rect, toPixels, style, [&top](Vec2 /*point*/) { return top; });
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
