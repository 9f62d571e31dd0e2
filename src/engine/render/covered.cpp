#include "engine/render/covered.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace qm {
namespace {

constexpr uint8_t kOpaque = 255;

bool SameVertex(const DrawList::Vertex& a, const DrawList::Vertex& b) {
  return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

int IndexCount(const DrawList& list, size_t batch) {
  const size_t end = batch + 1 < list.batches.size() ? static_cast<size_t>(list.batches[batch + 1].firstIndex)
                                                     : list.indices.size();
  return static_cast<int>(end) - list.batches[batch].firstIndex;
}

const DrawList::Vertex& Corner(const DrawList& list, size_t batch, int index) {
  const DrawList::Batch& each = list.batches[batch];
  return list.vertices[static_cast<size_t>(each.firstVertex + list.indices[each.firstIndex + index])];
}

// Whether the two batches draw the same triangles in the same way.
bool SameBatch(const DrawList& a, size_t first, const DrawList& b, size_t second) {
  const DrawList::Batch& one = a.batches[first];
  const DrawList::Batch& other = b.batches[second];
  if (one.raster != other.raster || one.blend != other.blend || one.clip != other.clip) return false;
  const int count = IndexCount(a, first);
  if (count != IndexCount(b, second)) return false;
  for (int index = 0; index < count; ++index) {
    if (!SameVertex(Corner(a, first, index), Corner(b, second, index))) return false;
  }
  return true;
}

// From `from` to `to` along one axis of a quad, the part that a stretch of its picture, [low, high] in the
// picture's coordinates, covers.
std::pair<float, float> Span(float from, float to, float uvFrom, float uvTo, float low, float high) {
  if (uvFrom == uvTo) return {0, 0};
  const auto at = [&](float uv) { return from + (uv - uvFrom) / (uvTo - uvFrom) * (to - from); };
  const float a = at(std::clamp(low, std::min(uvFrom, uvTo), std::max(uvFrom, uvTo)));
  const float b = at(std::clamp(high, std::min(uvFrom, uvTo), std::max(uvFrom, uvTo)));
  return {std::min(a, b), std::max(a, b)};
}

// The opaque part of the quad that triangles `first` and `first + 1` of the batch make, if they make an
// upright one that is drawn opaque; empty otherwise.
Rect OpaqueQuad(const DrawList& list, size_t batch, int first, const std::optional<Rect>& core) {
  std::array<const DrawList::Vertex*, 4> corners{};
  size_t unique = 0;
  // For each corner, which of the two triangles have it.
  std::array<int, 4> owners{};
  for (int index = 3 * first; index < 3 * first + 6; ++index) {
    const DrawList::Vertex& vertex = Corner(list, batch, index);
    if (vertex.color[3] != kOpaque) return {};
    size_t at = 0;
    while (at < unique && !SameVertex(*corners[at], vertex)) ++at;
    if (at == unique) {
      if (unique == corners.size()) return {};
      corners[unique++] = &vertex;
    }
    owners[at] |= index < 3 * first + 3 ? 1 : 2;
  }
  if (unique != corners.size()) return {};
  // Two columns and two rows of corners, each with one coordinate of the picture.
  std::array<size_t, 4> order{0, 1, 2, 3};
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const Vec2 one = corners[a]->position;
    const Vec2 other = corners[b]->position;
    return std::pair(one.x, one.y) < std::pair(other.x, other.y);
  });
  const auto& topLeft = *corners[order[0]];
  const auto& bottomLeft = *corners[order[1]];
  const auto& topRight = *corners[order[2]];
  const auto& bottomRight = *corners[order[3]];
  const bool upright =
      topLeft.position.x == bottomLeft.position.x && topRight.position.x == bottomRight.position.x &&
      topLeft.position.y == topRight.position.y && bottomLeft.position.y == bottomRight.position.y &&
      topLeft.position.x < topRight.position.x && topLeft.position.y < bottomLeft.position.y;
  // The two triangles fill it only if the corners that they share lie across from each other.
  const bool shareDiagonal =
      (owners[order[0]] == 3 && owners[order[3]] == 3) || (owners[order[1]] == 3 && owners[order[2]] == 3);
  if (!upright || !shareDiagonal) return {};
  const Rect quad{topLeft.position, bottomRight.position};
  if (!list.batches[batch].raster.source) return quad;
  // The picture must run along the quad's sides, not across them.
  const bool aligned = topLeft.uv.x == bottomLeft.uv.x && topRight.uv.x == bottomRight.uv.x &&
                       topLeft.uv.y == topRight.uv.y && bottomLeft.uv.y == bottomRight.uv.y;
  if (!aligned || !core || core->Empty()) return {};
  const auto [left, right] =
      Span(quad.min.x, quad.max.x, topLeft.uv.x, topRight.uv.x, core->min.x, core->max.x);
  const auto [top, bottom] =
      Span(quad.min.y, quad.max.y, topLeft.uv.y, bottomLeft.uv.y, core->min.y, core->max.y);
  return {{left, top}, {right, bottom}};
}

// What is left of `rect` outside `cover`: up to four rectangles.
void Subtract(const Rect& rect, const Rect& cover, std::vector<Rect>& left) {
  const Rect inside = rect.Intersection(cover);
  if (inside.Empty()) return left.push_back(rect);
  const std::array<Rect, 4> parts{
      Rect{rect.min, {rect.max.x, inside.min.y}},
      Rect{{rect.min.x, inside.max.y}, rect.max},
      Rect{{rect.min.x, inside.min.y}, {inside.min.x, inside.max.y}},
      Rect{{inside.max.x, inside.min.y}, {rect.max.x, inside.max.y}},
  };
  for (const Rect& part : parts) {
    if (!part.Empty()) left.push_back(part);
  }
}

// What is left of the rectangles outside `cover`.
std::vector<Rect> Outside(const std::vector<Rect>& rects, const Rect& cover) {
  std::vector<Rect> left;
  for (const Rect& rect : rects) Subtract(rect, cover, left);
  return left;
}

}  // namespace

PixelRegion WithoutHidden(const PixelRegion& damage, const DrawList& shown, const DrawList& next,
                          const OpaqueCore& core) {
  if (damage.IsAll() || damage.Empty() || shown.size != next.size) return damage;
  const std::vector<Rect> shownBounds = BatchBounds(shown);
  const std::vector<Rect> nextBounds = BatchBounds(next);
  // Rectangles meet the same pairs of batches again and again, and comparing a long batch takes a while.
  std::unordered_map<uint64_t, bool> alike;
  const auto same = [&](size_t shownBatch, size_t nextBatch) {
    const auto [at, added] = alike.try_emplace(uint64_t{shownBatch} << 32 | nextBatch, false);
    if (added) at->second = SameBatch(shown, shownBatch, next, nextBatch);
    return at->second;
  };
  PixelRegion seen(damage.Size());
  for (const Rect& rect : damage.Rects()) {
    // The pixels of `rect` come from the batches that reach into it. Both frames' batches there are walked
    // down from the top side by side. A pair that differs blocks its bounds; an opaque quad of a pair that is
    // alike hides what lies under it outside the blocked parts, where both frames have drawn alike above it.
    std::vector<Rect> blocked;
    std::vector<Rect> covers;
    size_t shownAt = shown.batches.size();
    size_t nextAt = next.batches.size();
    for (;;) {
      while (shownAt > 0 && !shownBounds[shownAt - 1].Overlaps(rect)) --shownAt;
      while (nextAt > 0 && !nextBounds[nextAt - 1].Overlaps(rect)) --nextAt;
      if (shownAt == 0 || nextAt == 0) break;
      --shownAt, --nextAt;
      if (!same(shownAt, nextAt)) {
        blocked.push_back(shownBounds[shownAt].Intersection(rect));
        blocked.push_back(nextBounds[nextAt].Intersection(rect));
        continue;
      }
      const DrawList::Batch& batch = next.batches[nextAt];
      if (batch.blend != Blend::Normal) continue;
      const std::optional<Rect> opaque = batch.raster.source ? core(batch.raster) : std::nullopt;
      if (batch.raster.source && !opaque) continue;
      for (int triangle = 0; triangle + 1 < IndexCount(next, nextAt) / 3; ++triangle) {
        const Rect cover =
            OpaqueQuad(next, nextAt, triangle, opaque).Intersection(batch.clip).Intersection(rect);
        if (cover.Empty()) continue;
        std::vector<Rect> free{cover};
        for (const Rect& block : blocked) free = Outside(free, block);
        covers.insert(covers.end(), free.begin(), free.end());
      }
    }
    std::vector<Rect> left{rect};
    for (const Rect& cover : covers) {
      left = Outside(left, cover);
      if (left.empty()) break;
    }
    for (const Rect& part : left) seen.Add(part);
  }
  return seen;
}

Rect OpaqueMiddle(const Bitmap& bitmap) {
  const int middleX = bitmap.width / 2;
  const int middleY = bitmap.height / 2;
  const auto opaque = [&](int x, int y) { return bitmap.Pixel(x, y)[3] == kOpaque; };
  if (bitmap.width == 0 || bitmap.height == 0 || !opaque(middleX, middleY)) return {};
  // Each row's run of opaque pixels through the middle column, as far up and down as that column is opaque.
  const auto run = [&](int y) {
    int from = middleX;
    int to = middleX + 1;
    while (from > 0 && opaque(from - 1, y)) --from;
    while (to < bitmap.width && opaque(to, y)) ++to;
    return std::pair(from, to);
  };
  // Grows a band of rows from the middle one, a row at a time on the side whose run is the wider, and keeps
  // the band of the largest rectangle.
  int top = middleY;
  int bottom = middleY + 1;
  auto [from, to] = run(middleY);
  Rect best{Vec2(from, top), Vec2(to, bottom)};
  for (;;) {
    const bool up = top > 0 && opaque(middleX, top - 1);
    const bool down = bottom < bitmap.height && opaque(middleX, bottom);
    if (!up && !down) break;
    const auto above = up ? run(top - 1) : std::pair(0, 0);
    const auto below = down ? run(bottom) : std::pair(0, 0);
    const bool takeAbove = up && (!down || above.second - above.first >= below.second - below.first);
    const auto taken = takeAbove ? above : below;
    takeAbove ? --top : ++bottom;
    from = std::max(from, taken.first);
    to = std::min(to, taken.second);
    const Rect band{Vec2(from, top), Vec2(to, bottom)};
    if (band.Width() * band.Height() > best.Width() * best.Height()) best = band;
  }
  return best;
}

}  // namespace qm
