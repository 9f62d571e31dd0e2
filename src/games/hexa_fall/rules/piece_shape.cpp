#include "games/hexa_fall/rules/piece_shape.h"

#include <array>

namespace qm::hexa_fall {
namespace {

// The four headings of a walk round a shape, each a left turn from the one before, and the cell that lies to
// the left of a step taken from a corner.
constexpr std::array<Vec2i, 4> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr std::array<Vec2i, 4> kCellOnLeft{{{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}};

int LeftOf(int heading) { return (heading + 1) % 4; }
int RightOf(int heading) { return (heading + 3) % 4; }

}  // namespace

bool PieceShape::Has(Vec2i cell) const { return std::ranges::find(cells, cell) != cells.end(); }

bool PieceShape::Touches(const PieceShape& other) const {
  return std::ranges::any_of(cells, [&](Vec2i cell) {
    return std::ranges::any_of(kSteps, [&](Vec2i step) { return other.Has(cell + step); });
  });
}

Rect PieceShape::Bounds() const {
  Rect bounds{cells.front(), cells.front()};
  for (const Vec2 cell : cells) bounds = {glm::min(bounds.min, cell), glm::max(bounds.max, cell + 1.0f)};
  return bounds;
}

PieceShape PieceShape::Moved(Vec2i by) const {
  PieceShape moved = *this;
  for (Vec2i& cell : moved.cells) cell += by;
  return moved;
}

std::vector<Vec2> PieceShape::Outline(const Insets& insets) const {
  const std::array<Vec2, 4> inward{
      {{0, insets.bottom}, {-insets.right, 0}, {0, -insets.top}, {insets.left, 0}}};
  const Vec2i start = std::ranges::min(cells, {}, [](Vec2i cell) { return std::pair(cell.y, cell.x); });

  std::vector<Vec2> corners;
  Vec2i at = start;
  int heading = 0;
  do {
    at += kSteps[heading];
    int next = heading;
    if (!Has(at + kCellOnLeft[heading])) {
      next = LeftOf(heading);
    } else if (Has(at + kCellOnLeft[RightOf(heading)])) {
      next = RightOf(heading);
    }
    if (next != heading) corners.push_back(Vec2(at) + inward[heading] + inward[next]);
    heading = next;
  } while (at != start);
  return corners;
}

}  // namespace qm::hexa_fall
