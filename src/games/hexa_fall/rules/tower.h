#pragma once

#include <vector>

#include "games/hexa_fall/rules/piece_shape.h"
#include "platform/random.h"

namespace qm::hexa_fall {

inline constexpr int kTowerWidth = 6;

// One course of a tower: interlocking pieces that fill its whole width and `height` rows. Cells count from
// the middle of its base.
struct PieceTemplate {
  int height = 0;
  std::vector<PieceShape> pieces;
};

// The templates that are 1, 2 or 3 units tall.
const std::vector<PieceTemplate>& TemplatesOfHeight(int height);

// Levels count from 0; those past the table's end keep its last height.
int TowerHeight(int level);
// The y of star marker 0, 1 or 2.
float StarMarkerY(int towerHeight, int marker);

// The height of the next course for a `roll` of 0 to 99, with `remaining` units still to fill.
int CourseHeight(int roll, int remaining);
// The pieces of a random tower that stands on y = 0, lowest course first.
std::vector<PieceShape> PlanTower(int height, Random& random);
// A colour below `colorCount` for each piece, so that neighbours differ and all colours come round.
std::vector<int> ColorTower(const std::vector<PieceShape>& pieces, int colorCount, Random& random);

}  // namespace qm::hexa_fall
