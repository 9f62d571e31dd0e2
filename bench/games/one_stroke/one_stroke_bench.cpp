#include "bench/support/budget.h"
#include "games/one_stroke/one_stroke_level_manager.h"
#include "games/one_stroke/player.h"
#include "shell/shell.h"
#include "support/app_test.h"

namespace qm::one_stroke {

// The largest figures are at the end of the last chapter.
QM_MEASURE(OneStrokePlay) {
  constexpr int kChapter = 4, kLastLevel = 49;
  TestApp app;
  app.Launch("OneStroke");
  ChapterScreenManager::Current()->ShowPlayView();
  int index = kLastLevel;
  bench::ReportStarts("One Stroke: level start", *app, [&] {
    Game().After(0, [&] { OneStrokeLevelManager::PlayGame(kChapter, index--); });
    app->Step(30);
  });
  bench::ReportFrames("One Stroke", *app, [&] {
    for (index = kLastLevel; index > kLastLevel - 20; --index) {
      OneStrokeLevelManager::PlayGame(kChapter, index);
      // All but the last move, so that no popup comes into the measure.
      const auto level = OneStrokeLevelManager::getLevel(kChapter, index).value();
      SlideAlong(*app, level, level.steps.size() - 1);
    }
  });
}

}  // namespace qm::one_stroke
