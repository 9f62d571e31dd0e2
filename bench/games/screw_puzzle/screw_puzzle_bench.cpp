#include "bench/support/budget.h"
#include "games/screw_puzzle/gameplay_manager.h"
#include "games/screw_puzzle/progress.h"
#include "levels/screw_puzzle/composer.h"
#include "support/app_test.h"

namespace qm::ScrewPuzzle {
namespace {

// The last level has the most boards and the most nails.
QM_MEASURE(ScrewPuzzlePlay) {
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
  bench::ReportStarts("Screw puzzle: start of the largest levels", *app, [&] { start(level--); });

  start(kLevelCount);
  Player player = Player::Tapping(*app, *GameplayManager::Instance, Pace::Quick());
  bench::ReportFrames("Screw puzzle", *app, [&player] { player.Play(ReadSolution(kLevelCount)); });
}

}  // namespace
}  // namespace qm::ScrewPuzzle
