/*
 * Measures how often simulated players win over series of seeded towers, and holds those rates to
 * limits so that careful play pays off and random tapping fails on tall towers.
 */
#include <fmt/format.h>

#include "fixture.h"

namespace qm::hexa_fall {
namespace {

class HexaFallBalance : public HexaFallTest {
 protected:
  // In percent, over that many towers of each level.
  int WinRate(const Player& player, std::initializer_list<int> levels, int towers) {
    int wins = 0;
    for (const int level : levels) {
      int levelWins = 0;
      for (int i = 0; i < towers; ++i) {
        // The seed is tied to level and index, so a rerun meets the same towers.
        LoadTower(level, 1000 * level + i);
        app->SetDrawing(false);
        levelWins += PlayTower(*app, player);
      }
      fmt::print("level {}: won {} of {}\n", level, levelWins, towers);
      wins += levelWins;
    }
    // Integer division rounds down: of 60 towers, 54 wins give 90 percent and 53 give 88.
    return 100 * wins / (towers * static_cast<int>(levels.size()));
  }
};

TEST_F(HexaFallBalance, SlowCarefulPlayWinsNineTowersInTen) {
  EXPECT_GE(WinRate(CarefulPlayer(), {1, 3, 6}, 20), 90);
  EXPECT_GE(WinRate(CarefulPlayer(), {11}, 100), 90);
}

TEST_F(HexaFallBalance, SlowRandomTappingLosesMostTallTowers) {
  const int low = WinRate(RandomPlayer(1), {1}, 40);
  const int tall = WinRate(RandomPlayer(2), {6, 11}, 20);
  EXPECT_LE(tall, 35);
  EXPECT_GT(low, tall);
}

}  // namespace
}  // namespace qm::hexa_fall
