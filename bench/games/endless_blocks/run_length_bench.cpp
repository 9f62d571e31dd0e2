#include <benchmark/benchmark.h>

#include <algorithm>

#include "games/endless_blocks/greedy_player.h"
#include "games/endless_blocks/rules/shape_bag.h"

namespace qm::Quarnel {
namespace {

constexpr int kRuns = 101;

// Not a matter of speed: how long the shipped weights let a careful player go on, without a revive.
void EndlessRunLength(benchmark::State& state) {
  const auto& shapes = GamePlaySettings::Get().standardBlockShapesInfo;
  std::vector<int> moves;
  std::vector<int> scores;
  for ([[maybe_unused]] auto run : state) {
    Random random(moves.size());
    ShapeBag bag;
    bag.AddToPool(shapes, false);
    GreedyPlayer player(static_cast<int>(state.range(0)));
    int& count = moves.emplace_back();
    for (std::vector<Shape> tray;; ++count) {
      while (tray.size() < 3) tray.push_back(bag.Draw(kTutorialDone, random).Cells());
      const auto move = player.Choose(tray);
      if (!move) break;
      player.Play(tray[move->slot], move->topLeft);
      tray.erase(tray.begin() + move->slot);
    }
    scores.push_back(player.score);
  }
  std::ranges::sort(moves);
  std::ranges::sort(scores);
  state.counters["median_moves"] = moves[kRuns / 2];
  state.counters["median_score"] = scores[kRuns / 2];
}
BENCHMARK(EndlessRunLength)->Arg(8)->Arg(10)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm::Quarnel
