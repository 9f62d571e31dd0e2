#pragma once

#include <cstdint>

#include "games/connect/rules/graph.h"

namespace qm::connect {

struct Coverings {
  int count = 0;        // Counting stops at two.
  int64_t guesses = 0;  // Steps with more than one way on: a measure of how hard the level is.
  bool gaveUp = false;

  bool IsUnique() const { return count == 1 && !gaveUp; }
};

// Counts the ways in which a player could join the level's ends and cover its grid, paths that run beside
// themselves included. It reads only the ends, never the answer. For grids of up to 10 cells a side.
Coverings CountCoverings(const Graph& level, int64_t maxGuesses);

}  // namespace qm::connect
