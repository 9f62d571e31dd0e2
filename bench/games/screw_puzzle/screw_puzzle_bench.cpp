#include "bench/support/budget.h"
#include "games/screw_puzzle/gameplay_manager.h"
#include "games/screw_puzzle/progress.h"
#include "levels/screw_puzzle/composer.h"
#include "support/app_test.h"

namespace qm::bench {

// The last level has the most boards and the most nails.
QM_MEASURE(ScrewPuzzleLargestLevel) {
  using namespace ScrewPuzzle;
  using namespace levels::screws;
  TestApp app;
  app.Launch();
  const auto start = [&app](int level) {
    CurrentLevel() = level;
    Scenes::ChangeScene(SceneGamePlay::ScrewPuzzle);
    app->Wait(1);
  };
  // A different level each time, or its boards' pictures would come from the cache.
  int level = kLevelCount;
  ReportStarts("Screw puzzle, start of level 120 and those before", *app, [&] { start(level--); });

  start(kLevelCount);
  Player player = Player::Tapping(*app, *GameplayManager::Instance, Pace::Quick());
  ReportFrames("Screw puzzle, level 120", *app, [&player] { player.Play(ReadSolution(kLevelCount)); });
}

}  // namespace qm::bench
