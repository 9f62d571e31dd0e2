/*
 * Measures the start of a run and then five short runs, each set up on the same crowded board with
 * the same two bars, so that the frames are full of row clears.
 */
#include "bench/support/budget.h"
#include "games/endless_blocks/player.h"
#include "shell/shell.h"
#include "support/app_test.h"

namespace qm::Quarnel {
namespace {

// Nearly full: each upright bar of five, dropped into the left column, completes five rows.
GreedyPlayer::Board CrowdedBoard() { return GreedyPlayer::Board(10, ".#########"); }

QM_MEASURE(EndlessBlocksPlay) {
  TestApp app;
  // The only milestone lies at a million points, far beyond what two bars score.
  app.OverrideAsset("Config/block_endless_milestones.json", R"([{"score": 1000000, "reward": 1}])");
  app.Launch();
  DataGameSave::data.dataBlockEndlessSave.IsTutorial = true;
  const auto startRun = [&] {
    Scenes::ChangeScene(SceneGamePlay::BlockEndless);
    app->Wait(1);
    Game().After(0, [] {
      Game().StartGame(GamePlay::kLargeBoard, Position(CrowdedBoard(), {"Bar 5", "Bar 5"}));
    });
    app->Wait(1);
  };
  bench::ReportStarts("Endless blocks: scene and run start", *app, startRun);

  bench::ReportFrames("Endless blocks", *app, [&] {
    for (int run = 0; run < 5; ++run) {
      startRun();
      // The bars fill rows 0 to 4 and then 5 to 9 of the open column, so each run needs a fresh
      // board.
      Drop(*app, 0, {0, 0});
      Drop(*app, 0, {5, 0});
    }
  });
}

}  // namespace
}  // namespace qm::Quarnel
