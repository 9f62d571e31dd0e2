#include "engine/render/damage.h"

#include <algorithm>

namespace qm {
namespace {

// A pass over the draw list costs about as much as drawing this many pixels more, so closer rectangles than
// that are drawn as one.
constexpr float kMergeSlack = 64 * 64;
// Rectangles that a frame is drawn in at most; each is a pass over the draw list.
constexpr size_t kMostRects = 16;
// Past this share of the frame, one pass over all of it costs less than many over parts.
constexpr float kAllShare = 0.6f;
// Renderers round triangle edges and texture lookups in their own ways; a pixel more on each side holds all
// that they may touch.
constexpr float kEdgeSlack = 1;
// Batch pairs that matching two differing runs of batches may compare; beyond them the runs differ whole.
constexpr size_t kMostPairs = size_t{1} << 16;

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Width() * rect.Height(); }
Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// One batch's triangles, with their corners looked up.
class Triangles {
 public:
  Triangles(const DrawList& list, size_t batch) : _list(list), _batch(list.batches[batch]) {
    const size_t end = batch + 1 < list.batches.size()
                           ? static_cast<size_t>(list.batches[batch + 1].firstIndex)
                           : list.indices.size();
    _count = static_cast<int>(end - static_cast<size_t>(_batch.firstIndex)) / 3;
  }

  int Count() const { return _count; }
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

  // Of triangles [from, to), within the clip.
  Rect Bounds(int from, int to) const {
    if (from >= to) return {};
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int triangle = from; triangle < to; ++triangle) {
      for (int corner = 0; corner < 3; ++corner) {
        const Vec2 position = Corner(triangle, corner).position;
        bounds.min = glm::min(bounds.min, position);
        bounds.max = glm::max(bounds.max, position);
      }
    }
    return bounds.Grown(kEdgeSlack).Intersection(_batch.clip);
  }

 private:
  const DrawList& _list;
  const DrawList::Batch& _batch;
  int _count = 0;
};

bool SameKind(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.raster == b.raster && a.blend == b.blend && a.clip == b.clip;
}

// Triangles [from, to) one by one, since those of a run need not lie together, like sparkles drifting over
// the screen. Neighbours that lie close are added as one, which spares the region most of the work.
void AddEach(const Triangles& triangles, int from, int to, PixelRegion& damage) {
  Rect run;
  for (int triangle = from; triangle < to; ++triangle) {
    const Rect bounds = triangles.Bounds(triangle, triangle + 1);
    if (bounds.Empty()) continue;
    if (run.Empty()) {
      run = bounds;
    } else if (Area(Union(run, bounds)) <= Area(run) + Area(bounds) + kMergeSlack) {
      run = Union(run, bounds);
    } else {
      damage.Add(run);
      run = bounds;
    }
  }
  damage.Add(run);
}

// Two batches of one kind differ only in the triangles that are not alike. Where both have as many, they are
// compared one by one; otherwise what lies between the alike beginning and end differs.
void AddDifference(const Triangles& shown, const Triangles& next, PixelRegion& damage) {
  if (shown.Count() == next.Count()) {
    for (int triangle = 0; triangle < shown.Count(); ++triangle) {
      if (shown.Same(triangle, next, triangle)) continue;
      damage.Add(shown.Bounds(triangle, triangle + 1));
      damage.Add(next.Bounds(triangle, triangle + 1));
    }
    return;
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

void PixelRegion::Insert(Rect rect) {
  for (auto it = _rects.begin(); it != _rects.end();) {
    if (rect.Overlaps(*it) || Area(Union(rect, *it)) <= Area(rect) + Area(*it) + kMergeSlack) {
      rect = Union(rect, *it);
      _rects.erase(it);
      it = _rects.begin();
    } else {
      ++it;
    }
  }
  _rects.push_back(rect);

  if (_rects.size() > kMostRects) {
    // The two that waste the least when drawn as one.
    float leastWaste = std::numeric_limits<float>::max();
    std::pair<size_t, size_t> closest{0, 1};
    for (size_t i = 0; i < _rects.size(); ++i) {
      for (size_t j = i + 1; j < _rects.size(); ++j) {
        const float waste = Area(Union(_rects[i], _rects[j])) - Area(_rects[i]) - Area(_rects[j]);
        if (waste < leastWaste) leastWaste = waste, closest = {i, j};
      }
    }
    const Rect merged = Union(_rects[closest.first], _rects[closest.second]);
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(closest.second));
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(closest.first));
    return Insert(merged);
  }

  float covered = 0;
  for (const Rect& each : _rects) covered += Area(each);
  if (covered > kAllShare * static_cast<float>(_size.x) * static_cast<float>(_size.y)) BecomeAll();
}

PixelRegion DamageBetween(const DrawList& shown, const DrawList& next) {
  PixelRegion damage(next.size);
  if (shown.size != next.size || shown.background != next.background) {
    damage.BecomeAll();
    return damage;
  }
  const auto add = [&](const DrawList& list, size_t batch) {
    const Triangles triangles(list, batch);
    AddEach(triangles, 0, triangles.Count(), damage);
  };
  const auto pair = [&](size_t shownBatch, size_t nextBatch) {
    AddDifference(Triangles(shown, shownBatch), Triangles(next, nextBatch), damage);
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
