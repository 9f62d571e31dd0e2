/*
 * Checks the tower rules without a stage: the course templates, the outline of a piece, the odds
 * of course heights, and whole planned and coloured towers. Templates and planned towers go
 * through the same cell count, which compares the cells of the pieces with a full grid.
 */
#include "games/hexa_fall/rules/tower.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/physics/convex_pieces.h"

namespace qm::hexa_fall {
namespace {

// Multisets make an overlap fail as well as a gap, since a cell covered twice appears twice in
// filled but once in wanted.
void ExpectFills(const std::vector<PieceShape>& pieces, int height) {
  std::multiset<std::pair<int, int>> filled;
  for (const PieceShape& piece : pieces) {
    for (const Vec2i cell : piece.cells) filled.emplace(cell.x, cell.y);
  }
  std::multiset<std::pair<int, int>> wanted;
  for (int i = 0; i < kTowerWidth * height; ++i)
    wanted.emplace(i % kTowerWidth - kTowerWidth / 2, i / kTowerWidth);
  EXPECT_EQ(filled, wanted);
}

// Taking the first free piece is enough, without trying other orders, because removing a piece can
// free others but cannot block one.
bool ComesDownFromAbove(std::vector<PieceShape> pieces) {
  while (!pieces.empty()) {
    const auto free = std::ranges::find_if(pieces, [&](const PieceShape& piece) {
      return std::ranges::all_of(piece.Moved({0, 1}).cells, [&](Vec2i above) {
        return piece.Has(above) ||
               std::ranges::none_of(pieces, [&](const auto& other) { return other.Has(above); });
      });
    });
    if (free == pieces.end()) return false;
    pieces.erase(free);
  }
  return true;
}

TEST(HexaFallTower, EveryTemplateIsAFullCourseOfWholePiecesThatComeOffFromAbove) {
  for (const int height : {1, 2, 3}) {
    EXPECT_GE(TemplatesOfHeight(height).size(), 4);
    for (const PieceTemplate& course : TemplatesOfHeight(height)) {
      ExpectFills(course.pieces, height);
      EXPECT_TRUE(ComesDownFromAbove(course.pieces));
      // A piece in two parts, or with a hole, would have another area than its outline.
      for (const PieceShape& piece : course.pieces)
        EXPECT_EQ(SignedArea(piece.Outline()), piece.cells.size());
    }
  }
}

TEST(HexaFallTower, AnOutlineIsDrawnInOnEverySideAlsoRoundAnInnerCorner) {
  // The inner corner shows both insets at work: x = 1 - 0.375 = 0.625 from the upper cell's right
  // side, y = 1 - 0.25 = 0.75 from the right cell's top.
  const PieceShape ell{{{0, 0}, {1, 0}, {0, 1}}};
  EXPECT_THAT(ell.Outline({.left = 0.125f, .top = 0.25f, .right = 0.375f, .bottom = 0.5f}),
              testing::ElementsAre(Vec2(1.625f, 0.5f), Vec2(1.625f, 0.75f), Vec2(0.625f, 0.75f),
                                   Vec2(0.625f, 1.75f), Vec2(0.125f, 1.75f), Vec2(0.125f, 0.5f)));
}

TEST(HexaFallTower, CourseHeightsHaveTheirOddsAndNeverOvershoot) {
  const std::pair<int, std::array<int, 3>> cases[] = {{1, {100, 0, 0}}, {2, {11, 89, 0}}, {3, {11, 50, 39}}};
  for (const auto& [remaining, odds] : cases) {
    std::array<int, 3> counts{};
    // Each roll from 0 to 99 is tried once, so the counts are percentages. A height outside 1 to 3
    // makes at() throw.
    for (int roll = 0; roll < 100; ++roll) ++counts.at(CourseHeight(roll, remaining) - 1);
    EXPECT_EQ(counts, odds);
  }
}

TEST(HexaFallTower, TowersFillTheirHeightAndNeighboursDifferInColour) {
  Random random(1);
  for (int i = 0; i < 110; ++i) {
    // 110 rounds over 11 level numbers build ten towers for each number from the one random
    // sequence.
    const int height = TowerHeight(i % 11);
    const auto pieces = PlanTower(height, random);
    ExpectFills(pieces, height);
    const auto colors = ColorTower(pieces, 6, random);
    for (size_t a = 0; a < pieces.size(); ++a) {
      for (size_t b = 0; b < a; ++b) EXPECT_FALSE(colors[a] == colors[b] && pieces[a].Touches(pieces[b]));
    }
  }
}

}  // namespace
}  // namespace qm::hexa_fall
