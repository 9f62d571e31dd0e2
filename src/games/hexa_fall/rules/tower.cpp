/*
 * Plans a tower as plain data: its height, a stack of random courses that fills this height
 * exactly, and a colour for each piece. ColorTower weighs a piece only against those before it in
 * the list, so the order in which PlanTower returns them affects the colours.
 */
#include "games/hexa_fall/rules/tower.h"

#include <numeric>

#include "foundation/config/game_constant.h"

namespace qm::hexa_fall {
namespace {

constexpr int kRolls = 100;
constexpr int kLastLowRoll = 10;
constexpr int kLastMiddleRoll = 60;

}  // namespace

int TowerHeight(int level) {
  const auto& heights = GameConstant::LEVEL_HEXA_FALL_HEIGHT;
  return heights[std::clamp(level, 0, static_cast<int>(heights.size()) - 1)];
}

float StarMarkerY(int towerHeight, int marker) {
  const auto height = static_cast<float>(towerHeight);
  // The route holds shares of the way down from the top: a share of 0.25 on a tower 20 tall gives
  // 15.
  return height - GameConstant::STAR_ROUTE_HEXA_FALL.at(marker) * height;
}

// With three or more units left, rolls 0 to 10 give 1, 11 to 60 give 2 and 61 to 99 give 3. With
// two left, a high roll falls back to 2, so a course never overshoots the top.
int CourseHeight(int roll, int remaining) {
  if (remaining == 1 || roll <= kLastLowRoll) return 1;
  return roll > kLastMiddleRoll && remaining != 2 ? 3 : 2;
}

std::vector<PieceShape> PlanTower(int height, Random& random) {
  std::vector<PieceShape> pieces;
  for (int y = 0; y < height;) {
    const int rows = CourseHeight(random.Range(0, kRolls), height - y);
    for (const PieceShape& piece : random.Pick(TemplatesOfHeight(rows)).pieces) {
      pieces.push_back(piece.Moved({0, y}));
    }
    y += rows;
  }
  return pieces;
}

std::vector<int> ColorTower(const std::vector<PieceShape>& pieces, int colorCount, Random& random) {
  // The colour that has waited longest comes first.
  std::vector<int> queue(colorCount);
  std::iota(queue.begin(), queue.end(), 0);
  random.Shuffle(queue);

  std::vector<int> colors;
  for (const PieceShape& piece : pieces) {
    // Takes the colour with the fewest touching pieces already wearing it. On a tie min_element
    // keeps the first, which is the one that has waited longest.
    const auto chosen = std::ranges::min_element(queue, {}, [&](int color) {
      int clashes = 0;
      for (size_t i = 0; i < colors.size(); ++i) clashes += colors[i] == color && pieces[i].Touches(piece);
      return clashes;
    });
    colors.push_back(*chosen);
    // Sends the chosen colour to the back and keeps the others in order: choosing 0 from 2, 0, 1
    // leaves 2, 1, 0.
    std::rotate(chosen, chosen + 1, queue.end());
  }
  return colors;
}

}  // namespace qm::hexa_fall
