/*
 * Measures how long a level of the last chapter takes to start, then the frames while one is
 * solved.
 */
#include "bench/support/budget.h"
#include "games/blocks/blocks_level_manager.h"
#include "games/blocks/player.h"
#include "shell/shell.h"
#include "support/app_test.h"

namespace qm::blocks {
namespace {

// The last chapter: twelve pieces, on every shape.
QM_MEASURE(BlocksPlay) {
  constexpr int kChapter = 4;
  TestApp app;
  app.Launch("Block");
  ChapterScreenManager::Current()->ShowPlayView();

  // Falls by one with each start, 49 then 48 and so on, so that no start repeats a level.
  int level = 49;
  bench::ReportStarts("Blocks: level start", *app, [&] {
    Loader().After(0, [&] { BlocksLevelManager::PlayGame(kChapter, level--); });
    app->Step(2);
  });

  // Takes a first cell that is there as the sign of a full square.
  for (level = 39; level < 50; ++level) {
    if (BlocksLevelManager::getLevel(kChapter, level)->cellsStatusArray.front() != STATUS_NO_CELL) break;
  }
  BlocksLevelManager::PlayGame(kChapter, level);  // The full square.
  app->Step();
  bench::ReportFrames("Blocks", *app, [&] { Solve(*app, 1, 60); });
}

}  // namespace
}  // namespace qm::blocks
