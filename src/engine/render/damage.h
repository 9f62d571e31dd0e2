#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace qm {

// Where a picture's texels are not fully transparent, in its texture coordinates from 0 to 1: rectangles that
// hold every texel that can be seen, with room for filtering, so that whatever the picture draws outside them
// leaves the pixels as they were. Null where that is not known.
using SeenTexels = std::function<const std::vector<Rect>*(const RasterKey&)>;

// A part of a frame, in whole pixels from the top left: a few rectangles that never overlap, so that drawing
// a batch into each of them draws every pixel once. Rectangles that lie close are merged, since each costs a
// pass, one that overlaps another without lying close is cut to what lies outside it, and a region that
// covers most of the frame becomes all of it.
class PixelRegion {
 public:
  PixelRegion() = default;
  // Nothing of a frame of that size.
  explicit PixelRegion(Vec2i size) : _size(size) {}
  static PixelRegion All(Vec2i size);

  // Clipped to the frame; pixels that it only touches are included.
  void Add(const Rect& rect);
  void Add(const PixelRegion& other);

  bool Empty() const { return !_all && _rects.empty(); }
  bool IsAll() const { return _all; }
  Vec2i Size() const { return _size; }
  // All of the frame as one rectangle when IsAll.
  const std::vector<Rect>& Rects() const { return _rects; }

 private:
  friend PixelRegion DamageBetween(const DrawList& shown, const DrawList& next, const SeenTexels& seen);

  void Insert(Rect rect);
  // Keeps the rectangles apart: one that lies close to another is merged with it, and of one that overlaps
  // another without lying close only the parts outside it are kept, or with `split` false it is merged too.
  void Place(Rect rect, bool split);
  void BecomeAll();

  Vec2i _size{0};
  std::vector<Rect> _rects;
  bool _all = false;
};

// The pixels that may differ between two frames: those that the triangles of every batch that one has and
// the other not may touch, and those of the triangles that differ inside a batch that both have. Outside them
// both frames draw the same triangles in the same order. A triangle without opacity touches nothing, and a
// triangle of a picture whose texels that can be seen are known touches only where it shows those. Frames of
// another size or background differ everywhere.
PixelRegion DamageBetween(const DrawList& shown, const DrawList& next, const SeenTexels& seen = {});

// The bounds of each batch's triangles that can be seen, within its clip; an empty rectangle for one that
// draws nothing.
std::vector<Rect> BatchBounds(const DrawList& list);

// What has changed in the frames presented lately, so that a buffer that still holds an older frame can be
// brought up to date by drawing only that.
class DamageHistory {
 public:
  // The oldest buffer that can be mended; an older one is drawn whole.
  static constexpr int kLongest = 4;

  // After presenting a frame that differed from the one before by `damage`.
  void Presented(const PixelRegion& damage);
  // After a frame drawn whole for a reason of its own, which leaves no older buffer worth mending.
  void Forget() { _frames.clear(); }
  // What to draw of a frame whose own damage is `damage` into a buffer that holds the frame presented `age`
  // presents ago, or all of it; 0 is a buffer whose content is unknown.
  PixelRegion ToDraw(const PixelRegion& damage, int age) const;

 private:
  std::deque<PixelRegion> _frames;
};

}  // namespace qm
