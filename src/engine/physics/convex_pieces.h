#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace qm {

// Cuts an outline that does not cross itself into few convex pieces, each counter-clockwise and of at most
// `maxCorners` corners.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline, size_t maxCorners);

// Positive for a counter-clockwise outline.
float SignedArea(const std::vector<Vec2>& outline);

}  // namespace qm
