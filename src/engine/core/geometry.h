#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {

// y points up everywhere in the engine, and angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped: `t` outside 0 to 1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The unit vector along `v`; zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec2(0);
}

// The unit vector at an angle from the x axis.
inline Vec2 DirectionOf(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}
inline float AngleOf(Vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); }

// The shorter turn from one angle to another, -180 to 180.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

// An upright rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // (0, 0) is the lower left corner and (1, 1) the upper right.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Vec2 Clamp(Vec2 p) const { return glm::min(glm::max(p, min), max); }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }

  bool operator==(const Rect&) const = default;
};

// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static Insets All(float inset) { return {inset, inset, inset, inset}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

  bool operator==(const Insets&) const = default;
};

// A mapping from one space into another: where the two axes and the origin land.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  // Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
    const Vec2 axis = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
    return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return Vector(point) + origin; }
  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), *this * inner.origin};
  }

  // A mapping that has been scaled to nothing has no inverse, and gives one that maps everything to zero.
  Affine Inverse() const {
    const float area = Cross(x, y);
    if (area == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }

  // The upright rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const {
    return Rect::Around(*this * rect.Center(), glm::abs(x * rect.Width()) + glm::abs(y * rect.Height()));
  }

  bool operator==(const Affine&) const = default;
};

}  // namespace qm
