/*
 * Splits a simple outline by cutting off triangles and then gluing them back together while the
 * result stays convex. ConvexPieces first makes the outline counter-clockwise, since the turn
 * tests take a left turn as convex. Triangles does the cutting, and Joined merges pairs until no
 * two pieces fit. Corners are copied unchanged throughout, so shared edges can be found by exact
 * comparison.
 */
#include "engine/physics/convex_pieces.h"

#include <optional>

namespace qm {
namespace {

using Outline = std::vector<Vec2>;

// The sine of a turn this slight counts as straight on.
constexpr float kStraight = 1e-4f;

// Wraps around. Callers reach the corner before `index` by adding size() - 1, as an unsigned index
// cannot go below zero.
const Vec2& Corner(const Outline& outline, size_t index) { return outline[index % outline.size()]; }

// Positive where the outline turns left.
float TurnAt(const Outline& outline, size_t index) {
  const Vec2 here = Corner(outline, index);
  return Cross(Normalized(here - Corner(outline, index + outline.size() - 1)),
               Normalized(Corner(outline, index + 1) - here));
}

void DropStraightCorners(Outline& outline) {
  for (size_t i = 0; i < outline.size() && outline.size() > 2;) {
    if (std::abs(TurnAt(outline, i)) < kStraight) {
      // The next corner slides into place i, so i stays.
      outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

Outline TriangleAt(const Outline& outline, size_t index) {
  return {Corner(outline, index + outline.size() - 1), Corner(outline, index), Corner(outline, index + 1)};
}

bool IsEar(const Outline& outline, size_t index) {
  if (TurnAt(outline, index) < kStraight) return false;
  const Outline ear = TriangleAt(outline, index);
  return std::ranges::none_of(outline, [&ear](Vec2 point) {
    const auto leftOf = [&](size_t i) {
      return Cross(Normalized(Corner(ear, i + 1) - ear[i]), point - ear[i]) > -kStraight;
    };
    // The ear's own corners are skipped by value, which also passes over repeats of them elsewhere
    // in the outline. A point on the ear's edge counts as inside and rules the ear out.
    return std::ranges::find(ear, point) == ear.end() && leftOf(0) && leftOf(1) && leftOf(2);
  });
}

// Taking the ear with the shortest cut first keeps slivers away.
std::vector<Outline> Triangles(Outline outline) {
  std::vector<Outline> triangles;
  while (outline.size() >= 3) {
    std::optional<size_t> best;
    const auto cut = [&outline](size_t i) {
      return glm::distance(Corner(outline, i + outline.size() - 1), Corner(outline, i + 1));
    };
    for (size_t i = 0; i < outline.size(); ++i) {
      if ((!best || cut(i) < cut(*best)) && IsEar(outline, i)) best = i;
    }
    // With no ear left the loop would never end; what has been cut so far is returned.
    if (!best) break;
    triangles.push_back(TriangleAt(outline, *best));
    outline.erase(outline.begin() + static_cast<ptrdiff_t>(*best));
  }
  return triangles;
}

// The two as one, if they share an edge and the whole is convex and small enough.
std::optional<Outline> Joined(const Outline& a, const Outline& b, size_t maxCorners) {
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      // Both pieces run counter-clockwise, so a shared edge runs in opposite directions in the
      // two.
      if (a[i] != Corner(b, j + 1) || Corner(a, i + 1) != b[j]) continue;
      Outline whole;
      // Each piece gives all its corners but one end of the shared edge: ABC and CBD share BC and
      // become C, A, B, D.
      for (size_t k = 1; k < a.size(); ++k) whole.push_back(Corner(a, i + k));
      for (size_t k = 1; k < b.size(); ++k) whole.push_back(Corner(b, j + k));
      size_t corners = 0;
      for (size_t k = 0; k < whole.size(); ++k) {
        if (TurnAt(whole, k) < -kStraight) return std::nullopt;
        // Straight corners do not count towards the limit. They stay in the piece because a
        // neighbour may share just the edge up to one, and ConvexPieces drops them at the end.
        if (TurnAt(whole, k) >= kStraight) ++corners;
      }
      return corners <= maxCorners ? std::optional(whole) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

float SignedArea(const Outline& outline) {
  float twice = 0;
  // Sums triangles fanned out from the first corner. For the unit square the terms are 0, 1, 1 and
  // 0, so the area is 1.
  for (size_t i = 0; i < outline.size(); ++i)
    twice += Cross(outline[i] - outline[0], Corner(outline, i + 1) - outline[0]);
  return twice / 2;
}

std::vector<Outline> ConvexPieces(Outline outline, size_t maxCorners) {
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  DropStraightCorners(outline);
  std::vector<Outline> pieces = Triangles(std::move(outline));
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      auto whole = Joined(pieces[i], pieces[j], maxCorners);
      if (!whole) continue;
      pieces[i] = std::move(*whole);
      pieces.erase(pieces.begin() + static_cast<ptrdiff_t>(j));
      // The grown piece has new neighbours among those already passed.
      j = i;
    }
  }
  for (Outline& piece : pieces) DropStraightCorners(piece);
  return pieces;
}

}  // namespace qm
