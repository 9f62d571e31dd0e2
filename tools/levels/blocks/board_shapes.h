#pragma once

#include "games/blocks/rules/blocks_level_data.h"

namespace qm::blocks {

inline constexpr int kShapeCount = 11;
inline constexpr int kShapeSide = 9;

// An uncut board: piece 1 everywhere but in its holes. An unknown index gives the full square.
Grid BoardShape(int index);

}  // namespace qm::blocks
