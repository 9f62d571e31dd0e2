#pragma once

#include <array>

#include "games/endless_blocks/rules/shape.h"

// The first run teaches the game in two steps: fill a column, then a row.
namespace qm::Quarnel {

inline constexpr int kColumnStep = 0;
inline constexpr int kRowStep = 1;
inline constexpr int kTutorialDone = 2;

// The column, and then the row, to be filled.
inline constexpr int kTutorialLine = 3;

// The standard shapes dealt in each step: two upright bars, then enough single cells to keep one in the tray
// until the line is full, wherever the player has put the others.
inline constexpr std::array kTutorialShapes{6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

constexpr bool TutorialAllows(int step, Cell cell) {
  return step >= kTutorialDone || (step == kColumnStep ? cell.column : cell.row) == kTutorialLine;
}

}  // namespace qm::Quarnel
