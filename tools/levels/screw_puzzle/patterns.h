#pragma once

#include "levels/screw_puzzle/sketch.h"
#include "platform/random.h"

// Patterns that grow at random, one symmetric group of boards at a time. Each has about `boards` boards,
// hangs together and fills the wall.
namespace qm::levels::screws {

// Frames, crosses and trellises on a grid.
Sketch DrawLattice(Random& random, int boards);

// Tiers that repeat from top to bottom.
Sketch DrawStack(Random& random, int boards);

// Stars, wheels and flowers round the middle.
Sketch DrawRosette(Random& random, int boards);

}  // namespace qm::levels::screws
