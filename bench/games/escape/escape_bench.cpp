/*
 * Measures the hint search of the last chapter's hardest level and the game around it. The level
 * is found by solving the whole chapter, then searched again slice by slice for the timings, and
 * in the play measure opened, hinted and played to the exit.
 */
#include "bench/support/budget.h"
#include "games/escape/level_manager.h"
#include "games/escape/player.h"
#include "support/minigame_test.h"

namespace qm::escape {
namespace {

constexpr int kLastChapter = 4;

// The level whose hint takes the most expansions.
int HardestLevel() {
  // Solves every level of the chapter, so call it outside anything timed. Of levels that tie, the
  // first is taken.
  return std::ranges::max(std::views::iota(0, UmLevelManager::GetSectionCount(kLastChapter)), {},
                          [](int level) {
                            UmSolver solver(*UmLevelManager::getLevel(kLastChapter, level));
                            solver.sovle();
                            return solver.expansions();
                          });
}

QM_MEASURE(EscapeHintSearch) {
  UmSolver solver(*UmLevelManager::getLevel(kLastChapter, HardestLevel()));
  std::vector<double> slices;
  // advance() does one slice of the search and returns true once it is over. That last slice is
  // timed too, though it may be shorter than the others.
  for (bool over = false; !over;) slices.push_back(bench::MillisecondsOf([&] { over = solver.advance(); }));
  bench::Report("Escape: 100 expansions on the hardest level, median", bench::Percentile(slices, 0.5), "ms",
                1);
  bench::Report("Escape: 100 expansions on the hardest level, 95th percentile",
                bench::Percentile(slices, 0.95), "ms", 1);
  bench::Report("Escape: expansions for that level's hint", solver.expansions(), "", 12'000);
}

QM_MEASURE(EscapePlay) {
  MinigamePlayer player;
  player.OpenGame(SceneGamePlay::Escape);
  Driver& driver = *player.app;
  const int hardest = HardestLevel();
  bool first = true;
  bench::ReportStarts("Escape: level start", driver, [&] {
    // Only the first start opens the level; the later ones reset the level already open.
    std::exchange(first, false) ? player.OpenLevel(kLastChapter, hardest) : Game().OnResetButton();
    driver.Step(2);
  });

  CurrencyManager::SetCoin(100);
  Game().OnResetButton();
  bench::ReportFrames("Escape", driver, [&] {
    player.TapHint();
    // The hint need not be there right after the tap, and the frames until it comes are part of
    // the measure.
    driver.WaitUntil([] { return Game().HintedMove().has_value(); });
    while (const auto move = Game().HintedMove()) DragTo(driver, *move);
    LeaveByTheExit(driver);
    driver.Wait(0.5f);
  });
}

}  // namespace
}  // namespace qm::escape
