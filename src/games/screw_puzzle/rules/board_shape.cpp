/*
 * Derives everything the game needs to know of a board's geometry from a core and a radius.
 * Template gives the core at its natural size, Of scales it, and Placed turns and moves it to
 * where the level wants it. Distance, Outline and ConvexParts then read the result. They rely on a
 * solid core running counter-clockwise and on neighbouring core points being distinct.
 */
#include "games/screw_puzzle/rules/board_shape.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/geometry.h"

namespace qm::ScrewPuzzle {
namespace {

// How far an outline's straight pieces may stray from the true curve: under half a pixel.
constexpr float kCurveError = 0.004f;

BoardShape Bar(float length) { return {{{0.5f - length / 2, 0}, {length / 2 - 0.5f, 0}}, false, 0.5f}; }

// The core is drawn in by the radius, so that the outer size comes out as asked: Slab(4, 1.75,
// 0.5) has core corners at 1.5 and 0.375.
BoardShape Slab(float width, float height, float radius) {
  const float x = width / 2 - radius, y = height / 2 - radius;
  return {{{-x, -y}, {x, -y}, {x, y}, {-x, y}}, true, radius};
}

BoardShape Bent(Polygon line) { return {std::move(line), false, 0.42f}; }

BoardShape Template(BoardType type) {
  switch (type) {
    case BoardType::Tile: return Slab(1.5f, 1.5f, 0.36f);
    case BoardType::ShortBar: return Bar(2.75f);
    case BoardType::Bar: return Bar(4);
    case BoardType::Plate: return Slab(4, 1.75f, 0.5f);
    case BoardType::Disc: return {{{0, 0}}, false, 2};
    case BoardType::Square: return Slab(4, 4, 0.7f);
    case BoardType::LongBar: return Bar(5.5f);
    case BoardType::Beam: return Bar(7);
    case BoardType::L: return Bent({{-1, 0.75f}, {-1, -0.75f}, {1, -0.75f}});
    case BoardType::Triangle: return {{{-1, -0.75f}, {1, -0.75f}, {0, 0.75f}}, true, 0.48f};
    case BoardType::U: return Bent({{-1, -0.75f}, {-1, 0.75f}, {1, 0.75f}, {1, -0.75f}});
    case BoardType::V: return Bent({{-1, -0.75f}, {0, 0.75f}, {1, -0.75f}});
    case BoardType::W: return Bent({{-2, -0.75f}, {-1, 0.75f}, {0, -0.75f}, {1, 0.75f}, {2, -0.75f}});
  }
  // A type outside the enum ends up with an empty core, which Middle and Distance cannot take;
  // they need at least one point.
  return {};
}

// A polygon has a closing edge from the last point to the first and a line does not. A single
// point has no edge.
size_t EdgeCount(const BoardShape& shape) { return shape.core.size() - (shape.solid ? 0 : 1); }

// Appends an arc that runs counter-clockwise from the direction `from`, without its last point.
void AddArc(Polygon& outline, glm::vec2 centre, float radius, glm::vec2 from, float radians) {
  // A chord over the angle t strays from its arc by about radius * t * t / 8, which is solved here
  // for t. At radius 0.5 a step is at most 0.253 radians, so a quarter turn takes 7 steps.
  const int steps = static_cast<int>(std::ceil(radians / std::sqrt(8 * kCurveError / radius)));
  for (int i = 0; i < steps; ++i) {
    outline.push_back(centre + radius * Turned(from, glm::degrees(radians) * i / steps));
  }
}

}  // namespace

glm::vec2 Turned(glm::vec2 vector, float degrees) {
  const float radians = glm::radians(degrees);
  return vector * std::cos(radians) + LeftOf(vector) * std::sin(radians);
}

BoardShape BoardShape::Of(BoardType type, glm::vec2 scale) {
  BoardShape shape = Template(type);
  for (glm::vec2& point : shape.core) point *= scale;
  // Mirroring on one axis turns the core clockwise, and reversing it restores the order. Mirroring
  // on both axes is only a half turn and needs nothing.
  if (scale.x * scale.y < 0) std::ranges::reverse(shape.core);
  // A scale of (2, 0.5) halves the radius, while (2, 2) leaves it as it was.
  shape.radius *= std::min({std::abs(scale.x), std::abs(scale.y), 1.f});
  return shape;
}

BoardShape BoardShape::Placed(const BoardData& board) {
  return Of(static_cast<BoardType>(board.type), board.scale.Flat()).Moved(board.pos.Flat(), board.rot.z);
}

// Turns about the shape's own origin, not about Middle, and moves it afterwards.
BoardShape BoardShape::Moved(glm::vec2 position, float degrees) const {
  BoardShape moved = *this;
  for (glm::vec2& point : moved.core) point = position + Turned(point, degrees);
  return moved;
}

glm::vec2 BoardShape::Middle() const {
  return std::accumulate(core.begin(), core.end(), glm::vec2(0)) / static_cast<float>(core.size());
}

// Measures to the core first and takes the radius off at the end. Inside a solid core, which means
// left of every edge, the distance counts as negative: the centre of the 4 by 4 square is 1.3 from
// its core's edge, so the result is -1.3 - 0.7 = -2.
float BoardShape::Distance(glm::vec2 point) const {
  float nearest = glm::distance(point, core[0]);
  bool inside = solid;
  for (size_t i = 0; i < EdgeCount(*this); ++i) {
    const glm::vec2 edge = core[(i + 1) % core.size()] - core[i], offset = point - core[i];
    const float along = std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.f, 1.f);
    nearest = std::min(nearest, glm::distance(offset, edge * along));
    inside = inside && Cross(edge, offset) >= 0;
  }
  return (inside ? -nearest : nearest) - radius;
}

Polygon BoardShape::Outline() const {
  Polygon outline;
  if (core.size() == 1) {
    AddArc(outline, core[0], radius, {1, 0}, 2 * kPi);
    return outline;
  }

  // A line is walked out and back, which makes a loop of it.
  Polygon loop = core;
  // The points between the ends are added again in reverse: a, b, c becomes a, b, c, b.
  if (!solid) loop.insert(loop.end(), core.rbegin() + 1, core.rend() - 1);
  for (size_t i = 0; i < loop.size(); ++i) {
    const glm::vec2 point = loop[i];
    const glm::vec2 before = -LeftOf(glm::normalize(point - loop[(i + loop.size() - 1) % loop.size()]));
    const glm::vec2 after = -LeftOf(glm::normalize(loop[(i + 1) % loop.size()] - point));
    // At the ends of a line the path doubles back, where the sign of the computed angle could fall
    // either way, so the half turn is set by hand.
    const bool isEnd = !solid && (i == 0 || i == core.size() - 1);
    const float turn = isEnd ? kPi : std::atan2(Cross(before, after), glm::dot(before, after));
    if (turn > 0) {
      AddArc(outline, point, radius, before, turn);
      outline.push_back(point + radius * after);
    } else {
      // At an inner corner the two shifted edges meet in one point. For a right angle that is the
      // radius along both normals.
      outline.push_back(point + radius * (before + after) / (1 + glm::dot(before, after)));
    }
  }
  return outline;
}

// A solid core gives one polygon, with every edge pushed out by the radius; a line gives a
// rectangle for each edge. A single point gives none, since its circle is already the whole shape.
std::vector<Polygon> BoardShape::ConvexParts() const {
  std::vector<Polygon> parts(solid ? 1 : 0);
  for (size_t i = 0; i < EdgeCount(*this); ++i) {
    const glm::vec2 a = core[i], b = core[(i + 1) % core.size()];
    const glm::vec2 out = -radius * LeftOf(glm::normalize(b - a));
    if (solid) {
      parts[0].insert(parts[0].end(), {a + out, b + out});
    } else {
      parts.push_back({a + out, b + out, b - out, a - out});
    }
  }
  return parts;
}

}  // namespace qm::ScrewPuzzle
