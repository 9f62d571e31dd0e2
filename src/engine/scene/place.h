#pragma once

#include "engine/core/geometry.h"

namespace qm {

// Where an object's rectangle lies in its parent's. The anchors are fractions of the parent's rectangle.
// Where they meet, `size` is the object's size; where they are apart, it is added to the space between them.
// `position` is the distance of the pivot from its anchor. Under a parent without a rectangle, as world
// objects usually are, it is simply the local position.
struct Place {
  Vec2 position{0};
  Vec2 size{0};
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  // The point of the rectangle that the object turns and scales about.
  Vec2 pivot{0.5f};

  // A rectangle whose centre is `position` away from a point of the parent.
  static Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {position, size, anchor, anchor}; }
  static Place Center(Vec2 position, Vec2 size = Vec2(0)) { return At({0.5f, 0.5f}, position, size); }
  static Place Top(Vec2 position, Vec2 size) { return At({0.5f, 1}, position, size); }
  static Place Bottom(Vec2 position, Vec2 size) { return At({0.5f, 0}, position, size); }
  static Place Left(Vec2 position, Vec2 size) { return At({0, 0.5f}, position, size); }
  static Place Right(Vec2 position, Vec2 size) { return At({1, 0.5f}, position, size); }
  static Place TopLeft(Vec2 position, Vec2 size) { return At({0, 1}, position, size); }
  static Place TopRight(Vec2 position, Vec2 size) { return At({1, 1}, position, size); }
  static Place BottomLeft(Vec2 position, Vec2 size) { return At({0, 0}, position, size); }
  static Place BottomRight(Vec2 position, Vec2 size) { return At({1, 0}, position, size); }

  // The parent's rectangle, less a margin.
  static Place Fill(float margin = 0) { return Fill(Insets::All(margin)); }
  static Place Fill(Insets m) {
    return {Vec2(m.left - m.right, m.bottom - m.top) * 0.5f, -Vec2(m.left + m.right, m.bottom + m.top),
            Vec2(0), Vec2(1)};
  }

  // The parent's whole width, along its upper or lower edge and `gap` inside it.
  static Place TopBand(float height, float gap = 0) {
    return {{0, -gap - height / 2}, {0, height}, {0, 1}, {1, 1}};
  }
  static Place BottomBand(float height, float gap = 0) {
    return {{0, gap + height / 2}, {0, height}, {0, 0}, {1, 0}};
  }

  Place WithPivot(Vec2 point) const { return {position, size, anchorMin, anchorMax, point}; }

  // The lower left corner from the lower left anchor, and the upper right from the upper right.
  Vec2 OffsetMin() const { return position - size * pivot; }
  Vec2 OffsetMax() const { return position + size * (1.0f - pivot); }
  Place WithOffsets(Vec2 min, Vec2 max) const {
    return {min + (max - min) * pivot, max - min, anchorMin, anchorMax, pivot};
  }

  Vec2 SizeIn(const Rect& parent) const { return parent.Size() * (anchorMax - anchorMin) + size; }
  Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }
  // About the pivot.
  Rect RectIn(const Rect& parent) const {
    const Vec2 extent = SizeIn(parent);
    return {-extent * pivot, extent * (1.0f - pivot)};
  }

  bool operator==(const Place&) const = default;
};

}  // namespace qm
