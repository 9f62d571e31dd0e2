/*
 * Measures air hockey's scene change, match start and play, then lets a scripted player meet the
 * bot at four difficulties to show how hard each is to beat.
 */
#include "bench/support/budget.h"
#include "games/air_hockey/player.h"

namespace qm::AirHockey {
namespace {

QM_MEASURE(AirHockeyPlay) {
  HockeyPlayer player;
  player.app.Launch();
  bench::ReportStarts("Air hockey: scene change", *player.app, [&] { player.Reload(); });
  bench::ReportStarts("Air hockey: match start, with the reload before it", *player.app, [&] {
    player.Reload();
    player.StartDuel();
  });
  player.Reload();
  player.StartBotMatch(AirHockeyDifficulty::Hard);
  bench::ReportFrames("Air hockey", *player.app, [&] { player.PlayMatch(1); });
}

QM_MEASURE(AirHockeyBots) {
  constexpr int kMatches = 100;
  HockeyPlayer player;
  player.OpenMenu();
  for (int step = 0; step < 4; ++step) {
    // Counts on the difficulties being numbered 0 to 3 without a gap.
    const auto difficulty = static_cast<AirHockeyDifficulty>(step);
    // 100.0 keeps the division out of whole numbers: 15 wins in 40 matches would give 37.5.
    bench::Report("Air hockey: a 200 ms player beats " + std::string(NameOf(difficulty)),
                  100.0 * player.CountWins(difficulty, kMatches) / kMatches, "%");
  }
}

}  // namespace
}  // namespace qm::AirHockey
