#include <fmt/format.h>

#include "bench/support/budget.h"
#include "games/endless_blocks/greedy_player.h"
#include "games/endless_blocks/rules/shape_bag.h"

namespace qm::Quarnel {
namespace {

// The number of shapes placed before the first dead end.
int PlayRun(GreedyPlayer& player, Random random) {
  ShapeBag bag;
  bag.AddToPool(GamePlaySettings::Get().standardBlockShapesInfo, false);
  std::vector<Shape> tray;
  for (int placed = 0;; ++placed) {
    while (tray.size() < 3) tray.push_back(bag.Draw(kTutorialDone, random).Cells());
    const auto move = player.Choose(tray);
    if (!move) return placed;
    player.Play(tray[move->slot], move->topLeft);
    tray.erase(tray.begin() + move->slot);
  }
}

// Not a matter of speed: how long the shipped weights let a careful player go on.
QM_MEASURE(EndlessRunLength) {
  constexpr int kRuns = 101;
  for (int side : {8, 10}) {
    std::vector<double> moves;
    std::vector<double> scores;
    for (int seed = 0; seed < kRuns; ++seed) {
      GreedyPlayer player(side);
      moves.push_back(PlayRun(player, Random(seed)));
      scores.push_back(player.score);
    }
    const std::string run = fmt::format("Endless blocks: a greedy run on {0}x{0}, median", side);
    bench::Report(run + " moves", bench::Percentile(moves, 0.5), "");
    bench::Report(run + " score", bench::Percentile(scores, 0.5), "");
  }
}

}  // namespace
}  // namespace qm::Quarnel
