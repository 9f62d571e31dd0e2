#include <fmt/format.h>

#include "bench/support/budget.h"
#include "games/pool/player.h"
#include "support/app_test.h"

namespace qm::pool {
namespace {

QM_MEASURE(PoolPlay) {
  TestApp app;
  app.Launch();
  bench::ReportStarts("Pool: scene start", *app, [&] {
    Stage::Load("Pool");
    app->Step(2);
  });
  bench::ReportFrames("Pool", *app, [&] { PlayGame(*app); });
}

// How hard the game is: the scripted player's results as its hand gets less steady.
QM_MEASURE(PoolDifficulty) {
  constexpr int kGames = 20;
  TestApp app;
  app.Launch("Pool").SetDrawing(false);
  Game().TurnDecided.Clear();  // No result popup in the way.
  for (const float shake : {0.0f, 1.0f, 2.0f}) {
    int cleared = 0;
    for (int i = 0; i < kGames; ++i) {
      Game().Restart();
      cleared += PlayGame(*app, shake);
    }
    bench::Report(fmt::format("Pool: tables cleared, aim off by up to {} degrees", shake),
                  100.0 * cleared / kGames, "%");
  }
}

}  // namespace
}  // namespace qm::pool
