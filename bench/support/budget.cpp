/*
 * Gathers named figures in one map and prints them against their budgets. The functions for frames
 * and starts run the given work while listening to the driver's frame times, reduce the samples to
 * a percentile and store the result. Printing walks the map, so lines come out sorted by name. The
 * map has no lock, so reports must not run concurrently.
 */
#include "bench/support/budget.h"

#include <map>

namespace qm::bench {
namespace {

struct Figure {
  double measured;
  std::string unit;
  double budget;
  bool missing = false;
};

std::map<std::string, Figure> figures;

std::vector<double> FrameTimes(Driver& driver, const std::function<void()>& work) {
  std::vector<double> times;
  // The callback holds a reference to `times`, so the subscription must not outlive this call.
  const Tracked listening;
  driver.FrameTimed.Subscribe(listening, [&times](double ms) { times.push_back(ms); });
  work();
  return times;
}

}  // namespace

void Report(const std::string& what, double measured, const std::string& unit, double budget) {
  figures[what] = {measured, unit, budget};
}

void ReportMissing(const std::string& what) {
  figures[what] = {.measured = 0, .unit = "", .budget = 0, .missing = true};
}

bool PrintReports() {
  bool held = true;
  fmt::print("\n{:<66}{:>14}{:>14}\n", "", "measured", "budget");
  for (const auto& [what, figure] : figures) {
    if (figure.missing) {
      held = false;
      fmt::print("{:<66}{:>14}\n", what, "not reached");
      continue;
    }
    // A budget of 0 means none, so such a figure cannot fail; one equal to its budget still holds.
    const bool over = figure.budget > 0 && figure.measured > figure.budget;
    held = held && !over;
    fmt::print("{:<66}{:>10.3f} {:<3}", what, figure.measured, figure.unit);
    if (figure.budget > 0) fmt::print("{:>10.4g} {:<3} {}", figure.budget, figure.unit, over ? "OVER" : "ok");
    fmt::print("\n");
  }
  return held;
}

double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) throw std::logic_error("nothing was measured");
  std::ranges::sort(samples);
  // Takes the nearest rank without interpolating: 0.99 of 200 samples gives index 197, and 1 gives
  // the largest. The fraction must lie between 0 and 1.
  return samples[std::lround(fraction * static_cast<double>(samples.size() - 1))];
}

void ReportFrames(const std::string& game, Driver& driver, const std::function<void()>& play, double budget) {
  Report(game + ": frame, 99th percentile", Percentile(FrameTimes(driver, play), 0.99), "ms", budget);
}

void ReportStarts(const std::string& what, Driver& driver, const std::function<void()>& start) {
  constexpr int kRuns = 6;
  // The renderer is up, and the screen before is rasterised, as they would be for a player.
  driver.Screenshot();
  std::vector<double> runs;
  for (int i = 0; i < kRuns; ++i) {
    const double slowest = Percentile(FrameTimes(driver, start), 1);
    const double cold = MillisecondsOf([&driver] { driver.Screenshot(); });
    const double warm = MillisecondsOf([&driver] { driver.Screenshot(); });
    // Both screenshots pay for reading the picture, so the difference leaves the rasterising. With
    // 12 ms slowest, 30 cold and 10 warm, the run counts 32; noise that makes warm the slower adds
    // nothing.
    runs.push_back(slowest + std::max(cold - warm, 0.0));
  }
  Report(what + ", first time", runs.front(), "ms", kFirstStartBudget);
  Report(what + ", later", Percentile({runs.begin() + 1, runs.end()}, 0.5), "ms", kLaterStartBudget);
}

}  // namespace qm::bench
