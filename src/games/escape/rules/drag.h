#pragma once

#include "games/escape/rules/cell.h"

namespace qm::escape {

// A drag that is over sooner than this is a flick.
inline constexpr float kFlickSeconds = 0.5f;

// How many cells a block travels when it is let go `cells` away from where it was picked up. A slow drag
// goes to the nearest cell; a flick also takes a further cell once it is two tenths into it.
inline int CellsToMove(float cells, float seconds) {
  if (seconds >= kFlickSeconds) return ExtentionUm::roundToInt(cells);
  const int tenths = static_cast<int>(10 * cells);
  return tenths / 10 + (tenths % 10 > 1 ? 1 : 0);
}

}  // namespace qm::escape
