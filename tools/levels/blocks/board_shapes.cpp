/*
 * Holds the board outlines as drawn text and turns one of them into a grid, with piece 1 for each
 * X and a hole for each dot.
 */
#include "levels/blocks/board_shapes.h"

#include <array>
#include <string_view>

namespace qm::blocks {
namespace {

// The shapes side by side, as they look on the screen.
// clang-format off
constexpr std::array<std::string_view, kShapeSide> kShapes{
    "XXXXXXXXX .XXXXXXX. ......... ......... ..XXXXX.. ......... ..XXXXX.. ......... ..XXXXX.. ......... .XXXX....",
    "XXXXXXXXX XXXXXXXXX .XXXXXXX. .XXXXXXX. ..XXXXX.. ..XXXXX.. .XXXXXXX. ..XXXXX.. .XXXXXXX. .XXX.XXX. .XXXX....",
    "XXXXXXXXX XXXXXXXXX .XXXXXXX. XXXXXXXXX ..XXXXX.. XXXXXXXXX XXXXXXXXX XXXXXXXXX .XXXXXXX. .XXXXXXX. .XX.XXXX.",
    "XXXXXXXXX XXXXXXXXX .XXXXXXX. XXXXXXXXX ..XXXXX.. XXX.X.XXX XX..X..XX XXX.X.XXX .XX...XX. .XXXXXXX. .XXXXXXX.",
    "XXXXXXXXX XXXXXXXXX .XXX.XXX. XXXXXXXXX XXXXXXXXX XXX.X.XXX XXXXXXXXX XXX.X.XXX .XX...XX. ..XX.XX.. .XXXXXXX.",
    "XXXXXXXXX XXXXXXXXX .XXXXXXX. XXXXXXXXX .XXXXXXX. XXXXXXXXX XX..X..XX XXXXXXXXX .XX...XX. .XXXXXXX. .XXXXXXX.",
    "XXXXXXXXX XXXXXXXXX .XXXXXXX. XXXXXXXXX ..XXXXX.. XXXXXXXXX XXXXXXXXX XXXXXXXXX .XXXXXXX. .XXXXXXX. .XXXX.XX.",
    "XXXXXXXXX XXXXXXXXX .XXXXXXX. .XXXXXXX. ...XXX... ..XXXXX.. .XXXXXXX. ...XXX... .XXXXXXX. .XXX.XXX. ....XXXX.",
    "XXXXXXXXX .XXXXXXX. ......... ......... ....X.... ......... ..XXXXX.. ......... ..XXXXX.. ......... ....XXXX.",
};
// clang-format on

}  // namespace

Grid BoardShape(int index) {
  // Falls back to the first shape, which has no holes.
  if (index < 0 || index >= kShapeCount) index = 0;
  Grid grid;
  // Read from the last line up, so the bottom of the drawing becomes row 0 of the grid.
  for (auto line = kShapes.rbegin(); line != kShapes.rend(); ++line) {
    auto& row = grid.emplace_back();
    // Each shape takes nine columns and a blank, so shape 2 starts at column 20 and ends at 28.
    // The blanks between shapes must stay, or all later offsets shift.
    for (char mark : line->substr(index * (kShapeSide + 1), kShapeSide)) {
      row.push_back(mark == 'X' ? STATUS_TAKED_START : STATUS_NO_CELL);
    }
  }
  return grid;
}

}  // namespace qm::blocks
