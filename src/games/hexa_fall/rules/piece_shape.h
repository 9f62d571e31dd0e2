#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace qm::hexa_fall {

// The unit cells of one removable piece, each named by its lower left corner. They join edge to edge and
// enclose no hole.
struct PieceShape {
  std::vector<Vec2i> cells;

  bool Has(Vec2i cell) const;
  // Whether the two share an edge.
  bool Touches(const PieceShape& other) const;
  Rect Bounds() const;
  PieceShape Moved(Vec2i by) const;
  // The corners, counter-clockwise. Each edge is drawn in by the inset of the side that it faces.
  std::vector<Vec2> Outline(const Insets& insets = {}) const;
};

}  // namespace qm::hexa_fall
