/*
 * Measures the path solver on its own, over the levels of each chapter, and then the game:
 * starting levels of the last chapter and drawing their paths. Both take the paths from the
 * levels' stored answers, the solver only their ends and the game the whole of them.
 */
#include "bench/support/budget.h"
#include "games/connect/flow_level_manager.h"
#include "games/connect/player.h"
#include "levels/connect/generator.h"
#include "shell/shell.h"
#include "support/app_test.h"

namespace qm::connect {

QM_MEASURE(ConnectSolver) {
  constexpr double kLargestGridBudget = 10;
  for (int chapter = 0; chapter < kChapterCount; ++chapter) {
    std::vector<double> times;
    const auto levels = FlowLevelManager::loadData(chapter);
    for (const Graph& level : levels) {
      std::vector<std::string> ends;
      // The solver is told just the two end names of each path, so three paths give it six names.
      for (const auto& path : level.answer)
        ends.insert(ends.end(), {level[path.front()].name, level[path.back()].name});
      // The grid is built inside the timed call, so its cost is part of the figure.
      times.push_back(bench::MillisecondsOf([&] { Graph::buildRect(level.side()).getAnswer(ends).value(); }));
    }
    const auto what = fmt::format("Connect: solver {0}x{0}, ", levels.at(0).side());
    // Only the last chapter's median is held to the 10 ms budget.
    bench::Report(what + "median", bench::Percentile(times, 0.5), "ms",
                  chapter == kChapterCount - 1 ? kLargestGridBudget : 0);
    bench::Report(what + "worst", std::ranges::max(times), "ms");
  }
}

QM_MEASURE(ConnectPlay) {
  constexpr int kChapter = kChapterCount - 1;
  TestApp app;
  app.Launch("Connect");
  ChapterScreenManager::Current()->ShowPlayView();
  int index = 0;
  const auto startNext = [&] { FlowLevelManager::PlayGame(kChapter, index++); };
  bench::ReportStarts("Connect: level start", *app, [&] {
    Game().After(0, startNext);
    app->Step(30);
  });
  bench::ReportFrames("Connect", *app, [&] {
    // startNext moves the index on, so the loop has no step of its own and plays levels 0 to 19.
    for (index = 0; index < 20;) {
      startNext();
      // All but the last path, so that no popup comes into the measure.
      const auto answer = Game().drawing()->graph().answer;
      // Written as i + 1 because size() - 1 would wrap round to a huge number for an empty answer.
      for (size_t i = 0; i + 1 < answer.size(); ++i) Draw(*app, answer[i]);
    }
  });
}

}  // namespace qm::connect
