#include "engine/render/damage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>

namespace qm {
namespace {

// Drawing a rectangle costs a pass over the draw list, which is a clear and a draw of each batch that
// overlaps it: on OpenGL in software some 25 us of the main thread a draw, against some 10 ns a pixel a layer
// spread over the rasteriser's threads. With the few layers that a screen has, a pass costs about as much as
// drawing this many pixels more, so rectangles closer than that are drawn as one. Measured on resting screens
// between a quarter and twice this, it was the cheapest or as cheap as the cheapest on each.
constexpr float kMergeSlack = 2048;
// Rectangles that a frame is drawn in at most, so that many small changes scattered over the screen, like
// twinkling stars, need not be drawn as a few large rectangles that are mostly unchanged. Against 16 and 64,
// 32 was the cheapest where many small things move, and no other screen has so many.
constexpr size_t kMostRects = 32;
// Past this share of the frame, one pass over all of it costs less than many over parts.
constexpr float kAllShare = 0.6f;
// Renderers round triangle edges and texture lookups in their own ways; a pixel more on each side holds all
// that they may touch.
constexpr float kEdgeSlack = 1;
// Triangles whose bounds are smaller than this are not cut into bands: two bands cost two passes, which
// only pays when they leave out more than one pass's worth of pixels.
constexpr float kBandedFrom = 2 * kMergeSlack;
// The widths of band tried, in pixels.
constexpr float kBandWidths[] = {16, 32, 64, 128};
// Batch pairs that matching two differing runs of batches may compare; beyond them the runs differ whole.
constexpr size_t kMostPairs = size_t{1} << 16;

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Width() * rect.Height(); }
Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

using Corners = std::array<Vec2, 3>;

// Where some triangles may touch: the edges around convex parts of it, and rectangles for what lies upright.
struct Shape {
  std::vector<std::pair<Vec2, Vec2>> edges;
  std::vector<Rect> rects;

  void Clear() { edges.clear(), rects.clear(); }
  void Add(const Shape& other) {
    edges.insert(edges.end(), other.edges.begin(), other.edges.end());
    rects.insert(rects.end(), other.rects.begin(), other.rects.end());
  }
  void AddPolygon(std::span<const Vec2> corners) {
    for (size_t i = 0; i < corners.size(); ++i)
      edges.emplace_back(corners[i], corners[(i + 1) % corners.size()]);
  }
};

// A triangle cut by the sides of a rectangle, each of which adds a corner at most, unless rounding bends it.
struct Cut {
  std::array<Vec2, 12> points;
  // -1 once rounding has made more corners than there is room for.
  int count = 0;

  void Add(Vec2 point) {
    if (count < 0) return;
    if (static_cast<size_t>(count) == points.size())
      count = -1;
    else
      points[count++] = point;
  }
};

// The part of `polygon` at or below `at` along `axis`, or with `above`, at or above it.
Cut Clip(const Cut& polygon, int axis, float at, bool above) {
  Cut kept;
  if (polygon.count < 0) kept.count = -1;
  const auto depth = [&](Vec2 point) { return above ? point[axis] - at : at - point[axis]; };
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 a = polygon.points[i];
    const Vec2 b = polygon.points[(i + 1) % polygon.count];
    const float depthA = depth(a);
    const float depthB = depth(b);
    if (depthA >= 0) kept.Add(a);
    if (depthA * depthB < 0) kept.Add(Lerp(a, b, depthA / (depthA - depthB)));
  }
  return kept;
}

// A picture is drawn upright where a step along either of its texture coordinates moves across the other
// axis less than this share of the way along its own.
constexpr float kTurnedFrom = 1e-3f;
// Turns of a triangle's texture coordinates thinner than this, as the sine of the angle between two of its
// sides, are taken to map no area of the picture, whose position then cannot be told from a coordinate.
constexpr float kThinnestUv = 1e-4f;

// One batch's triangles, with their corners looked up.
class Triangles {
 public:
  // With `seen`, a triangle of a picture touches only where it shows texels that can be seen.
  Triangles(const DrawList& list, size_t batch, const SeenTexels* seen = nullptr)
      : _list(list), _batch(list.batches[batch]), _lookUp(_batch.raster.source ? seen : nullptr) {
    const bool last = batch + 1 == list.batches.size();
    const size_t end = last ? list.indices.size() : static_cast<size_t>(list.batches[batch + 1].firstIndex);
    _count = static_cast<int>(end - static_cast<size_t>(_batch.firstIndex)) / 3;
    _vertices = (last ? list.vertices.size() : static_cast<size_t>(list.batches[batch + 1].firstVertex)) -
                static_cast<size_t>(_batch.firstVertex);
  }

  int Count() const { return _count; }

  // Whether both hold the same bytes, and so the same triangles: most batches of a frame are alike, and
  // comparing them whole costs far less than triangle by triangle.
  bool SameBytes(const Triangles& other) const {
    static_assert(sizeof(DrawList::Vertex) == 2 * sizeof(Vec2) + 4, "a vertex has no padding to compare");
    const int* indices = _list.indices.data() + _batch.firstIndex;
    const DrawList::Vertex* vertices = _list.vertices.data() + _batch.firstVertex;
    return _count == other._count && _vertices == other._vertices &&
           std::memcmp(indices, other._list.indices.data() + other._batch.firstIndex,
                       3 * sizeof(int) * static_cast<size_t>(_count)) == 0 &&
           std::memcmp(vertices, other._list.vertices.data() + other._batch.firstVertex,
                       sizeof(DrawList::Vertex) * _vertices) == 0;
  }
  const DrawList::Batch& Batch() const { return _batch; }

  const DrawList::Vertex& Corner(int triangle, int corner) const {
    return _list.vertices[_batch.firstVertex + _list.indices[_batch.firstIndex + 3 * triangle + corner]];
  }

  bool Same(int triangle, const Triangles& other, int otherTriangle) const {
    for (int corner = 0; corner < 3; ++corner) {
      if (!(Corner(triangle, corner) == other.Corner(otherTriangle, corner))) return false;
    }
    return true;
  }

  // With no opacity at any corner it leaves every pixel as it was, however it is blended.
  bool Unseen(int triangle) const {
    for (int corner = 0; corner < 3; ++corner) {
      if (Corner(triangle, corner).color[3] != 0) return false;
    }
    return true;
  }

  // Of triangles [from, to) that can be seen, within the clip.
  Rect Bounds(int from, int to) const {
    if (from >= to) return {};
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int triangle = from; triangle < to; ++triangle) {
      if (Unseen(triangle)) continue;
      for (int corner = 0; corner < 3; ++corner) {
        const Vec2 position = Corner(triangle, corner).position;
        bounds.min = glm::min(bounds.min, position);
        bounds.max = glm::max(bounds.max, position);
      }
    }
    return bounds.Grown(kEdgeSlack).Intersection(_batch.clip);
  }

  Corners Positions(int triangle) const {
    return {Corner(triangle, 0).position, Corner(triangle, 1).position, Corner(triangle, 2).position};
  }

  // What the triangle may touch, within the clip, with its shape added to `parts`: where it shows texels of
  // its picture that can be seen, or all of it where that is not known. Empty for one that touches nothing.
  Rect Reach(int triangle, Shape& parts) const {
    const Rect bounds = Bounds(triangle, triangle + 1);
    if (bounds.Empty()) return {};
    if (_lookUp && !_looked) _seen = (*_lookUp)(_batch.raster), _looked = true;
    if (_seen) {
      if (const std::optional<Rect> shown = Showing(triangle, *_seen, Area(bounds) >= kBandedFrom, parts))
        return shown->Grown(kEdgeSlack).Intersection(bounds);
    }
    const Corners corners = Positions(triangle);
    parts.AddPolygon(corners);
    return bounds;
  }

 private:
  // What of the triangle shows its texture coordinates that lie in one of the rectangles of `seen`, mapped
  // to positions as the renderer maps its corners: added to `parts` a few bands at a time if `apart`, or
  // else all as their bounds, which is all that a triangle too small to be cut into bands needs. None when
  // its texture coordinates span no area.
  std::optional<Rect> Showing(int triangle, const std::vector<Rect>& seen, bool apart, Shape& parts) const {
    const DrawList::Vertex& a = Corner(triangle, 0);
    const DrawList::Vertex& b = Corner(triangle, 1);
    const DrawList::Vertex& c = Corner(triangle, 2);
    const Vec2 alongB = b.uv - a.uv;
    const Vec2 alongC = c.uv - a.uv;
    const float turn = alongB.x * alongC.y - alongB.y * alongC.x;
    if (!(std::abs(turn) > kThinnestUv * glm::length(alongB) * glm::length(alongC))) return std::nullopt;
    // Where a step along each texture coordinate moves on the screen.
    const Vec2 towardsB = b.position - a.position;
    const Vec2 towardsC = c.position - a.position;
    const Vec2 stepU = (alongC.y * towardsB - alongB.y * towardsC) / turn;
    const Vec2 stepV = (alongB.x * towardsC - alongC.x * towardsB) / turn;
    const auto position = [&](Vec2 uv) {
      return a.position + (uv.x - a.uv.x) * stepU + (uv.y - a.uv.y) * stepV;
    };
    const bool upright =
        std::abs(stepU.y) + std::abs(stepV.x) <= kTurnedFrom * (std::abs(stepU.x) + std::abs(stepV.y)) ||
        std::abs(stepU.x) + std::abs(stepV.y) <= kTurnedFrom * (std::abs(stepU.y) + std::abs(stepV.x));

    const Vec2 least = glm::min(a.uv, glm::min(b.uv, c.uv));
    const Vec2 most = glm::max(a.uv, glm::max(b.uv, c.uv));
    Rect all{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    Rect reach = all;
    const auto add = [&](const Rect& part) {
      if (upright) {
        // The part of the picture that the triangle's bounds show is near enough a rectangle, and the two
        // triangles of a quad together show all of it.
        const Rect inside = part.Intersection({least, most});
        if (inside.Empty()) return true;
        Rect bounds = all;
        for (const Vec2 corner :
             {inside.min, inside.max, Vec2(inside.min.x, inside.max.y), Vec2(inside.max.x, inside.min.y)}) {
          bounds.min = glm::min(bounds.min, position(corner));
          bounds.max = glm::max(bounds.max, position(corner));
        }
        if (apart) parts.rects.push_back(bounds);
        reach = Union(reach, bounds);
        return true;
      }
      Cut cut{{a.uv, b.uv, c.uv}, 3};
      for (int axis = 0; axis < 2; ++axis)
        cut = Clip(Clip(cut, axis, part.min[axis], true), axis, part.max[axis], false);
      if (cut.count < 0) return false;
      if (cut.count < 3) return true;
      std::array<Vec2, Cut{}.points.size()> corners{};
      Rect bounds = all;
      for (int i = 0; i < cut.count; ++i) {
        corners[i] = position(cut.points[i]);
        bounds.min = glm::min(bounds.min, corners[i]);
        bounds.max = glm::max(bounds.max, corners[i]);
      }
      if (apart) parts.AddPolygon({corners.data(), static_cast<size_t>(cut.count)});
      reach = Union(reach, bounds);
      return true;
    };
    // Parts narrower on the screen than the finest band are taken together, which makes no band larger.
    const float stretch = glm::length(stepV);
    const float finest =
        apart && stretch > 0 ? kBandWidths[0] / stretch : std::numeric_limits<float>::infinity();
    Rect together = all;
    for (const Rect& part : seen) {
      if (part.max.x <= least.x || part.min.x >= most.x || part.max.y <= least.y || part.min.y >= most.y)
        continue;
      together = Union(together, part);
      if (together.Height() < finest) continue;
      if (!add(together)) return std::nullopt;
      together = all;
    }
    if (!together.Empty() && !add(together)) return std::nullopt;
    if (!apart && reach.min.x <= reach.max.x) parts.rects.push_back(reach);
    return reach;
  }

  const DrawList& _list;
  const DrawList::Batch& _batch;
  int _count = 0;
  // How many the batch has, from its first.
  size_t _vertices = 0;
  const SeenTexels* _lookUp;
  // Looked up at the first triangle that needs it, since most batches have none that differ.
  mutable const std::vector<Rect>* _seen = nullptr;
  mutable bool _looked = false;
};

bool SameKind(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.raster == b.raster && a.blend == b.blend && a.clip == b.clip;
}

// Across `axis` (0 for x), where a shape lies within the band from `from` to `to` along the other axis; the
// least is above the most where none does.
std::pair<float, float> Extent(const Shape& shape, int axis, float from, float to) {
  const int along = 1 - axis;
  float least = std::numeric_limits<float>::max();
  float most = std::numeric_limits<float>::lowest();
  const auto take = [&](float at) { least = std::min(least, at), most = std::max(most, at); };
  for (const Rect& rect : shape.rects) {
    if (rect.max[along] >= from && rect.min[along] <= to) take(rect.min[axis]), take(rect.max[axis]);
  }
  for (const auto& [a, b] : shape.edges) {
    if (a[along] >= from && a[along] <= to) take(a[axis]);
    for (const float edge : {from, to}) {
      if ((a[along] - edge) * (b[along] - edge) < 0)
        take(Lerp(a[axis], b[axis], (edge - a[along]) / (b[along] - a[along])));
    }
  }
  return {least, most};
}

// Triangles that lie close together, added as one: as their bounds, or where they fill little of those, as
// a turned or stretched picture does, as bands across them, whichever costs less to draw.
class Run {
 public:
  explicit Run(PixelRegion& damage) : _damage(damage) {}

  void Take(const Triangles& triangles, int triangle) {
    _parts.Clear();
    const Rect bounds = triangles.Reach(triangle, _parts);
    if (bounds.Empty()) return;
    if (!_bounds.Empty() && Area(Union(_bounds, bounds)) > Area(_bounds) + Area(bounds) + kMergeSlack) End();
    _bounds = _bounds.Empty() ? bounds : Union(_bounds, bounds);
    _shape.Add(_parts);
  }

  void End() {
    if (Area(_bounds) < kBandedFrom) {
      _damage.Add(_bounds);
    } else {
      AddBanded();
    }
    _bounds = {};
    _shape.Clear();
  }

 private:
  // Each band, along the axis across `axis`, with the given width; bands lie on a grid of their width, so
  // that the bands of two runs meet.
  template <class Each>
  void EachBand(int axis, float width, const Each& each) const {
    const int along = 1 - axis;
    for (float from = std::floor(_bounds.min[along] / width) * width; from < _bounds.max[along];
         from += width) {
      // The pixel of slack that the bounds have on each side holds along the band too.
      const auto [least, most] = Extent(_shape, axis, from - kEdgeSlack, from + width + kEdgeSlack);
      if (least > most) continue;
      Rect band;
      band.min[axis] = least - kEdgeSlack;
      band.max[axis] = most + kEdgeSlack;
      band.min[along] = from;
      band.max[along] = from + width;
      band = band.Intersection(_bounds);
      if (!band.Empty() && !each(band)) return;
    }
  }

  void AddBanded() {
    float leastCost = Area(_bounds) + kMergeSlack;
    int bestAxis = -1;
    float bestWidth = 0;
    for (int axis = 0; axis < 2; ++axis) {
      for (const float width : kBandWidths) {
        if (2 * width > _bounds.Size()[1 - axis]) break;
        float cost = 0;
        EachBand(axis, width,
                 [&](const Rect& band) { return (cost += Area(band) + kMergeSlack) < leastCost; });
        if (cost < leastCost) leastCost = cost, bestAxis = axis, bestWidth = width;
      }
    }
    if (bestAxis < 0) return _damage.Add(_bounds);
    EachBand(bestAxis, bestWidth, [&](const Rect& band) { return _damage.Add(band), true; });
  }

  PixelRegion& _damage;
  Rect _bounds;
  Shape _shape;
  // What the triangle being taken touches.
  Shape _parts;
};

// Triangles [from, to) one by one, since those of a run need not lie together, like sparkles drifting over
// the screen.
void AddEach(const Triangles& triangles, int from, int to, PixelRegion& damage) {
  Run run(damage);
  for (int triangle = from; triangle < to; ++triangle) run.Take(triangles, triangle);
  run.End();
}

// Two batches of one kind differ only in the triangles that are not alike. Where both have as many, they are
// compared one by one, and each that differs is added where it was and where it is; otherwise what lies
// between the alike beginning and end differs.
void AddDifference(const Triangles& shown, const Triangles& next, PixelRegion& damage) {
  if (shown.SameBytes(next)) return;
  if (shown.Count() == next.Count()) {
    Run run(damage);
    for (int triangle = 0; triangle < shown.Count(); ++triangle) {
      if (shown.Same(triangle, next, triangle)) continue;
      run.Take(shown, triangle);
      run.Take(next, triangle);
    }
    return run.End();
  }
  int same = 0;
  while (same < shown.Count() && same < next.Count() && shown.Same(same, next, same)) ++same;
  int sameEnd = 0;
  while (sameEnd < shown.Count() - same && sameEnd < next.Count() - same &&
         shown.Same(shown.Count() - 1 - sameEnd, next, next.Count() - 1 - sameEnd)) {
    ++sameEnd;
  }
  AddEach(shown, same, shown.Count() - sameEnd, damage);
  AddEach(next, same, next.Count() - sameEnd, damage);
}

// Pairs up batches of one kind in two runs, keeping their order and as many pairs as there can be.
std::vector<std::pair<size_t, size_t>> Match(const DrawList& shown, size_t shownFrom, size_t shownTo,
                                             const DrawList& next, size_t nextFrom, size_t nextTo) {
  const size_t rows = shownTo - shownFrom;
  const size_t columns = nextTo - nextFrom;
  std::vector<std::pair<size_t, size_t>> pairs;
  if (rows == 0 || columns == 0 || rows * columns > kMostPairs) return pairs;
  // longest[i][j]: pairs that the runs from shown i and next j hold.
  std::vector<uint16_t> longest((rows + 1) * (columns + 1), 0);
  const auto at = [columns](size_t i, size_t j) { return i * (columns + 1) + j; };
  for (size_t i = rows; i-- > 0;) {
    for (size_t j = columns; j-- > 0;) {
      longest[at(i, j)] = SameKind(shown.batches[shownFrom + i], next.batches[nextFrom + j])
                              ? static_cast<uint16_t>(longest[at(i + 1, j + 1)] + 1)
                              : std::max(longest[at(i + 1, j)], longest[at(i, j + 1)]);
    }
  }
  for (size_t i = 0, j = 0; i < rows && j < columns;) {
    if (SameKind(shown.batches[shownFrom + i], next.batches[nextFrom + j])) {
      pairs.emplace_back(shownFrom + i++, nextFrom + j++);
    } else if (longest[at(i + 1, j)] >= longest[at(i, j + 1)]) {
      ++i;
    } else {
      ++j;
    }
  }
  return pairs;
}

}  // namespace

PixelRegion PixelRegion::All(Vec2i size) {
  PixelRegion all(size);
  all.BecomeAll();
  return all;
}

void PixelRegion::BecomeAll() {
  _all = true;
  _rects.assign(1, Rect{Vec2(0), Vec2(_size)});
}

void PixelRegion::Add(const Rect& rect) {
  if (_all || rect.Empty()) return;
  const Rect pixels = Rect{glm::floor(rect.min), glm::ceil(rect.max)}.Intersection({Vec2(0), Vec2(_size)});
  if (!pixels.Empty()) Insert(pixels);
}

void PixelRegion::Add(const PixelRegion& other) {
  if (other._size != _size) return BecomeAll();
  if (other._all) return BecomeAll();
  for (const Rect& rect : other._rects) Add(rect);
}

void PixelRegion::Place(Rect rect, bool split) {
  // Merging two that lie close must not make a rectangle that overlaps a third, or cutting it up again could
  // undo the merge, over and over.
  const auto mergeable = [&](size_t with, const Rect& merged) {
    if (!split) return true;
    for (size_t i = 0; i < _rects.size(); ++i) {
      if (i != with && merged.Overlaps(_rects[i])) return false;
    }
    return true;
  };
  for (size_t i = 0; i < _rects.size(); ++i) {
    const Rect other = _rects[i];
    const Rect merged = Union(rect, other);
    const bool overlaps = rect.Overlaps(other);
    const bool close = Area(merged) <= Area(rect) + Area(other) + kMergeSlack;
    if (!overlaps && !close) continue;
    if ((close || !split) && mergeable(i, merged)) {
      _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(i));
      return Place(merged, split);
    }
    if (!overlaps) continue;
    // Drawn as one, the two would cost more than the parts of this one that lie outside the other.
    const Rect between{{rect.min.x, std::max(rect.min.y, other.min.y)},
                       {rect.max.x, std::min(rect.max.y, other.max.y)}};
    for (const Rect& part :
         {Rect{rect.min, {rect.max.x, other.min.y}}, Rect{{rect.min.x, other.max.y}, rect.max},
          Rect{between.min, {other.min.x, between.max.y}}, Rect{{other.max.x, between.min.y}, between.max}}) {
      if (!part.Empty()) Place(part, split);
    }
    return;
  }
  _rects.push_back(rect);
}

void PixelRegion::Insert(Rect rect) {
  Place(rect, true);
  while (_rects.size() > kMostRects) {
    // The two that waste the least when drawn as one, best without overlapping a third, which would have to
    // be taken in too, and so on.
    std::vector<std::pair<float, std::pair<size_t, size_t>>> pairs;
    pairs.reserve(_rects.size() * (_rects.size() - 1) / 2);
    for (size_t i = 0; i < _rects.size(); ++i) {
      for (size_t j = i + 1; j < _rects.size(); ++j)
        pairs.push_back({Area(Union(_rects[i], _rects[j])) - Area(_rects[i]) - Area(_rects[j]), {i, j}});
    }
    std::ranges::sort(pairs);
    const auto alone = [&](const std::pair<size_t, size_t>& pair) {
      const Rect merged = Union(_rects[pair.first], _rects[pair.second]);
      for (size_t k = 0; k < _rects.size(); ++k) {
        if (k != pair.first && k != pair.second && merged.Overlaps(_rects[k])) return false;
      }
      return true;
    };
    const auto found = std::ranges::find_if(pairs, [&](const auto& pair) { return alone(pair.second); });
    const auto [first, second] = (found == pairs.end() ? pairs.front() : *found).second;
    const Rect merged = Union(_rects[first], _rects[second]);
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(second));
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(first));
    // Cut up again, it might never come down to few enough.
    Place(merged, false);
  }

  float covered = 0;
  for (const Rect& each : _rects) covered += Area(each);
  if (covered > kAllShare * static_cast<float>(_size.x) * static_cast<float>(_size.y)) BecomeAll();
}

PixelRegion DamageBetween(const DrawList& shown, const DrawList& next, const SeenTexels& seen) {
  PixelRegion damage(next.size);
  if (shown.size != next.size || shown.background != next.background) {
    damage.BecomeAll();
    return damage;
  }
  const SeenTexels* lookUp = seen ? &seen : nullptr;
  const auto add = [&](const DrawList& list, size_t batch) {
    const Triangles triangles(list, batch, lookUp);
    AddEach(triangles, 0, triangles.Count(), damage);
  };
  const auto pair = [&](size_t shownBatch, size_t nextBatch) {
    AddDifference(Triangles(shown, shownBatch, lookUp), Triangles(next, nextBatch, lookUp), damage);
  };

  const size_t shownCount = shown.batches.size();
  const size_t nextCount = next.batches.size();
  size_t first = 0;
  while (first < shownCount && first < nextCount && SameKind(shown.batches[first], next.batches[first]))
    pair(first, first), ++first;
  size_t last = 0;
  while (last < shownCount - first && last < nextCount - first &&
         SameKind(shown.batches[shownCount - 1 - last], next.batches[nextCount - 1 - last])) {
    pair(shownCount - 1 - last, nextCount - 1 - last), ++last;
  }

  // The batches between: those that pair up are compared, and the rest are there in one frame only.
  size_t shownAt = first;
  size_t nextAt = first;
  for (const auto& [shownBatch, nextBatch] :
       Match(shown, first, shownCount - last, next, first, nextCount - last)) {
    for (; shownAt < shownBatch; ++shownAt) add(shown, shownAt);
    for (; nextAt < nextBatch; ++nextAt) add(next, nextAt);
    pair(shownAt++, nextAt++);
  }
  for (; shownAt < shownCount - last; ++shownAt) add(shown, shownAt);
  for (; nextAt < nextCount - last; ++nextAt) add(next, nextAt);
  return damage;
}

std::vector<Rect> BatchBounds(const DrawList& list) {
  std::vector<Rect> bounds;
  bounds.reserve(list.batches.size());
  for (size_t batch = 0; batch < list.batches.size(); ++batch) {
    const Triangles triangles(list, batch);
    bounds.push_back(triangles.Bounds(0, triangles.Count()));
  }
  return bounds;
}

void DamageHistory::Presented(const PixelRegion& damage) {
  _frames.push_front(damage);
  if (_frames.size() >= kLongest) _frames.pop_back();
}

PixelRegion DamageHistory::ToDraw(const PixelRegion& damage, int age) const {
  if (age <= 0 || age > kLongest || static_cast<size_t>(age - 1) > _frames.size())
    return PixelRegion::All(damage.Size());
  PixelRegion region = damage;
  for (int frame = 0; frame < age - 1; ++frame) region.Add(_frames[frame]);
  return region;
}

}  // namespace qm
